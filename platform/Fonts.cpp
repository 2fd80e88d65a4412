#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <algorithm>

namespace platform {
namespace {

// Wine ships free look-alikes of Tahoma and MS Sans Serif outside the system's font folders.
const char* const wineFontFolder = "/usr/share/wine/fonts";
const char* const wineFontFiles[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};

bool hasBoldFace(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::DemiBold;
    });
}

} // namespace

QFont Fonts::closestAvailable(const QFont& font) {
    // An installed family without a bold face would be drawn regular; its substitute draws bold.
    // (Families that are not installed at all are left to the substitutions.)
    if (!font.bold() || !QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive) ||
        hasBoldFace(font.family())) {
        return font;
    }
    const QStringList substitutes = QFont::substitutes(font.family());
    if (substitutes.isEmpty()) {
        return font;
    }
    QFont closest = font;
    closest.setFamilies(substitutes);
    return closest;
}

void Fonts::install() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    const QDir wineFonts(QString::fromLatin1(wineFontFolder));
    for (const char* file : wineFontFiles) {
        const QString path = wineFonts.filePath(QString::fromLatin1(file));
        if (QFile::exists(path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
    // Liberation Sans has Arial's metrics, so texts fit their boxes as they were laid out.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace platform
