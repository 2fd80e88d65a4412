#pragma once

namespace platform {

// The windows name classic Windows fonts (Arial, Arial Black, Tahoma, MS Sans Serif). This is
// the one place that maps them to the closest fonts installed here.
class Fonts {
public:
    // Call after the application object exists and before a window is made; later calls do
    // nothing.
    static void install();
};

} // namespace platform
