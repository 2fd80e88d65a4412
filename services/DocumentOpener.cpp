#include "services/DocumentOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace services {
namespace {

ProgramLauncher& currentLauncher() {
    static ProgramLauncher launcher;
    return launcher;
}

bool launch(const QString& program, const QStringList& arguments, const QString& folder) {
    if (currentLauncher()) {
        return currentLauncher()(program, arguments, folder);
    }
    return QProcess::startDetached(program, arguments, folder);
}

void openWithDesktop(const DocumentRequest& request) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Started detached in the working folder, so a relative file name means what it says there.
    launch(QStringLiteral("xdg-open"), {request.file}, request.workingFolder);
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

void setProgramLauncher(ProgramLauncher launcher) {
    currentLauncher() = std::move(launcher);
}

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

void openFolder(QWidget* owner, const QString& folder) {
    DocumentRequest request;
    request.owner = owner;
    request.verb = QStringLiteral("open");
    request.file = folder;
    request.workingFolder = folder;
    openDocument(request);
}

} // namespace services
