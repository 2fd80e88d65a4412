#include "support/ModalAnswerer.h"

#include "support/UnexpectedModalCloser.h"

#include <QAbstractButton>
#include <QApplication>

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton answer)
    : ModalAnswerer(QList<QMessageBox::StandardButton>{answer}) {}

ModalAnswerer::ModalAnswerer(QList<QMessageBox::StandardButton> answers)
    : answers_(std::move(answers)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::answer);
    timer_.start();
    UnexpectedModalCloser::expectBoxes(true);
}

ModalAnswerer::~ModalAnswerer() {
    UnexpectedModalCloser::expectBoxes(false);
}

QStringList ModalAnswerer::texts() const {
    QStringList result;
    for (const Seen& box : seen_) {
        result << box.text;
    }
    return result;
}

void ModalAnswerer::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    Seen seen{box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text().remove(QLatin1Char('&'));
    }
    seen_.append(seen);
    for (const QMessageBox::StandardButton answer : answers_ + QList{QMessageBox::Ok}) {
        if (QAbstractButton* chosen = box->button(answer)) {
            chosen->click();
            return;
        }
    }
    box->reject();
}
