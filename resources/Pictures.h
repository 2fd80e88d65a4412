#pragma once

namespace resources {

// Makes the embedded pictures and icon available. The pictures live in a static library, whose
// resource registration the linker would otherwise leave out; windows call this before use.
void loadPictures();

} // namespace resources
