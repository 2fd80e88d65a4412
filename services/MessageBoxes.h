#pragma once

#include <QString>

class QWidget;

namespace services {

// A modal box with the exclamation icon, the title "Alert" and a single OK button.
void showAlert(QWidget* parent, const QString& text);

// A modal box telling of a failure the program cannot go on from, with its number.
void showFailure(int number, const QString& description);

} // namespace services
