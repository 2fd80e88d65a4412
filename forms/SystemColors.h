#pragma once

#include <QColor>
#include <QString>

namespace forms {

// Colours named the classic Windows way: fixed ones as "#RRGGBB", system ones by their Windows
// colour index as "system:N" (1 desktop, 4 menu, 8 window text, 11 inactive border, 24 tooltip
// background). This is the one place that maps the system colours to the desktop's palette.
class SystemColors {
public:
    // Where Qt's palette has the role, its colour; otherwise the classic Windows colour.
    static QColor systemColor(int windowsIndex);
    // A colour from its "#RRGGBB" or "system:N" name; invalid when the name is neither.
    static QColor fromName(const QString& name);
};

} // namespace forms
