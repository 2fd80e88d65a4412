#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace platform {
namespace {

// Wine ships a free, scalable look-alike of Tahoma outside the system's font folders. (Its MS
// Sans Serif is a bitmap font without a bold face that turns ragged when scaled, so it is not
// used.)
const char* const wineFontFolder = "/usr/share/wine/fonts";
const char* const wineFontFiles[] = {"tahoma.ttf", "tahomabd.ttf"};

const char* const msSansSerif = "MS Sans Serif";

// MS Sans Serif's stand-in is a little wider; drawn this much tighter, texts keep to the room
// they were laid out in ("Nyimpen" under its button, for one).
constexpr qreal msSansSerifSpacingPercent = 95;

} // namespace

QFont Fonts::closestAvailable(const QFont& font) {
    if (font.family() != QLatin1String(msSansSerif)) {
        return font;
    }
    QFont closest = font;
    closest.setFamilies(QFont::substitutes(font.family()));
    closest.setLetterSpacing(QFont::PercentageSpacing, msSansSerifSpacingPercent);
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
    const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), sansSerif);
    QFont::insertSubstitutions(QLatin1String(msSansSerif), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace platform
