#include "lessonlists/LessonListsWindow.h"

#include "lessonlists/ListChange.h"
#include "lessonlists/ListTransfer.h"
#include "lessonlists/ListWordsModel.h"
#include "lessonlists/NamedWidget.h"
#include "session/DictionarySession.h"
#include "session/EditHistory.h"
#include "store/LessonLists.h"
#include "wordlists/WordListError.h"
#include "wordlists/WordListReader.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <sstream>

namespace lessonlists {

namespace {

// The sheets a list prints as, in the order of the choice.
constexpr std::array<listprint::SheetColumn, 4> worksheetColumns = {
    listprint::SheetColumn::Ngoko, listprint::SheetColumn::KramaMadya,
    listprint::SheetColumn::KramaInggil, listprint::SheetColumn::Meaning};

QString quoted(const std::string& name) {
    return QString::fromStdString(name);
}

} // namespace

LessonListsWindow::LessonListsWindow(session::DictionarySession& session, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , session_(session)
    , lists_(new QListWidget(this))
    , name_(new QLineEdit(this))
    , wordsView_(new QListView(this))
    , words_(new ListWordsModel(this))
    , sheetKind_(new QComboBox(this))
    , status_(new QLabel(this))
    , addAction_(new QAction(this)) {
    setObjectName(QStringLiteral("frmLessonLists"));
    lists_->setObjectName(QStringLiteral("lstLists"));
    name_->setObjectName(QStringLiteral("txtListName"));
    name_->setMaxLength(255);
    wordsView_->setObjectName(QStringLiteral("lstListWords"));
    wordsView_->setModel(words_);
    wordsView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    wordsView_->setDragEnabled(true);
    wordsView_->setAcceptDrops(true);
    wordsView_->setDropIndicatorShown(true);
    wordsView_->setDragDropMode(QAbstractItemView::DragDrop);
    wordsView_->setDefaultDropAction(Qt::MoveAction);
    sheetKind_->setObjectName(QStringLiteral("cboSheet"));
    sheetKind_->addItem(QString());
    for (const listprint::SheetColumn column : worksheetColumns) {
        sheetKind_->addItem(QString(), static_cast<int>(column));
    }
    status_->setObjectName(QStringLiteral("lblListStatus"));
    status_->setWordWrap(true);
    addAction_->setObjectName(QStringLiteral("actAddToList"));
    addAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(addAction_);

    QPushButton* newButton = namedWidget<QPushButton>("cmdNewList", this);
    QPushButton* renameButton = namedWidget<QPushButton>("cmdRenameList", this);
    QPushButton* deleteButton = namedWidget<QPushButton>("cmdDeleteList", this);
    QPushButton* addButton = namedWidget<QPushButton>("cmdAddToList", this);
    QPushButton* removeButton = namedWidget<QPushButton>("cmdRemoveFromList", this);
    QPushButton* exportButton = namedWidget<QPushButton>("cmdExportList", this);
    QPushButton* importButton = namedWidget<QPushButton>("cmdImportList", this);
    QPushButton* printButton = namedWidget<QPushButton>("cmdPrintList", this);
    QPushButton* pdfButton = namedWidget<QPushButton>("cmdListPdf", this);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(newButton);
    listButtons->addWidget(renameButton);
    listButtons->addWidget(deleteButton);
    auto* wordButtons = new QHBoxLayout;
    wordButtons->addWidget(addButton);
    wordButtons->addWidget(removeButton);
    wordButtons->addStretch();
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(exportButton);
    fileButtons->addWidget(importButton);
    fileButtons->addStretch();
    fileButtons->addWidget(sheetKind_);
    fileButtons->addWidget(printButton);
    fileButtons->addWidget(pdfButton);

    auto* grid = new QGridLayout;
    grid->addWidget(namedWidget<QLabel>("lblLists", this), 0, 0);
    grid->addWidget(namedWidget<QLabel>("lblListWords", this), 0, 1);
    grid->addWidget(lists_, 1, 0);
    grid->addWidget(wordsView_, 1, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(name_);
    left->addLayout(listButtons);
    grid->addLayout(left, 2, 0);
    grid->addLayout(wordButtons, 2, 1);
    grid->setColumnStretch(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(fileButtons);
    layout->addWidget(status_);
    retranslate();
    resize(720, 460);

    connect(newButton, &QPushButton::clicked, this, &LessonListsWindow::newList);
    connect(renameButton, &QPushButton::clicked, this, &LessonListsWindow::renameList);
    connect(deleteButton, &QPushButton::clicked, this, &LessonListsWindow::deleteList);
    connect(addButton, &QPushButton::clicked, this, &LessonListsWindow::addPicked);
    connect(addAction_, &QAction::triggered, this, &LessonListsWindow::addPicked);
    connect(removeButton, &QPushButton::clicked, this, &LessonListsWindow::removeWords);
    connect(exportButton, &QPushButton::clicked, this, &LessonListsWindow::exportList);
    connect(importButton, &QPushButton::clicked, this, &LessonListsWindow::importList);
    connect(printButton, &QPushButton::clicked, this, &LessonListsWindow::printChosen);
    connect(pdfButton, &QPushButton::clicked, this, &LessonListsWindow::savePdf);
    connect(lists_, &QListWidget::currentRowChanged, this, [this] {
        if (!refreshing_) {
            showWords();
        }
    });
    words_->setMoveHandler(
        [this](std::vector<int> rows, int before) { moveWords(std::move(rows), before); });
    // Undo and redo, of a list's change or an entry's, may change what the lists hold.
    connect(&session_.history().stack(), &QUndoStack::indexChanged, this,
            &LessonListsWindow::refresh);
    connect(&session_, &session::DictionarySession::entryChanged, this,
            &LessonListsWindow::refresh);
    connect(&session_, &session::DictionarySession::entriesReplaced, this,
            &LessonListsWindow::refresh);
    refresh();
}

LessonListsWindow::~LessonListsWindow() = default;

void LessonListsWindow::retranslate() {
    setWindowTitle(tr("Lesson lists"));
    name_->setPlaceholderText(tr("Name of the list"));
    addAction_->setText(tr("&Add picked word"));
    addAction_->setShortcut(QKeySequence(tr("Ctrl+D")));
    const std::pair<const char*, QString> buttons[] = {{"cmdNewList", tr("&New list")},
                                                       {"cmdRenameList", tr("&Rename")},
                                                       {"cmdDeleteList", tr("&Delete list")},
                                                       {"cmdAddToList", tr("&Add picked word")},
                                                       {"cmdRemoveFromList", tr("Re&move word")},
                                                       {"cmdExportList", tr("&Export…")},
                                                       {"cmdImportList", tr("&Import…")},
                                                       {"cmdPrintList", tr("&Print…")},
                                                       {"cmdListPdf", tr("PD&F…")}};
    for (const auto& [name, text] : buttons) {
        findChild<QPushButton*>(QString::fromLatin1(name))->setText(text);
    }
    findChild<QLabel*>(QStringLiteral("lblLists"))->setText(tr("Lists"));
    findChild<QLabel*>(QStringLiteral("lblListWords"))->setText(tr("Words (drag to reorder)"));
    sheetKind_->setItemText(0, tr("Table of every form"));
    for (std::size_t i = 0; i < worksheetColumns.size(); ++i) {
        sheetKind_->setItemText(static_cast<int>(i + 1),
                                tr("Worksheet: %1 left empty")
                                    .arg(listprint::ListSheet::columnTitle(worksheetColumns[i])));
    }
}

void LessonListsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refresh();
    }
    QWidget::changeEvent(event);
}

void LessonListsWindow::setScriptWriter(std::function<std::string(std::string_view)> toAksara) {
    toAksara_ = std::move(toAksara);
}

std::optional<std::int64_t> LessonListsWindow::chosenList() const {
    const QListWidgetItem* item = lists_->currentItem();
    if (item == nullptr) {
        return std::nullopt;
    }
    return item->data(Qt::UserRole).toLongLong();
}

void LessonListsWindow::chooseList(std::int64_t id) {
    for (int row = 0; row < lists_->count(); ++row) {
        if (lists_->item(row)->data(Qt::UserRole).toLongLong() == id) {
            lists_->setCurrentRow(row);
            return;
        }
    }
}

std::optional<store::LessonList> LessonListsWindow::currentList() const {
    const std::optional<std::int64_t> id = chosenList();
    if (!id) {
        return std::nullopt;
    }
    return store::LessonLists(session_.connection()).find(*id);
}

void LessonListsWindow::refresh() {
    if (!session_.isOpen()) {
        return;
    }
    const std::optional<std::int64_t> chosen = chosenList();
    refreshing_ = true;
    lists_->clear();
    for (const store::ListSummary& list : store::LessonLists(session_.connection()).all()) {
        auto* item = new QListWidgetItem(
            tr("%1 (%2)").arg(QString::fromStdString(list.name)).arg(list.size), lists_);
        item->setData(Qt::UserRole, qint64(list.id));
    }
    refreshing_ = false;
    if (chosen) {
        chooseList(*chosen);
    }
    showWords();
}

void LessonListsWindow::showWords() {
    const std::optional<std::int64_t> id = chosenList();
    words_->setWords(id ? store::LessonLists(session_.connection()).words(*id)
                        : std::vector<store::ListWord>{});
    if (const std::optional<store::LessonList> list = currentList()) {
        name_->setText(QString::fromStdString(list->name));
    }
}

void LessonListsWindow::tell(const QString& text) {
    status_->setText(text);
}

std::optional<std::string> LessonListsWindow::typedName(std::optional<std::int64_t> renamed) {
    const QString name = name_->text().simplified();
    if (name.isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Type a name for the list first."));
        return std::nullopt;
    }
    const std::optional<store::LessonList> same =
        store::LessonLists(session_.connection()).findNamed(name.toStdString());
    if (same && same->id != renamed) {
        QMessageBox::information(this, windowTitle(),
                                 tr("There is a list named \"%1\" already.").arg(name));
        return std::nullopt;
    }
    return name.toStdString();
}

void LessonListsWindow::report(session::EditOutcome outcome) {
    // A refused write has been explained already, unless the file was found damaged.
    if (outcome == session::EditOutcome::Refused && session_.isDamaged()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The dictionary file is damaged, so its lists cannot be changed. "
                                "Restore it from a backup (File > Restore...)."));
    }
    if (outcome == session::EditOutcome::ChangedMeanwhile) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The list was changed by another program meanwhile. It is shown "
                                "as it is now; nothing was changed."));
    }
    refresh();
}

bool LessonListsWindow::change(const QString& text, const std::optional<store::LessonList>& before,
                               const std::optional<store::LessonList>& after) {
    const std::int64_t id = before ? before->id : after->id;
    const session::EditOutcome outcome = ListChange::make(session_, text, id, before, after);
    report(outcome);
    return outcome == session::EditOutcome::Done;
}

void LessonListsWindow::newList() {
    const std::optional<std::string> name = typedName(std::nullopt);
    if (!name) {
        return;
    }
    std::int64_t id = 0;
    const session::EditOutcome outcome =
        ListChange::make(session_, tr("New list '%1'").arg(quoted(*name)), 0, std::nullopt,
                         store::LessonList{0, *name, {}}, &id);
    report(outcome);
    if (outcome == session::EditOutcome::Done) {
        chooseList(id);
        tell(tr("List \"%1\" made. Pick words in the main window and add them with Ctrl+D.")
                 .arg(quoted(*name)));
    }
}

void LessonListsWindow::renameList() {
    const std::optional<store::LessonList> before = currentList();
    if (!before) {
        tell(tr("Choose a list to rename."));
        return;
    }
    const std::optional<std::string> name = typedName(before->id);
    if (!name || *name == before->name) {
        return;
    }
    store::LessonList after = *before;
    after.name = *name;
    change(tr("Rename list '%1'").arg(quoted(before->name)), before, after);
}

void LessonListsWindow::deleteList() {
    const std::optional<store::LessonList> before = currentList();
    if (!before) {
        tell(tr("Choose a list to delete."));
        return;
    }
    if (change(tr("Delete list '%1'").arg(quoted(before->name)), before, std::nullopt)) {
        name_->clear();
        tell(tr("List \"%1\" deleted; Undo brings it back.").arg(quoted(before->name)));
    }
}

void LessonListsWindow::addPicked() {
    const std::optional<store::LessonList> before = currentList();
    if (!before) {
        QMessageBox::information(this, windowTitle(), tr("Choose or make a list first."));
        return;
    }
    const std::optional<std::int64_t> picked = session_.pickedId();
    if (!picked || !session_.pickedEntry()) {
        QMessageBox::information(this, windowTitle(), tr("Pick a word in the main window first."));
        return;
    }
    const QString word = QString::fromStdString(session_.pickedEntry()->word);
    if (std::find(before->entries.begin(), before->entries.end(), *picked) !=
        before->entries.end()) {
        tell(tr("\"%1\" is in the list already.").arg(word));
        return;
    }
    store::LessonList after = *before;
    after.entries.push_back(*picked);
    if (change(tr("Add '%1' to list '%2'").arg(word, quoted(before->name)), before, after)) {
        tell(tr("\"%1\" added to \"%2\".").arg(word, quoted(before->name)));
    }
}

void LessonListsWindow::removeWords() {
    const std::optional<store::LessonList> before = currentList();
    const QModelIndexList selected = wordsView_->selectionModel()->selectedRows();
    if (!before || selected.isEmpty()) {
        tell(tr("Choose the words to take out of the list."));
        return;
    }
    store::LessonList after = *before;
    for (const QModelIndex& index : selected) {
        const qint64 key = index.data(ListWordsModel::KeyRole).toLongLong();
        std::erase(after.entries, key);
    }
    change(tr("Remove words from list '%1'").arg(quoted(before->name)), before, after);
}

void LessonListsWindow::moveWords(std::vector<int> rows, int before) {
    const std::optional<store::LessonList> list = currentList();
    const std::vector<store::ListWord>& shown = words_->words();
    if (!list || list->entries.size() != shown.size()) {
        refresh();
        return;
    }
    std::vector<std::int64_t> moved;
    std::vector<std::int64_t> staying;
    int stayingBefore = 0;
    for (int row = 0; row < static_cast<int>(shown.size()); ++row) {
        const bool isMoved = std::binary_search(rows.begin(), rows.end(), row);
        (isMoved ? moved : staying).push_back(shown[static_cast<std::size_t>(row)].id);
        if (!isMoved && row < before) {
            ++stayingBefore;
        }
    }
    store::LessonList after = *list;
    after.entries = staying;
    after.entries.insert(after.entries.begin() + stayingBefore, moved.begin(), moved.end());
    if (after.entries != list->entries) {
        change(tr("Reorder list '%1'").arg(quoted(list->name)), list, after);
    }
}

void LessonListsWindow::exportList() {
    const std::optional<store::LessonList> list = currentList();
    if (!list) {
        tell(tr("Choose a list to export."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export list"), QString::fromStdString(list->name) + QStringLiteral(".tsv"),
        tr("Word lists (*.tsv *.csv *.txt)"));
    if (path.isEmpty()) {
        return;
    }
    const wordlists::Format format =
        wordlists::formatForFileName(path.toStdString()).value_or(wordlists::Format::Tsv);
    std::ostringstream text;
    writeListWords(store::LessonLists(session_.connection()).words(list->id), text, format);
    QSaveFile file(path);
    const std::string bytes = text.str();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The list could not be written to %1: %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    tell(tr("%n word(s) exported to %1.", nullptr, static_cast<int>(list->entries.size()))
             .arg(QDir::toNativeSeparators(path)));
}

void LessonListsWindow::importList() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Import list"), {},
                                                      tr("Word lists (*.tsv *.csv *.txt)"));
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    wordlists::WordListContents contents;
    try {
        contents = wordlists::readWordList(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            wordlists::formatForFileName(path.toStdString()).value_or(wordlists::Format::Tsv));
    } catch (const wordlists::WordListError& error) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
        return;
    }
    if (contents.rows.empty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("%1 holds no words.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The list is named after the file, and numbered when that name is taken.
    const store::LessonLists lists(session_.connection());
    const QString base = QFileInfo(path).completeBaseName();
    QString name = base;
    for (int n = 2; lists.findNamed(name.toStdString()); ++n) {
        name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    }
    if (session_.waitForVerdict() != nullptr) {
        return;
    }
    ListImport imported;
    if (!session_.writeOther([&] { imported = addListWords(session_.connection(), contents); })) {
        return;
    }
    if (!imported.added.empty()) {
        session_.recordImport(imported.added, {}, tr("Import words for list '%1'").arg(name));
    }
    std::int64_t id = 0;
    const session::EditOutcome outcome =
        ListChange::make(session_, tr("Import list '%1'").arg(name), 0, std::nullopt,
                         store::LessonList{0, name.toStdString(), imported.entries}, &id);
    report(outcome);
    if (outcome == session::EditOutcome::Done) {
        chooseList(id);
        tell(tr("List \"%1\" imported: %2 word(s), %3 of them new to the dictionary, %4 row(s) "
                "rejected.")
                 .arg(name)
                 .arg(imported.entries.size())
                 .arg(imported.added.size())
                 .arg(contents.rejected.size()));
    }
}

std::optional<listprint::ListSheet> LessonListsWindow::sheetOfChosen() const {
    const std::optional<store::LessonList> list = currentList();
    if (!list) {
        return std::nullopt;
    }
    std::vector<listprint::SheetRow> rows;
    for (const store::ListWord& word : store::LessonLists(session_.connection()).words(list->id)) {
        rows.push_back({QString::fromStdString(word.forms.word),
                        QString::fromStdString(word.forms.kramaMadya),
                        QString::fromStdString(word.forms.kramaInggil),
                        QString::fromStdString(word.forms.details.indonesian)});
    }
    listprint::SheetOptions options;
    options.title = QString::fromStdString(list->name);
    options.dictionaryName = QFileInfo(session_.path()).fileName();
    if (sheetKind_->currentIndex() > 0) {
        options.blankColumn =
            static_cast<listprint::SheetColumn>(sheetKind_->currentData().toInt());
    }
    options.toAksara = toAksara_;
    return listprint::ListSheet(std::move(rows), std::move(options));
}

void LessonListsWindow::printChosen() {
    const std::optional<listprint::ListSheet> sheet = sheetOfChosen();
    if (!sheet) {
        QMessageBox::information(this, windowTitle(), tr("Choose a list to print."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet](QPrinter* target) { sheet->print(*target); });
    preview.exec();
}

void LessonListsWindow::savePdf() {
    const std::optional<listprint::ListSheet> sheet = sheetOfChosen();
    const std::optional<store::LessonList> list = currentList();
    if (!sheet || !list) {
        tell(tr("Choose a list to save as PDF."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save list as PDF"), QString::fromStdString(list->name) + QStringLiteral(".pdf"),
        tr("PDF documents (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!sheet->writePdf(path, &error)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The PDF could not be written to %1: %2")
                                 .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    tell(tr("Saved as %1.").arg(QDir::toNativeSeparators(path)));
}

} // namespace lessonlists
