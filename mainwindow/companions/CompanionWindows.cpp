#include "mainwindow/companions/CompanionWindows.h"

#include "about/HelpDocument.h"
#include "aksaraview/AksaraWindow.h"
#include "sentence/Lexicon.h"
#include "sentence/LexiconReader.h"
#include "sentencehelper/SentenceHelperWindow.h"
#include "session/DictionarySession.h"
#include "store/Connection.h"

#include <QWidget>

namespace mainwindow {
namespace {

QString text(const std::string& value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

CompanionWindows::CompanionWindows(session::DictionarySession& session, QWidget* owner)
    : QObject(owner)
    , session_(session)
    , owner_(owner) {
    connect(&session_, &session::DictionarySession::entryPicked, this,
            &CompanionWindows::showPickedInScript);
    connect(&session_, &session::DictionarySession::entryChanged, this,
            &CompanionWindows::dictionaryChanged);
    connect(&session_, &session::DictionarySession::entriesReplaced, this,
            &CompanionWindows::dictionaryChanged);
}

CompanionWindows::~CompanionWindows() {
    // The helper asks for the lexicon while it renders: it goes first.
    delete sentenceHelper_.data();
}

void CompanionWindows::showScript() {
    script_ = aksaraview::AksaraWindow::showFor(owner_);
    // F1 there (which the main window answers) opens the help's page on the script.
    about::setHelpTopic(script_, about::HelpTopic::script);
    showPickedInScript();
}

void CompanionWindows::showPickedInScript() {
    if (script_ == nullptr) {
        return;
    }
    const std::optional<store::EntryForms>& entry = session_.pickedEntry();
    if (!entry) {
        script_->clearEntry();
        return;
    }
    script_->showEntry({text(entry->word), text(entry->kramaMadya), text(entry->kramaInggil),
                        text(entry->details.kramaAndhap), text(entry->details.example),
                        text(entry->details.exampleKrama)});
}

void CompanionWindows::showSentenceHelper() {
    if (sentenceHelper_ == nullptr) {
        sentenceHelper_ = new sentencehelper::SentenceHelperWindow(
            [this]() -> const sentence::Lexicon& { return lexicon(); }, owner_);
        connect(sentenceHelper_, &sentencehelper::SentenceHelperWindow::lookUpRequested, this,
                &CompanionWindows::lookUpRequested);
        connect(sentenceHelper_, &sentencehelper::SentenceHelperWindow::newEntryRequested, this,
                &CompanionWindows::newEntryRequested);
    }
    sentenceHelper_->show();
    sentenceHelper_->raise();
    sentenceHelper_->activateWindow();
}

const sentence::Lexicon& CompanionWindows::lexicon() {
    if (lexicon_ == nullptr) {
        lexicon_ =
            std::make_unique<sentence::Lexicon>(sentence::readLexicon(session_.connection()));
    }
    return *lexicon_;
}

void CompanionWindows::dictionaryChanged() {
    lexicon_.reset();
    if (sentenceHelper_ != nullptr && sentenceHelper_->isVisible()) {
        sentenceHelper_->refresh();
    }
    showPickedInScript();
}

} // namespace mainwindow
