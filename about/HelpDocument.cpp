#include "about/HelpDocument.h"

#include "platform/ApplicationInfo.h"
#include "platform/DocumentOpener.h"

#include <QShortcut>
#include <QWidget>

void openHelpDocument(QWidget* owner) {
    platform::DocumentRequest request;
    request.owner = owner;
    request.verb = QStringLiteral("open");
    request.file = QStringLiteral("help.chm");
    request.workingFolder = platform::ApplicationInfo::applicationFolder();
    request.showCommand = 1;
    platform::openDocument(request);
}

void installHelpKey(QWidget* window) {
    auto* help = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(help, &QShortcut::activated, window, [window] { openHelpDocument(window); });
}
