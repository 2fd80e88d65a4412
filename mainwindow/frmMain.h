#pragma once

#include "mainwindow/EntryEdits.h"
#include "store/DictionaryTable.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>

namespace Ui {
class frmMain;
}
namespace lookup {
class DictionaryLookup;
}
namespace mainwindow {
class DictionaryWatch;
class EditHistory;
class WordListModel;
} // namespace mainwindow
class QLabel;
class QPlainTextEdit;
class frmAbout;

// The main window: the word list with its search box on the left, the entry editor on the right.
class frmMain : public QMainWindow, private mainwindow::EntryEdits {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Runs once, before the window is first shown: caption, database connection, full list.
    void Form_Load();
    // Fills the word list with the entries whose Ngoko word contains the filter (all when empty),
    // or whose Krama forms do when no Ngoko word does or Edit > Search all levels is on.
    void LoadWordList(const QString& filter);
    // Opens the program's connection to the dictionary file: the one beside the executable, else
    // the user's own (see services::DataLocations).
    void OpenConnection();
    // Whether what is read of the dictionary while the window is in use (the Krama forms, the
    // check of the whole file) is done.
    bool dictionaryFullyRead() const;
    // Where that file is.
    static QString dictionaryPath();
    // Replaces the entry last picked in the list with the three fields.
    void UpdateEntry();

    // The changes made to the dictionary in this run (Edit > Undo, Edit > Redo). Other commands
    // that change the dictionary push themselves here to be undone in one step.
    mainwindow::EditHistory& editHistory() { return *history_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void txtSearch_Change();
    void lstView_ItemClick(int rowNumber);
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void mnuImport_Click();
    void mnuExport_Click();
    void mnuOpenFolder_Click();
    void mnuSearchAll_Click();
    void mnuExit_Click();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuContents_Click();
    void mnuAbout_Click();
    void mnuRestore_Click();

    // Enter and Down in the search box.
    void txtSearch_Enter();
    void txtSearch_Down();

    // Notes in the status bar when the dictionary can be read but not written.
    void checkWriteAccess();
    // Every change that undo and redo make to an entry comes through here: the guarded write,
    // then the list again.
    mainwindow::EditOutcome changeEntry(qint64 id, const std::optional<store::EntryForms>& from,
                                        const std::optional<store::EntryForms>& to) override;
    mainwindow::EditOutcome changeEntries(std::span<const mainwindow::KeyedForms> entries,
                                          bool present) override;
    // Starts what is read of the dictionary while the window is in use: the Krama forms and the
    // check of the whole file.
    void watchDictionary();
    // Waits for that check before a change; false, after saying so, when the file is damaged.
    bool dictionaryIsSound();
    // Says the dictionary is damaged, marks the window as reading only, and offers Restore.
    void reportDamage(const std::exception_ptr& failure);
    // Rebuilds the list for what the search box holds.
    void refreshList();
    // A short message across the status bar, until the next one.
    void showStatus(const QString& message);
    // Tells what came of an undo or redo.
    void reportStep(const QString& doneMessage, mainwindow::EditOutcome outcome,
                    const QString& commandText);

    // The three editor fields' texts as they are stored: UTF-8, exactly as typed.
    store::EntryForms editorForms() const;
    // Says which of the three fields is empty, if one is; true when all hold text.
    bool checkFieldsFilled();
    void clearFields();
    // The key of the entry last picked, or nothing (after telling the user) when none was.
    std::optional<qint64> pickedId();

    std::unique_ptr<Ui::frmMain> ui_;
    mainwindow::WordListModel* wordList_;
    // The dictionary's entries as the list searches them; made when the connection opens.
    std::unique_ptr<lookup::DictionaryLookup> lookup_;
    // Goes before the lookup it watches.
    std::unique_ptr<mainwindow::DictionaryWatch> watch_;
    mainwindow::EditHistory* history_;
    QLabel* readOnlyNote_;
    QPointer<frmAbout> about_;
    // The entry last picked, as stored when it was picked, and the fields' texts right after.
    std::optional<store::EntryForms> picked_;
    QStringList pickedShown_;
    // Where the mouse holds the window while the program itself moves it.
    std::optional<QPoint> dragOffset_;
};
