#include "mainwindow/Startup.h"

#include "mainwindow/frmMain.h"
#include "platform/FailureGuard.h"

std::unique_ptr<frmMain> startMainWindow() {
    auto window = std::make_unique<frmMain>();
    if (!platform::runGuarded([&window] { window->Form_Load(); })) {
        return nullptr;
    }
    return window;
}
