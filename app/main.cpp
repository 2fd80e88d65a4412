#include "mainwindow/Startup.h"
#include "mainwindow/frmMain.h"
#include "platform/ApplicationInfo.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(platform::ApplicationInfo::applicationTitle());
    loadPictures();
    QIcon icon;
    for (const char* size : {"-16", "-32", "-48", ""}) {
        icon.addFile(QStringLiteral(":/lorvani%1.png").arg(QLatin1String(size)));
    }
    QApplication::setWindowIcon(icon);

    const std::unique_ptr<frmMain> window = startMainWindow();
    if (window == nullptr) {
        return EXIT_FAILURE;
    }
    window->show();
    return QApplication::exec();
}
