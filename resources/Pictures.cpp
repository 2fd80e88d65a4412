#include "resources/Pictures.h"

#include <QIcon>
#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function where it is used, so it must be used
// outside any namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace resources {

void loadPictures() {
    registerPictures();
}

QIcon applicationIcon() {
    loadPictures();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/lorvani-%1.png").arg(size), QSize(size, size));
    }
    icon.addFile(QStringLiteral(":/lorvani.png"), QSize(256, 256));
    return icon;
}

} // namespace resources
