#include "support/FileDialogAnswerer.h"

#include "support/UnexpectedModalCloser.h"

#include <QApplication>
#include <QFileDialog>

FileDialogAnswerer::FileDialogAnswerer(QString path)
    : path_(std::move(path)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &FileDialogAnswerer::answer);
    timer_.start();
    UnexpectedModalCloser::expectBoxes(true);
}

FileDialogAnswerer::~FileDialogAnswerer() {
    UnexpectedModalCloser::expectBoxes(false);
}

void FileDialogAnswerer::answer() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
        return;
    }
    titles_ << dialog->windowTitle();
    if (path_.isEmpty()) {
        dialog->reject();
        return;
    }
    dialog->selectFile(path_);
    QMetaObject::invokeMethod(dialog, "accept");
}
