#include "about/HelpDocument.h"

#include "services/ApplicationInfo.h"
#include "services/DocumentOpener.h"
#include "services/FailureGuard.h"

#include <QShortcut>
#include <QWidget>

namespace about {

void openHelpDocument(QWidget* owner) {
    services::DocumentRequest request;
    request.owner = owner;
    request.verb = QStringLiteral("open");
    request.file = QStringLiteral("help.chm");
    request.workingFolder = services::ApplicationInfo::applicationFolder();
    request.showCommand = 1;
    services::openDocument(request);
}

void installHelpKey(QWidget* window) {
    auto* help = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(help, &QShortcut::activated, window,
                     services::guarded([window] { openHelpDocument(window); }));
}

} // namespace about
