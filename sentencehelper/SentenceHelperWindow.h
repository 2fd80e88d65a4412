#pragma once

#include "sentence/Lexicon.h"
#include "sentence/SentenceRenderer.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace sentencehelper {

// Tools > Sentence helper: the learner types or pastes Ngoko and sees it in Krama and in Krama
// Alus as they type. Each rendered word tells on hover, or when the text cursor is on it, which
// entry and rules made it; a click on a word with alternatives offers them; a word the
// dictionary does not know is underlined, and a click asks for it to be looked up. The window
// keeps its size and text between runs.
class SentenceHelperWindow : public QWidget {
    Q_OBJECT

public:
    // Asked for the lexicon at every rendering, so the window always renders from the
    // dictionary as it is now.
    using LexiconSource = std::function<const sentence::Lexicon&()>;

    explicit SentenceHelperWindow(LexiconSource lexicon, QWidget* parent = nullptr);
    ~SentenceHelperWindow() override;

public slots:
    // Renders the text again, as after a change to the dictionary.
    void refresh();

signals:
    // A word with no entry was clicked: look it up in the dictionary.
    void lookUpRequested(const QString& word);
    // Add the word as a new entry, with the Ngoko field filled in.
    void newEntryRequested(const QString& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static constexpr std::size_t levelCount = 2;

    struct Output {
        sentence::Level level;
        QTextBrowser* view = nullptr;
        QPushButton* copy = nullptr;
        QLabel* title = nullptr;
        sentence::Rendering rendering;
        sentence::Choices choices;
    };

    // Says every text of the window in the language in use.
    void retranslate();
    void renderAll();
    void render(Output& output);
    // The output word at a point of the view's viewport, or -1.
    int wordAt(const Output& output, const QPoint& viewportPoint) const;
    int wordAtCursor(const Output& output) const;
    QString explanationOf(const sentence::RenderedWord& word) const;
    void wordClicked(Output& output, const QUrl& link);
    void offerAlternatives(Output& output, int index);
    void offerUnknownWord(Output& output, int index, const QPoint& globalPoint);
    void showExplanation(const Output& output, int index);
    Output* outputOf(QObject* viewport);
    void saveSettings() const;
    void restoreSettings();

    LexiconSource lexicon_;
    QPlainTextEdit* ngoko_;
    std::array<Output, levelCount> outputs_;
    QLabel* explanation_;
    QMenu* alternativesMenu_;
    QMenu* unknownWordMenu_;
};

} // namespace sentencehelper
