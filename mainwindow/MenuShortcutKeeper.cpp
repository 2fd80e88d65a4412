#include "mainwindow/MenuShortcutKeeper.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace mainwindow {

MenuShortcutKeeper::MenuShortcutKeeper(QWidget* window)
    : QObject(window)
    , window_(window) {
    for (QWidget* field : window->findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
    for (QWidget* field : window->findChildren<QPlainTextEdit*>()) {
        field->installEventFilter(this);
    }
}

bool MenuShortcutKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : window_->findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                // Not accepted, so the key goes to the menu command, not the field.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mainwindow
