#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>

class QWidget;
namespace aksaraview {
class AksaraWindow;
}
namespace sentence {
class Lexicon;
}
namespace sentencehelper {
class SentenceHelperWindow;
}
namespace session {
class DictionarySession;
}

namespace mainwindow {

// The windows that go with the main one: the picked entry in Javanese script, and the sentence
// helper. Each is made when first asked for, follows the session (every pick, every change) and
// lives as long as the main window.
class CompanionWindows : public QObject {
    Q_OBJECT

public:
    CompanionWindows(session::DictionarySession& session, QWidget* owner);
    ~CompanionWindows() override;

    // View ▸ Aksara Jawa.
    void showScript();
    // Tools ▸ Sentence helper.
    void showSentenceHelper();

signals:
    // The sentence helper asks for a word it does not know: to look it up, or to add it.
    void lookUpRequested(const QString& word);
    void newEntryRequested(const QString& word);

private:
    void showPickedInScript();
    void dictionaryChanged();
    const sentence::Lexicon& lexicon();

    session::DictionarySession& session_;
    QWidget* owner_;
    QPointer<aksaraview::AksaraWindow> script_;
    QPointer<sentencehelper::SentenceHelperWindow> sentenceHelper_;
    // Read from the dictionary when the helper first renders after a change.
    std::unique_ptr<sentence::Lexicon> lexicon_;
};

} // namespace mainwindow
