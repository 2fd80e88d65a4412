// Linked into every test program, so no test can hang on a modal box nobody answers.

#include "support/UnexpectedModalCloser.h"

#include <QCoreApplication>

namespace {

void installUnexpectedModalCloser() {
    new UnexpectedModalCloser(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installUnexpectedModalCloser)
