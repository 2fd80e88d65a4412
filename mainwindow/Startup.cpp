#include "mainwindow/Startup.h"

#include "mainwindow/frmMain.h"
#include "services/FailureGuard.h"

namespace mainwindow {

std::unique_ptr<frmMain> startMainWindow() {
    auto window = std::make_unique<frmMain>();
    if (!services::runGuarded([&window] { window->Form_Load(); })) {
        return nullptr;
    }
    return window;
}

} // namespace mainwindow
