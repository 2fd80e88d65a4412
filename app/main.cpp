#include "mainwindow/Startup.h"
#include "mainwindow/frmMain.h"
#include "resources/Pictures.h"
#include "services/ApplicationInfo.h"

#include <QApplication>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(services::ApplicationInfo::applicationTitle());
    resources::loadPictures();
    QIcon icon;
    for (const char* size : {"-16", "-32", "-48", ""}) {
        icon.addFile(QStringLiteral(":/lorvani%1.png").arg(QLatin1String(size)));
    }
    QApplication::setWindowIcon(icon);

    const std::unique_ptr<frmMain> window = mainwindow::startMainWindow();
    if (window == nullptr) {
        return EXIT_FAILURE;
    }
    window->show();
    return QApplication::exec();
}
