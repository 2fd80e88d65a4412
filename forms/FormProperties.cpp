#include "forms/FormProperties.h"

#include "forms/Fonts.h"
#include "forms/SystemColors.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QWidget>

namespace forms {
namespace {

// Text boxes and lists paint their contents with the Base/Text roles, everything else with
// Window/WindowText.
bool paintsWithBaseRole(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
}

void applyTo(QWidget* widget) {
    const QColor foreground = SystemColors::fromName(widget->property("foreColor").toString());
    const QColor background = SystemColors::fromName(widget->property("backColor").toString());
    if (foreground.isValid() || background.isValid()) {
        QPalette palette = widget->palette();
        const bool baseRole = paintsWithBaseRole(widget);
        if (foreground.isValid()) {
            palette.setColor(baseRole ? QPalette::Text : QPalette::WindowText, foreground);
        }
        if (background.isValid()) {
            palette.setColor(baseRole ? QPalette::Base : QPalette::Window, background);
            if (!baseRole) {
                widget->setAutoFillBackground(true);
            }
        }
        widget->setPalette(palette);
    }
    const QVariant index = widget->property("index");
    if (index.isValid()) {
        const QString suffix = QLatin1Char('_') + index.toString();
        if (widget->objectName().endsWith(suffix)) {
            widget->setObjectName(widget->objectName().chopped(suffix.size()));
        }
    }
    const double pointSize = widget->property("exactPointSize").toDouble();
    if (pointSize > 0) {
        QFont font = widget->font();
        font.setPointSizeF(pointSize);
        widget->setFont(font);
    }
    if (widget->testAttribute(Qt::WA_SetFont)) {
        widget->setFont(Fonts::closestAvailable(widget->font()));
    }
}

} // namespace

void applyFormProperties(QWidget* root) {
    applyTo(root);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        applyTo(child);
    }
}

} // namespace forms
