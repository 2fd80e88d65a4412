#include "resources/Pictures.h"

#include <QtGlobal>

void loadPictures() {
    Q_INIT_RESOURCE(resources);
}
