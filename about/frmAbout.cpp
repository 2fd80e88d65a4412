#include "about/frmAbout.h"

#include "about/HelpDocument.h"
#include "forms/Fonts.h"
#include "forms/FormProperties.h"
#include "resources/Pictures.h"
#include "services/FailureGuard.h"
#include "ui_frmAbout.h"

#include <QEvent>
#include <QKeyEvent>

frmAbout::frmAbout(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::frmAbout>()) {
    resources::loadPictures();
    forms::Fonts::install();
    ui_->setupUi(this);
    forms::applyFormProperties(this);
    // A fixed-size dialog frame with a close box only; a tool window has no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends when its last window closes, this one included: with the main window
    // closed first, the program goes on until this one closes too.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowIcon(QIcon());

    connect(ui_->cmdOK, &QPushButton::clicked, this, services::guarded([this] { cmdOK_Click(); }));
    connect(ui_->Command1, &QPushButton::clicked, this,
            services::guarded([this] { Command1_Click(); }));
    about::installHelpKey(this);

    ui_->cmdOK->setDefault(true);
    ui_->cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::Command1_Click() {
    about::openHelpDocument();
}

void frmAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
    }
    QWidget::changeEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is both the default and the cancel button: Esc always presses it, Enter presses it
    // unless another button has the focus, which Enter then presses instead.
    switch (event->key()) {
    case Qt::Key_Escape:
        ui_->cmdOK->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
        } else {
            ui_->cmdOK->click();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
