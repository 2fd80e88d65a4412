#pragma once

#include <QObject>

class QWidget;

namespace mainwindow {

// Keeps a window's menu shortcuts working while a text field has the focus: a line edit would
// otherwise take some of them for its own editing keys (Ctrl+U deletes to the start of the line
// there), and the menu command would never run.
class MenuShortcutKeeper : public QObject {
    Q_OBJECT

public:
    // Watches every text field of the window.
    explicit MenuShortcutKeeper(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace mainwindow
