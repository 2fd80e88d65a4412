#include "forms/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace forms {
namespace {

// Wine ships a free, scalable look-alike of Tahoma outside the system's font folders. (Its MS
// Sans Serif is a bitmap font without a bold face that turns ragged when scaled, so it is not
// used.)
const char* const wineFontFolder = "/usr/share/wine/fonts";
const char* const wineFontFiles[] = {"tahoma.ttf", "tahomabd.ttf"};

const char* const msSansSerif = "MS Sans Serif";
const char* const tahoma = "Tahoma";
// Drawn in place of a bold Tahoma whose bold face is no heavier than its regular one.
const char* const boldTahomaStandIn = "DejaVu Sans";
// How much more ink a bold face must lay down than the regular one to count as bold.
constexpr double boldInkRatio = 1.15;

// MS Sans Serif's stand-in is a little wider; drawn this much tighter, texts keep to the room
// they were laid out in ("Nyimpen" under its button, for one).
constexpr qreal msSansSerifSpacingPercent = 95;

// Wine's Tahoma bold draws thinner than its regular face, with gaps inside words ("J awa").
// Whether the installed face does is measured once, from what it draws.
bool tahomaBoldDrawsBold() {
    static const bool drawsBold = [] {
        QFont regular(QString::fromLatin1(tahoma), 12);
        QFont bold = regular;
        bold.setBold(true);
        return Fonts::strokeWeight(bold) > boldInkRatio * Fonts::strokeWeight(regular);
    }();
    return drawsBold;
}

} // namespace

double Fonts::strokeWeight(const QFont& font) {
    const QString sample = QStringLiteral("Tembung Jawa");
    QFont regular = font;
    regular.setBold(false);
    const QFontMetrics regularMetrics(regular);
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage image(
        std::max(regularMetrics.horizontalAdvance(sample), metrics.horizontalAdvance(sample)) +
            2 * margin,
        metrics.height() + 2 * margin, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), sample);
    painter.end();
    qsizetype dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        dark += std::count_if(line, line + image.width(), [](uchar grey) { return grey < 128; });
    }
    const double box = double(regularMetrics.horizontalAdvance(sample)) * regularMetrics.height();
    return box > 0 ? double(dark) / box : 0;
}

QFont Fonts::closestAvailable(const QFont& font) {
    if (font.family() == QLatin1String(tahoma) && font.bold() && !tahomaBoldDrawsBold()) {
        QFont standIn = font;
        standIn.setFamilies({QString::fromLatin1(boldTahomaStandIn)});
        return standIn;
    }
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

} // namespace forms
