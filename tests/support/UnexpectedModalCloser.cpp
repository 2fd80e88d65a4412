#include "support/UnexpectedModalCloser.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

namespace {

int& expecters() {
    static int count = 0;
    return count;
}

} // namespace

UnexpectedModalCloser::UnexpectedModalCloser(QObject* parent)
    : QObject(parent) {
    // Slower than ModalAnswerer, which answers expected boxes first.
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &UnexpectedModalCloser::closeUnexpected);
    timer_.start();
}

void UnexpectedModalCloser::expectBoxes(bool expected) {
    expecters() += expected ? 1 : -1;
}

void UnexpectedModalCloser::closeUnexpected() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || expecters() > 0) {
        return;
    }
    const auto* box = qobject_cast<QMessageBox*>(modal);
    const QString text = box ? box->text() : modal->windowTitle();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
    QTest::qFail(qPrintable(QStringLiteral("an unexpected modal box appeared: ") + text), __FILE__,
                 __LINE__);
}
