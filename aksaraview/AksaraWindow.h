#pragma once

#include "aksaraview/FontCheck.h"
#include "aksaraview/ShownEntry.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace aksaraview {

// A tool window that shows an entry's forms in Javanese script, large enough to read on a
// classroom projector: Ngoko, Krama Madya, Krama Inggil and, when there is one, the humble form,
// each beside its Latin form with a button that copies the script; then the example sentence and
// its Krama when the entry has them. It is not modal and follows whatever entry it is given.
// Without the script's font it says which package to install instead of drawing empty boxes.
class AksaraWindow : public QWidget {
    Q_OBJECT

public:
    explicit AksaraWindow(QWidget* parent = nullptr, FontCheck fontCheck = fontIsInstalled);
    ~AksaraWindow() override;

    // The owner's one Aksara Jawa window, made at the first call (with the system's font check);
    // shown, raised and activated. It lives as long as the owner.
    static AksaraWindow* showFor(QWidget* owner);

public slots:
    void showEntry(const aksaraview::ShownEntry& entry);
    void clearEntry();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One form: its name, its script, its Latin and the button that copies the script.
    struct FormRow {
        QLabel* name = nullptr;
        QLabel* script = nullptr;
        QLabel* latin = nullptr;
        QPushButton* copy = nullptr;
        QString written; // the script the button copies
    };
    enum RowIndex { ngoko, kramaMadya, kramaInggil, kramaAndhap, example, exampleKrama, rowCount };

    // Says every text of the window in the language in use.
    void retranslate();
    void makeRow(RowIndex index, const QString& objectSuffix);
    void showForm(RowIndex index, const QString& latin);
    // What stands for a form that Javanese script cannot write.
    static QString unwritable();

    bool fontInstalled_;
    QLabel* fontMissing_ = nullptr;
    QLabel* nothingShown_ = nullptr;
    std::array<FormRow, rowCount> rows_;
};

} // namespace aksaraview
