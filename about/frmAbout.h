#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class frmAbout;
}

// Names the program and opens the way to the help document. It closes itself for good (OK,
// Esc or its close box); the next request makes a new one.
class frmAbout : public QWidget {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Its added texts follow the language; the drawn ones are the same in every language.
    void changeEvent(QEvent* event) override;

private:
    void cmdOK_Click();
    void Command1_Click();

    std::unique_ptr<Ui::frmAbout> ui_;
};
