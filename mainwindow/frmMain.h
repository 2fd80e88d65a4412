#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

namespace Ui {
class frmMain;
}
namespace lookup {
class DictionaryLookup;
}
namespace mainwindow {
class WordListModel;
}
class QPlainTextEdit;
class frmAbout;

// The main window: the word list with its search box on the left, the entry editor on the right.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Runs once, before the window is first shown: caption, database connection, full list.
    void Form_Load();
    // Fills the word list with the entries whose Ngoko word contains the filter (all when empty),
    // or whose Krama forms do when no Ngoko word does or Edit > Search all levels is on.
    void LoadWordList(const QString& filter);
    // Opens the program's connection to the dictionary file in the application folder.
    void OpenConnection();
    // Replaces the entry last picked in the list with the three fields.
    void UpdateEntry();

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
    void mnuSearchAll_Click();
    void mnuExit_Click();
    void mnuAbout_Click();

    // The three editor fields' texts as they are stored: UTF-8, exactly as typed.
    struct EditorTexts {
        QByteArray word;
        QByteArray kramaMadya;
        QByteArray kramaInggil;
    };
    EditorTexts editorTexts() const;
    // Says which of the three fields is empty, if one is; true when all hold text.
    bool checkFieldsFilled();
    void clearFields();
    // The key of the entry last picked, or nothing (after telling the user) when none was.
    std::optional<qint64> pickedId();

    std::unique_ptr<Ui::frmMain> ui_;
    mainwindow::WordListModel* wordList_;
    // The dictionary's entries as the list searches them; made when the connection opens.
    std::unique_ptr<lookup::DictionaryLookup> lookup_;
    QPointer<frmAbout> about_;
    // Where the mouse holds the window while the program itself moves it.
    std::optional<QPoint> dragOffset_;
};
