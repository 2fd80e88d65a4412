#pragma once

#include <QIcon>

namespace resources {

// Makes the embedded pictures and icon available. The pictures live in a static library, whose
// resource registration the linker would otherwise leave out; windows call this before use.
void loadPictures();

// The program's icon at every size it is drawn for: the small sizes have a design of their own.
QIcon applicationIcon();

} // namespace resources
