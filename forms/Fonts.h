#pragma once

#include <QFont>

namespace forms {

// The windows name classic Windows fonts (Arial, Arial Black, Tahoma, MS Sans Serif). This is
// the one place that maps them to the closest fonts installed here.
class Fonts {
public:
    // Call after the application object exists and before a window is made; later calls do
    // nothing.
    static void install();
    // The font as it is best drawn here, where the named family needs more than a plain
    // substitution (MS Sans Serif).
    static QFont closestAvailable(const QFont& font);
    // How heavily the font draws: the share of dark pixels when it writes "Tembung Jawa", in a box
    // as large as its regular weight needs. A bold face that works scores clearly above its
    // regular face.
    static double strokeWeight(const QFont& font);
};

} // namespace forms
