#pragma once

#include "listprint/ListSheet.h"
#include "store/LessonLists.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;

namespace session {
class DictionarySession;
enum class EditOutcome;
} // namespace session

namespace lessonlists {

class ListWordsModel;

// View > Lesson lists: the dictionary's lesson lists and the words of the chosen one. Lists are
// made, renamed and deleted; the entry picked in the main window is added (Ctrl+D), words are
// removed and dragged into a new order; a list is exported as a word list, a word list imported
// as a new list, and a list printed or saved as a PDF table or worksheet. Every change is a step
// of the dictionary's undo history.
class LessonListsWindow : public QWidget {
    Q_OBJECT

public:
    explicit LessonListsWindow(session::DictionarySession& session, QWidget* parent = nullptr);
    ~LessonListsWindow() override;

    // The list whose words are shown, if any.
    std::optional<std::int64_t> chosenList() const;
    void chooseList(std::int64_t id);

    // Adds the entry picked in the main window to the chosen list, at its end.
    void addPicked();
    // File > Print list...: the chosen list in a print preview.
    void printChosen();

    // The Aksara Jawa form of a Ngoko word: printed sheets gain the column once it is given.
    void setScriptWriter(std::function<std::string(std::string_view)> toAksara);

    // The chosen list as a sheet, as printed and saved.
    std::optional<listprint::ListSheet> sheetOfChosen() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Says every text of the window in the language in use.
    void retranslate();
    void refresh();
    void showWords();
    void newList();
    void renameList();
    void deleteList();
    void removeWords();
    void moveWords(std::vector<int> rows, int before);
    void exportList();
    void importList();
    void savePdf();
    // Writes the chosen list's new state and records it; false when nothing changed.
    bool change(const QString& text, const std::optional<store::LessonList>& before,
                const std::optional<store::LessonList>& after);
    void report(session::EditOutcome outcome);
    // The name typed for a list, or nothing (after saying why) when it cannot be one.
    std::optional<std::string> typedName(std::optional<std::int64_t> renamed);
    std::optional<store::LessonList> currentList() const;
    void tell(const QString& text);

    session::DictionarySession& session_;
    std::function<std::string(std::string_view)> toAksara_;
    QListWidget* lists_;
    QLineEdit* name_;
    QListView* wordsView_;
    ListWordsModel* words_;
    QComboBox* sheetKind_;
    QLabel* status_;
    QAction* addAction_;
    bool refreshing_ = false;
};

} // namespace lessonlists
