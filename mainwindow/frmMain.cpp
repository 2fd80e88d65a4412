#include "mainwindow/frmMain.h"

#include "about/HelpDocument.h"
#include "about/frmAbout.h"
#include "aksara/Writing.h"
#include "forms/Fonts.h"
#include "forms/FormProperties.h"
#include "forms/Twips.h"
#include "lessonlists/LessonListsWindow.h"
#include "lessonlists/PractiseWindow.h"
#include "lookup/DictionaryLookup.h"
#include "mainwindow/CountedWords.h"
#include "mainwindow/Feedback.h"
#include "mainwindow/ProgramSettings.h"
#include "mainwindow/companions/CompanionWindows.h"
#include "mainwindow/editor/DetailsPanel.h"
#include "mainwindow/editor/EditingQuestions.h"
#include "mainwindow/editor/EditorTextEdit.h"
#include "mainwindow/editor/EntryEditor.h"
#include "mainwindow/editor/HistoryKeys.h"
#include "mainwindow/editor/MenuShortcutKeeper.h"
#include "mainwindow/editor/ShownEntry.h"
#include "mainwindow/files/DictionaryCopies.h"
#include "mainwindow/files/DictionaryFailure.h"
#include "mainwindow/files/DictionaryFolder.h"
#include "mainwindow/files/DictionaryWrite.h"
#include "mainwindow/files/OldFormatOffer.h"
#include "mainwindow/files/WordListExport.h"
#include "mainwindow/files/WordListImport.h"
#include "mainwindow/search/ListStatus.h"
#include "mainwindow/search/SearchPane.h"
#include "mainwindow/search/WordListModel.h"
#include "mainwindow/startup/StartupFailure.h"
#include "mainwindow/startup/WindowPlacement.h"
#include "mainwindow/view/WindowZoom.h"
#include "reportlist/ReportListView.h"
#include "resources/Pictures.h"
#include "services/ApplicationInfo.h"
#include "services/DataLocations.h"
#include "services/FailureGuard.h"
#include "services/MessageBoxes.h"
#include "session/DictionarySession.h"
#include "session/EditHistory.h"
#include "store/Connection.h"
#include "store/DatabaseError.h"
#include "store/DictionaryTable.h"
#include "store/WriteRefusal.h"
#include "translations/UiLanguage.h"
#include "ui_frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <unordered_set>

namespace mainwindow {
namespace {

QString pickWordFirstMessage() {
    return frmMain::tr("Pick a word first.");
}
QString wordGoneMessage() {
    return frmMain::tr("The word has been deleted.");
}
// How much of each current form the message on a word changed elsewhere shows.
constexpr qsizetype formShownInMessage = 200;

// The status bar's one text panel; it stays empty.
constexpr int statusPanelTwips = 1440;

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString formForMessage(const std::string& form) {
    const QString text = QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size()));
    return text.size() <= formShownInMessage ? text : text.left(formShownInMessage) + QChar(0x2026);
}

QString updatedElsewhereMessage(const store::EntryForms& current) {
    return frmMain::tr("This word was changed elsewhere meanwhile; nothing was changed.\n\nNow:\n"
                       "%1\n%2\n%3")
        .arg(formForMessage(current.word), formForMessage(current.kramaMadya),
             formForMessage(current.kramaInggil));
}

// View > Language: each choice with the language it installs; the desktop's language is "".
std::array<std::pair<QAction*, const char*>, 4> languageChoices(const Ui::frmMain& ui) {
    return {{{ui.mnuLanguageIndonesian, "id"},
             {ui.mnuLanguageJavanese, "jv"},
             {ui.mnuLanguageEnglish, "en"},
             {ui.mnuLanguageSystem, ""}}};
}

// Where View > Best matches first is remembered.
const QString bestFirstKey = QStringLiteral("view/bestFirst");

// The status tip of a command that writes, while the file is being checked.
QString checkingTip() {
    return frmMain::tr("Available once the dictionary has been checked (a moment after the "
                       "start).");
}

} // namespace
} // namespace mainwindow

using namespace mainwindow;

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::frmMain>())
    , session_(new session::DictionarySession(this))
    , readOnlyNote_(new QLabel(this)) {
    resources::loadPictures();
    forms::Fonts::install();
    ui_->setupUi(this);
    searchPane_ = ui_->Frame2;
    editor_ = ui_->Frame1;
    details_ = ui_->DetailsPanel;
    shown_ = std::make_unique<ShownEntry>(*editor_, *details_);
    wordList_ = searchPane_->model();
    forms::applyFormProperties(this);
    setWindowIcon(resources::applicationIcon());
    // No border and no title bar, yet the menu bar stays; the taskbar still lists the window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    QLineEdit* const txtSearch = searchPane_->searchBox();
    reportlist::ReportListView* const lstView = searchPane_->list();
    QWidget* const tabOrder[] = {txtSearch,
                                 editor_->wordField(),
                                 editor_->kramaMadyaField(),
                                 editor_->kramaInggilField(),
                                 editor_->newButton(),
                                 editor_->saveButton(),
                                 editor_->deleteButton(),
                                 lstView};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    QWidget* previous = lstView;
    for (QWidget* detail : details_->fields()) {
        QWidget::setTabOrder(previous, detail);
        previous = detail;
    }

    auto* statusPanel = new QLabel(this);
    statusPanel->setObjectName(QStringLiteral("StatusBar1Panel1"));
    statusPanel->setFixedWidth(forms::twipsToPixels(statusPanelTwips));
    ui_->StatusBar1->addWidget(statusPanel);
    readOnlyNote_->setObjectName(QStringLiteral("StatusBar1Panel2"));
    ui_->StatusBar1->addPermanentWidget(readOnlyNote_);
    readOnlyNote_->hide();
    connect(ui_->StatusBar1, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (!showingTip_ && !message.isEmpty()) {
            lastStatus_ = message;
        }
    });

    session_->setWriteRunner([this](const std::function<void()>& write) {
        return writeDictionary(this, *session_, write);
    });
    connect(session_, &session::DictionarySession::formsArrived, wordList_,
            &WordListModel::formsArrived);
    connect(session_, &session::DictionarySession::damageFound, this,
            [this](const std::exception_ptr& failure) {
                services::runGuarded([&] { reportDamage(failure); });
            });
    connect(session_, &session::DictionarySession::verdictReached, this, &frmMain::enableChanges);
    connect(session_, &session::DictionarySession::entryChanged, this,
            [this](std::int64_t id) { lastChanged_ = id; });
    // Comes in the middle of a search: the note waits for the list to be filled.
    connect(session_, &session::DictionarySession::reloadedFromOutside, this,
            [this](bool historyCleared) {
                shown_->forget();
                pendingNote_ = reloadedMessage(historyCleared);
            });
    connect(session_, &session::DictionarySession::waitingForLock, this,
            &frmMain::showWaitingForLock);

    using services::guarded;
    // The layout keeps the search box to 255 characters, as many as a word field of the
    // dictionary's original file format holds: a pasted page is cut there rather than sent to
    // the database as one long pattern.
    connect(txtSearch, &QLineEdit::textChanged, this, guarded([this] { txtSearch_Change(); }));
    connect(lstView, &reportlist::ReportListView::itemClick, this,
            [this](int rowNumber) { services::runGuarded([&] { lstView_ItemClick(rowNumber); }); });
    connect(editor_->newButton(), &QAbstractButton::clicked, this,
            guarded([this] { cmdNew_Click(); }));
    connect(editor_->saveButton(), &QAbstractButton::clicked, this,
            guarded([this] { cmdSave_Click(); }));
    connect(editor_->deleteButton(), &QAbstractButton::clicked, this,
            guarded([this] { cmdDelete_Click(); }));
    connect(ui_->mnuImport, &QAction::triggered, this, guarded([this] { mnuImport_Click(); }));
    connect(ui_->mnuExport, &QAction::triggered, this, guarded([this] { mnuExport_Click(); }));
    connect(ui_->mnuOpenFolder, &QAction::triggered, this,
            guarded([this] { mnuOpenFolder_Click(); }));
    connect(ui_->mnuExit, &QAction::triggered, this, guarded([this] { mnuExit_Click(); }));
    connect(ui_->mnuUpdate, &QAction::triggered, this, guarded([this] { UpdateEntry(); }));
    connect(ui_->mnuUndo, &QAction::triggered, this, guarded([this] { mnuUndo_Click(); }));
    connect(ui_->mnuRedo, &QAction::triggered, this, guarded([this] { mnuRedo_Click(); }));
    connect(ui_->mnuContents, &QAction::triggered, this, guarded([this] { mnuContents_Click(); }));
    connect(ui_->mnuAbout, &QAction::triggered, this, guarded([this] { mnuAbout_Click(); }));
    connect(ui_->mnuBackup, &QAction::triggered, this,
            guarded([this] { backUpDictionary(this, *session_); }));
    connect(ui_->mnuRestore, &QAction::triggered, this, guarded([this] { mnuRestore_Click(); }));
    connect(ui_->mnuLists, &QAction::triggered, this, guarded([this] { showLessonLists(); }));
    connect(ui_->mnuAddToList, &QAction::triggered, this,
            guarded([this] { showLessonLists().addPicked(); }));
    connect(ui_->mnuPrintList, &QAction::triggered, this,
            guarded([this] { showLessonLists().printChosen(); }));
    connect(ui_->mnuPractise, &QAction::triggered, this, guarded([this] { showPractise(); }));
    ui_->mnuSearchAll->setChecked(ProgramSettings::searchAllLevels());
    ui_->mnuBestFirst->setChecked(ProgramSettings::value(bestFirstKey, false).toBool());
    connect(ui_->mnuBestFirst, &QAction::toggled, this, guarded([this] {
                ProgramSettings::setValue(bestFirstKey, ui_->mnuBestFirst->isChecked());
                if (session_->isOpen()) {
                    refreshList();
                }
            }));
    connect(searchPane_, &SearchPane::suggestionChosen, this,
            [this](const QString& word) { searchPane_->searchBox()->setText(word); });
    connect(ui_->mnuSearchAll, &QAction::toggled, this, guarded([this] { mnuSearchAll_Click(); }));
    ui_->mnuDetails->setChecked(ProgramSettings::showEntryDetails());
    connect(ui_->mnuDetails, &QAction::toggled, this, guarded([this] { mnuDetails_Click(); }));
    auto* languages = new QActionGroup(this);
    for (const auto& [action, code] : languageChoices(*ui_)) {
        languages->addAction(action);
        connect(action, &QAction::triggered, this,
                guarded([this, code = QString::fromLatin1(code)] { chooseLanguage(code); }));
    }
    markChosenLanguage();

    // Keys of the editor: New, Save, Delete in the list, and the search box.
    const auto addKey = [this](QKeySequence key, QWidget* owner, auto command) {
        auto* action = new QAction(owner);
        action->setShortcut(key);
        if (owner != this) {
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        owner->addAction(action);
        connect(action, &QAction::triggered, this, services::guarded(command));
        return action;
    };
    QAction* const newKey =
        addKey(QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { cmdNew_Click(); });
    QAction* const saveKey = addKey(QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] {
        if (editor_->saveButton()->isEnabled()) {
            cmdSave_Click();
        }
    });
    addKey(QKeySequence(Qt::Key_Delete), lstView, [this] {
        if (editor_->deleteButton()->isEnabled()) {
            deleteCurrentRow();
        }
    });
    QAction* const findKey =
        addKey(QKeySequence(Qt::CTRL | Qt::Key_F), this, [this] { focusSearchBox(); });
    findKey->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::ALT | Qt::Key_G)});
    new MenuShortcutKeeper(this, {ui_->mnuUpdate, ui_->mnuAddToList, newKey, saveKey, findKey});
    auto* companions = new CompanionWindows(*session_, this);
    companions_ = companions;
    connect(ui_->mnuAksara, &QAction::triggered, companions,
            guarded([companions] { companions->showScript(); }));
    connect(ui_->mnuSentence, &QAction::triggered, companions,
            guarded([companions] { companions->showSentenceHelper(); }));
    connect(companions, &CompanionWindows::lookUpRequested, this, [this](const QString& word) {
        activateWindow();
        searchPane_->searchBox()->setText(word);
    });
    connect(companions, &CompanionWindows::newEntryRequested, this, [this](const QString& word) {
        services::runGuarded([&] {
            activateWindow();
            cmdNew_Click();
            editor_->wordField()->showValue(word);
            editor_->wordField()->setFocus();
        });
    });

    // Keys: Redo answers both usual keys; F10 opens the File menu (Alt alone and Alt+letter are
    // the menu bar's own).
    ui_->mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    editHistory().showIn(ui_->mnuUndo, ui_->mnuRedo);
    auto* historyKeys = new HistoryKeys(this);
    for (QWidget* textBox :
         std::initializer_list<QWidget*>{txtSearch, editor_->wordField(),
                                         editor_->kramaMadyaField(), editor_->kramaInggilField()}) {
        historyKeys->watch(textBox);
    }
    for (QWidget* detail : details_->fields()) {
        historyKeys->watch(detail);
    }
    // F1 opens the help at the page for where the keyboard is; Help > Contents, which shows the
    // key, opens its contents (its own F1 answers only inside the open menu).
    ui_->mnuContents->setShortcutContext(Qt::WidgetShortcut);
    about::setHelpTopic(searchPane_, about::HelpTopic::searching);
    about::setHelpTopic(editor_, about::HelpTopic::editing);
    about::setHelpTopic(details_, about::HelpTopic::details);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, guarded([this] { showHelpForFocus(); }));
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { ui_->menubar->setActiveAction(ui_->mnuFile->menuAction()); });
    connect(searchPane_, &SearchPane::enterPressed, this, guarded([this] { txtSearch_Enter(); }));
    connect(searchPane_, &SearchPane::downPressed, this, guarded([this] { txtSearch_Down(); }));
    searchPane_->useCommands(ui_->mnuShowLevels, ui_->mnuBack, ui_->mnuForward, ui_->mnuHistory);

    // Not resizable; opens centred on the screen, with the search box ready for typing. The
    // details, when shown, lie below the window's face, which grows to hold them.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    zoom_ = new WindowZoom(this, ui_->mnuZoomIn, ui_->mnuZoomOut, ui_->mnuZoomReset);
    zoom_->setLowerPanel(details_);
    showDetailsPanel(ui_->mnuDetails->isChecked());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(placeInside(frameGeometry(), screen->availableGeometry()));
    }
    connect(zoom_, &WindowZoom::zoomed, searchPane_, &SearchPane::setZoom);
    // With every level shown the window may be made taller: the list grows with it.
    zoom_->setGrowth({ui_->Image1, searchPane_, searchPane_->list()},
                     searchPane_->geometry().bottom() + 1);
    zoom_->setTallerAllowed(ui_->mnuShowLevels->isChecked());
    connect(ui_->mnuShowLevels, &QAction::toggled, zoom_, &WindowZoom::setTallerAllowed);
    zoom_->applyRemembered();
    txtSearch->setFocus();
}

frmMain::~frmMain() {
    services::setCommandFailureReporter({});
    services::setCommandCheck({});
    // The list's model lets go of the lookup before the session closes it.
    wordList_->detach();
    session_->close();
}

lessonlists::LessonListsWindow& frmMain::showLessonLists() {
    if (lessonLists_ == nullptr) {
        lessonLists_ = new lessonlists::LessonListsWindow(*session_, this);
        // Printed lists gain their Aksara Jawa column.
        lessonLists_->setScriptWriter([](std::string_view word) { return aksara::toAksara(word); });
    }
    lessonLists_->show();
    lessonLists_->raise();
    return *lessonLists_;
}

void frmMain::showPractise() {
    if (practise_ == nullptr) {
        practise_ = new lessonlists::PractiseWindow(*session_, this);
    } else {
        practise_->restart();
    }
    practise_->show();
    practise_->raise();
}

session::EditHistory& frmMain::editHistory() {
    return session_->history();
}

void frmMain::Form_Load() {
    setWindowTitle(services::ApplicationInfo::applicationTitle());
    OpenConnection();
    searchPane_->attach(*session_);
    checkWriteAccess();
    LoadWordList(QString());
    enableChanges();
    session_->startBackgroundReads();
    // From here on a failure during a command is told and the program goes on.
    services::setCommandCheck([this] { return noticeFileChange(); });
    services::setCommandFailureReporter(
        [this](const std::exception_ptr& failure) { return reportCommandFailure(failure); });
}

bool frmMain::noticeFileChange() {
    writesAtCommandStart_ = session_->writeCount();
    if (!session_->isOpen()) {
        return true;
    }
    switch (session_->fileState()) {
    case session::DictionarySession::FileState::Same:
        fileGoneTold_ = false;
        return true;
    case session::DictionarySession::FileState::Gone:
        // Told once; the list may still be searched, and every write says so again.
        if (fileGoneTold_) {
            return true;
        }
        fileGoneTold_ = true;
        services::showAlert(this, DictionaryFailure::goneMessage(session_->path()));
        return false;
    case session::DictionarySession::FileState::Replaced:
        break;
    }
    fileGoneTold_ = false;
    services::showAlert(this, DictionaryFailure::replacedMessage(session_->path()));
    // The list lets go of the old lookup before the session drops it.
    wordList_->detach();
    try {
        session_->reopen();
        readOnlyNote_->hide();
        checkWriteAccess();
        // Keys of the old file mean other entries now: nothing stays picked; the fields keep
        // what was typed.
        editor_->keyField()->clear();
        enableChanges();
        session_->startBackgroundReads();
        refreshList();
        showStatus(DictionaryFailure::replacedStatus());
    } catch (...) {
        // The old file stays open, read-only; the new one is told like a file that failed at
        // the start.
        refreshList();
        session_->markUnusable(std::current_exception());
    }
    return false;
}

bool frmMain::reportCommandFailure(const std::exception_ptr& failure) {
    const DictionaryFailure told(failure, session_->path());
    if (told.makesReadOnly()) {
        session_->markUnusable(failure);
        return false;
    }
    // A read that met a lock may be tried again, as long as the command wrote nothing yet.
    return told.show(this, session_->writeCount() == writesAtCommandStart_);
}

void frmMain::showWaitingForLock(bool waiting) {
    if (waiting) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        showStatus(DictionaryFailure::waitingStatus());
        // Painted before the wait blocks the window.
        ui_->StatusBar1->repaint();
    } else {
        QApplication::restoreOverrideCursor();
        ui_->StatusBar1->clearMessage();
    }
}

bool frmMain::dictionaryFullyRead() const {
    return session_->fullyRead();
}

void frmMain::enableChanges() {
    const bool known = session_->verdictKnown();
    for (QAction* action : {ui_->mnuUpdate, ui_->mnuImport}) {
        action->setEnabled(known);
        action->setStatusTip(known ? QString() : checkingTip());
    }
    for (QAbstractButton* button : {editor_->saveButton(), editor_->deleteButton()}) {
        button->setEnabled(known);
        button->setStatusTip(known ? QString() : checkingTip());
    }
    editHistory().setBlocked(!known);
}

bool frmMain::dictionaryIsSound() {
    if (session_->fileState() != session::DictionarySession::FileState::Same) {
        // The connection reaches a file that is no longer the dictionary.
        services::showAlert(this, DictionaryFailure::goneMessage(session_->path()));
        return false;
    }
    const std::exception_ptr failure = session_->waitForVerdict();
    if (failure) {
        reportDamage(failure);
    }
    return failure == nullptr;
}

void frmMain::reportDamage(const std::exception_ptr& failure) {
    const DictionaryFailure found(failure, session_->path());
    const bool shapeChanged = found.kind() == DictionaryFailure::Kind::ShapeChanged;
    showNote([shapeChanged] {
        return std::pair(shapeChanged ? DictionaryFailure::shapeChangedNote() : damagedNote(),
                         QString());
    });
    bool restoreWanted = false;
    try {
        std::rethrow_exception(failure);
    } catch (const std::system_error& error) {
        restoreWanted =
            shapeChanged ? found.show(this) : showStartupFailure(error, session_->path());
    } catch (...) {
        restoreWanted = found.show(this);
    }
    if (restoreWanted) {
        mnuRestore_Click();
    }
}

QString frmMain::dictionaryPath() {
    return services::DataLocations::dictionaryPath();
}

void frmMain::checkWriteAccess() {
    try {
        session_->connection().checkWritable();
    } catch (const store::DatabaseError& error) {
        const std::optional<store::WriteRefusal> refusal = store::writeRefusal(error);
        if (!refusal) {
            throw;
        }
        // The dictionary is there to be read; each change will say why it cannot be made.
        showNote([why = *refusal] { return std::pair(readOnlyNote(), writeRefusalReason(why)); });
    }
}

void frmMain::OpenConnection() {
    const QString path = dictionaryPath();
    OldFormatOffer::offerConversion(this, path);
    session_->open(path);
}

void frmMain::LoadWordList(const QString& filter) {
    const QByteArray filterText = filter.toUtf8();
    const lookup::Scope scope =
        ui_->mnuSearchAll->isChecked() ? lookup::Scope::allLevels : lookup::Scope::ngoko;
    const lookup::Order order =
        ui_->mnuBestFirst->isChecked() ? lookup::Order::bestFirst : lookup::Order::list;
    lookup::DictionaryLookup& lookup = session_->lookup();
    wordList_->refill(lookup, [&] { session_->search(view(filterText), scope, order); });
    showListOutcome(filter);
    if (!pendingNote_.isEmpty()) {
        showStatus(std::exchange(pendingNote_, QString()));
    }
}

void frmMain::showListOutcome(const QString& filter) {
    const QByteArray filterText = filter.toUtf8();
    lookup::DictionaryLookup& lookup = session_->lookup();
    // The rows the list shows now: a delete takes its row out without a new search.
    showStatus(listStatusText(static_cast<std::size_t>(wordList_->rowCount()), !filter.isEmpty(),
                              lookup.foundIn()));
    // Nothing anywhere: the nearest words are offered under the list, the nearest named first.
    QStringList nearest;
    if (lookup.rows().empty() && !filter.isEmpty()) {
        for (const lookup::Suggestion& suggestion : lookup.suggestions(view(filterText))) {
            const std::string_view word = lookup.index().text(suggestion.row, lookup::Level::ngoko);
            nearest << QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
        }
    }
    searchPane_->showSuggestions(nearest);
    if (!nearest.isEmpty()) {
        showStatus(didYouMeanMessage(nearest.first()));
    }
}

void frmMain::showNote(std::function<std::pair<QString, QString>()> note) {
    note_ = std::move(note);
    sayNote();
    readOnlyNote_->show();
}

void frmMain::sayNote() {
    const auto [text, tip] = note_();
    readOnlyNote_->setText(text);
    readOnlyNote_->setToolTip(tip);
}

void frmMain::chooseLanguage(const QString& code) {
    ProgramSettings::setLanguage(code);
    translations::useLanguage(code);
    // The windows are told by posted events; they are all said anew before the menu closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    markChosenLanguage();
}

void frmMain::markChosenLanguage() {
    const QString chosen = ProgramSettings::language();
    const auto choices = languageChoices(*ui_);
    // The desktop's language stands for every setting the menu does not name.
    const bool named = std::any_of(choices.begin(), choices.end(), [&chosen](const auto& choice) {
        return *choice.second != '\0' && chosen == QLatin1String(choice.second);
    });
    for (const auto& [action, code] : choices) {
        action->setChecked(*code == '\0' ? !named : chosen == QLatin1String(code));
    }
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        services::runGuarded([this] { retranslate(); });
    }
    QMainWindow::changeEvent(event);
}

void frmMain::retranslate() {
    ui_->retranslateUi(this);
    editHistory().renameActions(ui_->mnuUndo->text(), ui_->mnuRedo->text());
    if (note_) {
        sayNote();
    }
    if (!session_->isOpen()) {
        return;
    }
    enableChanges();
    showListOutcome(searchPane_->searchBox()->text());
}

void frmMain::txtSearch_Change() {
    LoadWordList(searchPane_->searchBox()->text());
}

void frmMain::txtSearch_Enter() {
    const int rows = wordList_->rowCount();
    if (rows == 0) {
        return;
    }
    const QString text = searchPane_->searchBox()->text();
    int picked = 1;
    for (int row = 0; row < rows; ++row) {
        if (searchPane_->wordAt(row).compare(text, Qt::CaseInsensitive) == 0) {
            picked = row + 1;
            break;
        }
    }
    searchPane_->list()->setFocus();
    searchPane_->list()->pickRow(picked);
}

void frmMain::txtSearch_Down() {
    if (wordList_->rowCount() == 0) {
        return;
    }
    searchPane_->list()->setFocus();
    searchPane_->list()->pickRow(1);
}

void frmMain::lstView_ItemClick(int rowNumber) {
    if (selectingQuietly_ || rowNumber < 1 || rowNumber > wordList_->rowCount()) {
        return;
    }
    const qint64 id = wordList_->index(rowNumber - 1, 0).data(WordListModel::KeyRole).toLongLong();
    // Also the row the fields show: a pick fills the fields anew.
    if (!settleUnsavedEdits()) {
        // The row the fields show stays the selected one.
        selectQuietly(session_->pickedId() ? wordList_->rowOfKey(*session_->pickedId()) : -1);
        return;
    }
    // A save may have filled the list anew: the row is found again by its key.
    const int position = wordList_->rowOfKey(id);
    if (position < 0) {
        return;
    }
    const QModelIndex row = wordList_->index(position, 0);
    const QString word = row.data(WordListModel::WordRole).toString();
    // The entry as stored now, untrimmed, and what the fields showed of it: Update compares the
    // one and writes only the values whose field differs from the other.
    const std::optional<store::EntryForms> entry = session_->pick(id);
    if (!entry) {
        // Deleted here (the row is struck through already) or by another program.
        const bool deletedHere = wordList_->isGone(id);
        pickNothing();
        wordList_->markGone(id);
        showStatus(entryGoneMessage(word, deletedHere));
        return;
    }
    editor_->showForms(word, row.data(WordListModel::KramaMadyaRole).toString(),
                       row.data(WordListModel::KramaInggilRole).toString());
    details_->showDetails(entry->details);
    // The hidden key field mirrors the session's pick.
    editor_->keyField()->setText(QString::number(id));
    shown_->remember();
    // A save on the way may have selected its own row.
    selectQuietly(position);
}

void frmMain::cmdNew_Click() {
    if (settleUnsavedEdits()) {
        pickNothing();
    }
}

void frmMain::cmdSave_Click() {
    saveEntry();
}

bool frmMain::saveEntry() {
    if (!editor_->checkFilled() || !dictionaryIsSound()) {
        return false;
    }
    const store::EntryForms typed = shown_->typed();
    const QString word = QString::fromStdString(typed.word);
    const std::optional<qint64> picked =
        shown_->picked() && session_->pickedEntry() ? session_->pickedId() : std::nullopt;
    if (picked) {
        if (!shown_->edited()) {
            return reportAlreadyThere(*picked, word);
        }
        const std::optional<std::int64_t> same = session_->findSameForms(typed);
        if (same && *same != *picked) {
            return reportAlreadyThere(*same, word);
        }
        switch (askHowToSave(this, QString::fromStdString(session_->pickedEntry()->word))) {
        case SaveChoice::Cancel:
            return false;
        case SaveChoice::Replace:
            return replacePicked();
        case SaveChoice::AddAsNew:
            if (same) {
                return reportAlreadyThere(*same, word);
            }
            break;
        }
    }
    const std::optional<std::int64_t> id = session_->add(typed, saveCommandText(word));
    if (!id) {
        return false;
    }
    pickNothing();
    showEntryInList(*id);
    // Save adds even a word that is there already with other forms: say so.
    showStatus(savedMessage(word, session_->table().countWord(typed.word)));
    return true;
}

bool frmMain::reportAlreadyThere(qint64 id, const QString& word) {
    showEntryInList(id);
    showStatus(alreadyThereMessage(word));
    return true;
}

void frmMain::cmdDelete_Click() {
    const std::optional<qint64> id = pickedId();
    if (!id || !dictionaryIsSound()) {
        return;
    }
    // Deleted only while the entry holds what was picked, byte for byte (another program may have
    // changed it since). The list keeps the deleted entry's row, struck through, until it is next
    // rebuilt.
    const std::optional<store::EntryForms> picked = session_->pickedEntry();
    const QString word = QString::fromStdString(picked ? picked->word : std::string());
    std::optional<store::EntryForms> current;
    const auto result = picked && session_->pickedId() == id
                            ? session_->remove(*id, *picked, &deleteCommandText, &current)
                            : session::DictionarySession::ChangeResult::Gone;
    switch (result) {
    case session::DictionarySession::ChangeResult::Refused:
        return;
    case session::DictionarySession::ChangeResult::ChangedMeanwhile:
        services::showAlert(this, updatedElsewhereMessage(*current));
        return;
    case session::DictionarySession::ChangeResult::Gone:
    case session::DictionarySession::ChangeResult::Done:
        break;
    }
    pickNothing();
    wordList_->markGone(*id);
    showStatus(result == session::DictionarySession::ChangeResult::Done
                   ? deletedMessage(word)
                   : entryGoneMessage(word, false));
}

void frmMain::deleteCurrentRow() {
    const QModelIndex current = searchPane_->list()->currentIndex();
    if (current.isValid()) {
        const qint64 id = current.data(WordListModel::KeyRole).toLongLong();
        if (!shown_->picked() || session_->pickedId() != id) {
            lstView_ItemClick(current.row() + 1);
            if (!shown_->picked() || session_->pickedId() != id) {
                return;
            }
        }
    }
    cmdDelete_Click();
}

void frmMain::UpdateEntry() {
    replacePicked();
}

bool frmMain::replacePicked() {
    const std::optional<qint64> id = pickedId();
    if (!id || !editor_->checkFilled() || !dictionaryIsSound()) {
        return false;
    }
    const std::optional<store::EntryForms> picked = session_->pickedEntry();
    if (!picked || session_->pickedId() != id) {
        services::showAlert(this, wordGoneMessage());
        return false;
    }
    // Only the values edited since the entry was picked are written; the others keep their
    // bytes.
    const store::EntryForms replacement = shown_->replacementFor(*picked);
    const QString word = QString::fromStdString(replacement.word);
    std::optional<store::EntryForms> current;
    switch (session_->update(*id, *picked, replacement, updateCommandText(word), &current)) {
    case session::DictionarySession::ChangeResult::Refused:
        return false;
    case session::DictionarySession::ChangeResult::Gone:
        services::showAlert(this, wordGoneMessage());
        return false;
    case session::DictionarySession::ChangeResult::ChangedMeanwhile:
        services::showAlert(this, updatedElsewhereMessage(*current));
        return false;
    case session::DictionarySession::ChangeResult::Done:
        break;
    }
    pickNothing();
    showEntryInList(*id);
    showStatus(updatedMessage(word));
    return true;
}

bool frmMain::settleUnsavedEdits() {
    if (!shown_->edited()) {
        return true;
    }
    const QString word = shown_->picked() && session_->pickedEntry()
                             ? QString::fromStdString(session_->pickedEntry()->word)
                             : QString();
    switch (askAboutUnsavedEdits(this, word)) {
    case UnsavedEditsAnswer::Save:
        return saveEntry();
    case UnsavedEditsAnswer::Discard:
        pickNothing();
        return true;
    case UnsavedEditsAnswer::Cancel:
        break;
    }
    return false;
}

void frmMain::pickNothing() {
    editor_->clear();
    details_->clear();
    shown_->forget();
    session_->clearPick();
}

void frmMain::showEntryInList(qint64 id) {
    refreshList();
    int row = wordList_->rowOfKey(id);
    QLineEdit* const searchBox = searchPane_->searchBox();
    if (row < 0 && !searchBox->text().isEmpty()) {
        // The search box asks for rows without the entry: it is emptied, so the list holds all.
        searchBox->clear();
        row = wordList_->rowOfKey(id);
    }
    selectQuietly(row);
}

void frmMain::selectQuietly(int row) {
    const QScopedValueRollback quiet(selectingQuietly_, true);
    reportlist::ReportListView* const list = searchPane_->list();
    if (row < 0) {
        list->clearSelection();
        return;
    }
    const QModelIndex index = wordList_->index(row, 0);
    list->setCurrentIndex(index);
    list->scrollTo(index);
}

void frmMain::focusSearchBox() {
    QLineEdit* const searchBox = searchPane_->searchBox();
    searchBox->setFocus(Qt::ShortcutFocusReason);
    searchBox->selectAll();
}

void frmMain::mnuDetails_Click() {
    ProgramSettings::setShowEntryDetails(ui_->mnuDetails->isChecked());
    showDetailsPanel(ui_->mnuDetails->isChecked());
}

void frmMain::showDetailsPanel(bool shown) {
    // The zoom sizes the window around the face and, when shown, the panel below it.
    zoom_->showLowerPanel(shown);
}

void frmMain::mnuUndo_Click() {
    lastChanged_.reset();
    if (const std::optional<session::EditHistory::Step> step = editHistory().undo()) {
        reportStep(undoneMessage(step->text), step->outcome, step->text);
    }
}

void frmMain::mnuRedo_Click() {
    lastChanged_.reset();
    if (const std::optional<session::EditHistory::Step> step = editHistory().redo()) {
        reportStep(redoneMessage(step->text), step->outcome, step->text);
    }
}

void frmMain::reportStep(const QString& doneMessage, session::EditOutcome outcome,
                         const QString& commandText) {
    switch (outcome) {
    case session::EditOutcome::Done:
        if (lastChanged_ && session_->table().find(*lastChanged_)) {
            showEntryInList(*lastChanged_);
        } else {
            refreshList();
        }
        showStatus(doneMessage);
        break;
    case session::EditOutcome::ChangedMeanwhile:
        services::showAlert(this, changedMeanwhileMessage(commandText));
        break;
    case session::EditOutcome::Refused:
        // The Alert has told why already.
        break;
    }
}

void frmMain::refreshList() {
    LoadWordList(searchPane_->searchBox()->text());
}

void frmMain::showStatus(const QString& message) {
    ui_->StatusBar1->showMessage(message);
}

void frmMain::mnuContents_Click() {
    about::openHelpDocument();
}

void frmMain::showHelpForFocus() {
    // The page on the part of the program that has the keyboard, in this window or in one of
    // the windows it owns (which pass F1 on to it).
    const QWidget* active = QApplication::activeWindow();
    const QWidget* focused = QApplication::focusWidget();
    about::openHelpDocument(
        about::helpTopicAt(focused != nullptr && focused->window() == active ? focused : active));
}

void frmMain::mnuRestore_Click() {
    // The background readers let go of the file first; a damaged file may be restored over.
    session_->stopBackgroundReads();
    if (!restoreDictionary(this, *session_)) {
        return;
    }
    // A damaged file is replaced now: the note says again only whether it can be written.
    readOnlyNote_->hide();
    checkWriteAccess();
    // Keys of the old content mean other entries now: nothing stays picked.
    editor_->keyField()->clear();
    pickNothing();
    session_->contentReplaced();
    enableChanges();
    refreshList();
    showStatus(restoredMessage());
}

void frmMain::mnuOpenFolder_Click() {
    // The folder of the dictionary in use, wherever it was found.
    showDictionaryFolder(this, QFileInfo(session_->path()).absolutePath());
}

void frmMain::mnuImport_Click() {
    if (!dictionaryIsSound()) {
        return;
    }
    store::DictionaryTable table = session_->table();
    WordListImport import(this, ui_->StatusBar1);
    const std::vector<std::int64_t> keys = import.run(table);
    if (keys.empty() && import.filled().empty()) {
        return;
    }
    // The lookup reads the file again, and undo takes the whole import back in one step; the
    // list shows what the search box asks for.
    std::vector<session::KeyedForms> filled;
    for (const wordlists::DetailFill& fill : import.filled()) {
        filled.push_back({fill.id, fill.after, fill.before});
    }
    session_->recordImport(keys, std::move(filled), tr("Import %1").arg(countedWords(keys.size())));
    refreshList();
    // When the search box's rows hold none of the new words, it is emptied so they can be seen.
    const std::unordered_set<std::int64_t> added(keys.begin(), keys.end());
    bool addedListed = added.empty();
    for (int row = 0; row < wordList_->rowCount() && !addedListed; ++row) {
        addedListed = added.contains(searchPane_->keyAt(row));
    }
    if (!addedListed) {
        searchPane_->searchBox()->clear();
    }
    import.showOutcome();
}

void frmMain::mnuExport_Click() {
    // Exactly the rows the list shows, in its order.
    std::vector<std::int64_t> keys;
    const lookup::DictionaryLookup& lookup = session_->lookup();
    for (const std::uint32_t row : lookup.rows()) {
        keys.push_back(lookup.index().key(row));
    }
    WordListExport(this, ui_->StatusBar1)
        .run(session_->table(), keys, searchPane_->searchBox()->text());
}

void frmMain::mnuSearchAll_Click() {
    ProgramSettings::setSearchAllLevels(ui_->mnuSearchAll->isChecked());
    if (session_->isOpen()) {
        refreshList();
    }
}

void frmMain::mnuExit_Click() {
    if (settleUnsavedEdits()) {
        services::endProgram(EXIT_SUCCESS);
    }
}

void frmMain::mnuAbout_Click() {
    if (about_ == nullptr) {
        // Its own top-level window, so the program runs on while it is open, even without
        // the main window; it first appears over the middle of the main window.
        about_ = new frmAbout();
        about_->move(geometry().center() - about_->rect().center());
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

std::optional<qint64> frmMain::pickedId() {
    // After New, or once the pick was saved, updated or deleted, the fields show no entry: the
    // hidden key may still hold the last one, but no command acts on it.
    const std::optional<qint64> id = shown_->picked() ? session_->pickedId() : std::nullopt;
    if (!id) {
        services::showAlert(this, pickWordFirstMessage());
    }
    return id;
}

void frmMain::closeEvent(QCloseEvent* event) {
    bool settled = true;
    services::runGuarded([&] { settled = settleUnsavedEdits(); });
    if (!settled) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        const QScopedValueRollback tipShown(showingTip_, !tip.isEmpty());
        ui_->StatusBar1->showMessage(tip.isEmpty() ? lastStatus_ : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void frmMain::mousePressEvent(QMouseEvent* event) {
    // Without a title bar, the window is moved by dragging its background or its panels. The
    // window manager does it where it can; elsewhere the window follows the mouse itself.
    if (event->button() != Qt::LeftButton) {
        QMainWindow::mousePressEvent(event);
        return;
    }
    event->accept();
    const bool movedBySystem = windowHandle() != nullptr && windowHandle()->startSystemMove();
    dragOffset_ =
        movedBySystem ? std::nullopt : std::optional(event->globalPosition().toPoint() - pos());
}

void frmMain::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *dragOffset_);
        event->accept();
        return;
    }
    QMainWindow::mouseMoveEvent(event);
}

void frmMain::mouseReleaseEvent(QMouseEvent* event) {
    dragOffset_.reset();
    QMainWindow::mouseReleaseEvent(event);
}
