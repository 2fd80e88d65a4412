#include "resources/Pictures.h"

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

} // namespace resources
