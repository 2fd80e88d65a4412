#pragma once

#include <QString>
#include <QWidget>

namespace lessonlists {

// A widget of the windows here, made with its object name; its texts are set by the window's
// retranslate(), so that they follow the language.
template <typename Widget> Widget* namedWidget(const char* name, QWidget* parent) {
    auto* made = new Widget(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

} // namespace lessonlists
