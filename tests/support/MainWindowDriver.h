#pragma once

#include <QStringList>
#include <memory>

class frmMain;
class QAbstractItemModel;
class QAbstractItemModelTester;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// Starts the main window as the program does and reaches its elements by their names.
class MainWindowDriver {
public:
    MainWindowDriver();
    ~MainWindowDriver();

    // Whether start-up went through and the window is showing.
    bool started() const { return window_ != nullptr; }
    frmMain& window() const { return *window_; }
    QLineEdit* search() const;
    QTableView* list() const;
    QAbstractItemModel* model() const;
    QPlainTextEdit* field(const char* name) const;
    QPushButton* button(const char* name) const;
    QLineEdit* idField() const;

    // Every visible row as "No.|Word".
    QStringList listed() const;
    // What the list holds for a row, all columns, as "No.|Word|Krama Madya|Krama Inggil".
    QString row(int position) const;
    // Clicks the row at a 1-based position, as a user would.
    void clickRow(int position);
    // Fills the three editor fields, replacing what they hold.
    void fill(const QString& word, const QString& kramaMadya, const QString& kramaInggil);
    // The three editor fields' texts.
    QStringList fields() const;

private:
    std::unique_ptr<frmMain> window_;
    // Checks every change of the word list's model against the rules views rely on.
    std::unique_ptr<QAbstractItemModelTester> modelTester_;
};
