#pragma once

class QWidget;

namespace about {

// Asks the desktop to open the help document that lies in the application folder.
void openHelpDocument(QWidget* owner);

// Lets F1 open the help document from this window.
void installHelpKey(QWidget* window);

} // namespace about
