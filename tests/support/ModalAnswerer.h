#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the modal message boxes that appear while it lives: records each one and presses the
// first of the given buttons that a box has (Yes or No to a question), else OK, else closes it.
class ModalAnswerer : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };

    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok);
    explicit ModalAnswerer(QList<QMessageBox::StandardButton> answers);
    ~ModalAnswerer() override;
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    const QList<Seen>& seen() const { return seen_; }
    // The texts of the boxes seen so far.
    QStringList texts() const;

private:
    void answer();

    QList<QMessageBox::StandardButton> answers_;
    QTimer timer_;
    QList<Seen> seen_;
};
