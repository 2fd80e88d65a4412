#include "forms/SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace forms {

QColor SystemColors::systemColor(int windowsIndex) {
    const QPalette palette = QApplication::palette();
    switch (windowsIndex) {
    case 1: // desktop background
        return QColor(0x3A, 0x6E, 0xA5);
    case 4: // menu background
        return QColor(0xD4, 0xD0, 0xC8);
    case 8: // window text
        return palette.color(QPalette::Active, QPalette::WindowText);
    case 11: // inactive window border
        return QColor(0xD4, 0xD0, 0xC8);
    case 24: // tooltip background
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    default:
        return {};
    }
}

QColor SystemColors::fromName(const QString& name) {
    static const QString systemPrefix = QStringLiteral("system:");
    if (name.startsWith(systemPrefix)) {
        bool isNumber = false;
        const int index = name.mid(systemPrefix.size()).toInt(&isNumber);
        return isNumber ? systemColor(index) : QColor();
    }
    return QColor::fromString(name);
}

} // namespace forms
