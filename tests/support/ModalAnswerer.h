#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the modal message boxes that appear while it lives: records each one and presses OK,
// or the given button where a box has it (Yes or No to a question).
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
    ~ModalAnswerer() override;
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    const QList<Seen>& seen() const { return seen_; }
    // The texts of the boxes seen so far.
    QStringList texts() const;

private:
    void answer();

    QMessageBox::StandardButton answer_;
    QTimer timer_;
    QList<Seen> seen_;
};
