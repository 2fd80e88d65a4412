#pragma once

namespace platform {

// The windows name classic Windows fonts (Arial, Arial Black, Tahoma, MS Sans Serif). This is
// the one place that maps them to the closest fonts installed here.
class Fonts {
public:
    // Call once, after the application object exists and before any window is made.
    static void install();
};

} // namespace platform
