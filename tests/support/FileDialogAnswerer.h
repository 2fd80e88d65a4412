#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Answers the file dialogs that appear while it lives with one path, as a user who types it and
// presses the dialog's button; an empty path cancels. Records each dialog's title.
class FileDialogAnswerer : public QObject {
    Q_OBJECT

public:
    explicit FileDialogAnswerer(QString path);
    ~FileDialogAnswerer() override;
    FileDialogAnswerer(const FileDialogAnswerer&) = delete;
    FileDialogAnswerer& operator=(const FileDialogAnswerer&) = delete;

    const QStringList& titles() const { return titles_; }

private:
    void answer();

    QString path_;
    QTimer timer_;
    QStringList titles_;
};
