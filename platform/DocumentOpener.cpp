#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace platform {
namespace {

void openWithDesktop(const DocumentRequest& request) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Started detached in the working folder, so a relative file name means what it says there.
    QStringList arguments{request.file};
    QProcess::startDetached(QStringLiteral("xdg-open"), arguments, request.workingFolder);
#else
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir(request.workingFolder).absoluteFilePath(request.file)));
#endif
}

DocumentOpener& currentOpener() {
    static DocumentOpener opener;
    return opener;
}

} // namespace

void setDocumentOpener(DocumentOpener opener) {
    currentOpener() = std::move(opener);
}

void openDocument(const DocumentRequest& request) {
    if (currentOpener()) {
        currentOpener()(request);
    } else {
        openWithDesktop(request);
    }
}

} // namespace platform
