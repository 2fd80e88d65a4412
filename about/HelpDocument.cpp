#include "about/HelpDocument.h"

#include "services/DataLocations.h"
#include "services/DocumentOpener.h"
#include "services/FailureGuard.h"

#include <QShortcut>
#include <QWidget>

namespace about {

void openHelpDocument(QWidget* owner) {
    services::DocumentRequest request;
    request.owner = owner;
    request.verb = QStringLiteral("open");
    request.file = services::DataLocations::helpFileName();
    request.workingFolder = services::DataLocations::helpFolder();
    request.showCommand = 1;
    services::openDocument(request);
}

void installHelpKey(QWidget* window) {
    auto* help = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(help, &QShortcut::activated, window,
                     services::guarded([window] { openHelpDocument(window); }));
}

} // namespace about
