#include "mainwindow/Startup.h"
#include "mainwindow/frmMain.h"
#include "platform/ApplicationInfo.h"
#include "platform/Fonts.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(platform::ApplicationInfo::applicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lorvani.png")));
    platform::Fonts::install();

    const std::unique_ptr<frmMain> window = startMainWindow();
    if (window == nullptr) {
        return EXIT_FAILURE;
    }
    window->show();
    return QApplication::exec();
}
