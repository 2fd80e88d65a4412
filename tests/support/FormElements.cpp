#include "support/FormElements.h"

#include "forms/Fonts.h"

#include <QTest>
#include <QWidget>

QWidget* findFormElement(const QWidget* root, const char* name, int index) {
    for (QWidget* widget : root->findChildren<QWidget*>(QString::fromLatin1(name))) {
        const QVariant widgetIndex = widget->property("index");
        if (index < 0 ? !widgetIndex.isValid() : widgetIndex == index) {
            return widget;
        }
    }
    return nullptr;
}

QByteArray formElementTag(const char* name, int index) {
    return index < 0 ? QByteArray(name) : QByteArray(name) + '(' + QByteArray::number(index) + ')';
}

void checkBoldFont(const QWidget* widget, const char* family, double pointSize) {
    const QString named = QString::fromLatin1(family);
    const QString used = widget->font().family();
    QVERIFY2(used == named || QFont::substitutes(named).contains(used, Qt::CaseInsensitive),
             qPrintable(used));
    QCOMPARE(widget->font().pointSizeF(), pointSize);
    QVERIFY(widget->font().bold());
    // What is drawn decides: an installed bold face can be bold by name and thin on screen.
    QFont regular = widget->font();
    regular.setBold(false);
    const double bold = forms::Fonts::strokeWeight(widget->font());
    const double plain = forms::Fonts::strokeWeight(regular);
    QVERIFY2(bold > 1.15 * plain,
             qPrintable(
                 QStringLiteral("%1 draws %2 against %3 regular").arg(used).arg(bold).arg(plain)));
}
