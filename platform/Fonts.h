#pragma once

#include <QFont>

namespace platform {

// The windows name classic Windows fonts (Arial, Arial Black, Tahoma, MS Sans Serif). This is
// the one place that maps them to the closest fonts installed here.
class Fonts {
public:
    // Call after the application object exists and before a window is made; later calls do
    // nothing.
    static void install();
    // The font as it can be drawn here: where the family lacks the asked-for bold face, its
    // substitute, which has one.
    static QFont closestAvailable(const QFont& font);
};

} // namespace platform
