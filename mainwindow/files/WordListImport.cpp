#include "mainwindow/files/WordListImport.h"

#include "mainwindow/CountedWords.h"
#include "store/DatabaseError.h"
#include "store/DictionaryTable.h"
#include "wordlists/RejectionText.h"
#include "wordlists/WordListError.h"
#include "wordlists/WordListReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>

namespace mainwindow {
namespace {

// How many rows of a file read as Windows-1252 the question shows.
constexpr std::size_t shownRows = 5;

// The catalogues' context for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WordListImport)
};
QString title() {
    return Texts::tr("Import a word list");
}
QString nothingAdded() {
    return Texts::tr("Import cancelled; nothing was added.");
}
// How many rejected rows and duplicates the preview lists one by one.
constexpr std::size_t listedRows = 200;

int counted(std::size_t count) {
    return static_cast<int>(count);
}

// "12 rows to add, 3 duplicates to skip, 1 row rejected"; rows with an empty form and entries
// whose details can be filled are named when there are any.
QString summaryOf(const wordlists::ImportPlan& plan) {
    QString text = Texts::tr("%n rows to add", nullptr, counted(plan.toAdd().size()));
    if (const std::size_t empty = plan.withEmptyForm(); empty > 0) {
        text += QLatin1Char(' ') + Texts::tr("(%n with an empty form)", nullptr, counted(empty));
    }
    text += QStringLiteral(", ") +
            Texts::tr("%n duplicates to skip", nullptr, counted(plan.duplicates().size()));
    if (!plan.fills().empty()) {
        text += QLatin1Char(' ') + Texts::tr("(%n bring details their entries lack)", nullptr,
                                             counted(plan.fills().size()));
    }
    return text + QStringLiteral(", ") +
           Texts::tr("%n rows rejected", nullptr, counted(plan.rejected().size()));
}

// One line per row, "line 7: ...", up to the limit, then how many more there are.
template <typename Row, typename Describe>
QString linesOf(const std::vector<Row>& rows, const Describe& describe) {
    QString text;
    for (std::size_t i = 0; i < rows.size() && i < listedRows; ++i) {
        text += Texts::tr("line %1: %2").arg(QString::number(rows[i].line), describe(rows[i])) +
                QLatin1Char('\n');
    }
    if (rows.size() > listedRows) {
        text += Texts::tr("\u2026 and %n more", nullptr, counted(rows.size() - listedRows)) +
                QLatin1Char('\n');
    }
    return text;
}

QString rejectedLines(const wordlists::ImportPlan& plan) {
    return linesOf(plan.rejected(), wordlists::rejectionText);
}

QString duplicateLines(const wordlists::ImportPlan& plan) {
    return linesOf(plan.duplicates(), [](const wordlists::DuplicateRow& row) {
        const QString word = QString::fromStdString(row.entry.word);
        return row.sameAsLine == 0
                   ? Texts::tr("%1 (already in the dictionary)").arg(word)
                   : Texts::tr("%1 (same as line %2)").arg(word, QString::number(row.sameAsLine));
    });
}

// A file named neither .tsv nor .csv is taken for TSV when its first line holds a tab.
wordlists::Format formatOf(const QString& path, const QByteArray& bytes) {
    if (const auto format = wordlists::formatForFileName(path.toStdString())) {
        return *format;
    }
    const auto firstLine = bytes.left(bytes.indexOf('\n'));
    return firstLine.contains('\t') ? wordlists::Format::Tsv : wordlists::Format::Csv;
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

WordListImport::WordListImport(QWidget* parent, QStatusBar* statusBar)
    : parent_(parent)
    , statusBar_(statusBar) {}

std::vector<std::int64_t> WordListImport::run(store::DictionaryTable& dictionary) {
    QFileDialog dialog(parent_, title());
    dialog.setObjectName(QStringLiteral("dlgImport"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {Texts::tr("Word lists (*.tsv *.csv *.txt)"), Texts::tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    const QString fileName = QFileInfo(path).fileName();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(Texts::tr("%1 cannot be read: %2.").arg(fileName, file.errorString()));
        return {};
    }
    const QByteArray bytes = file.readAll();
    filled_.clear();
    std::optional<wordlists::WordListContents> contents = read(bytes, path, fileName);
    if (!contents) {
        return {};
    }
    std::optional<wordlists::ImportPlan> plan;
    {
        const WaitCursor waiting;
        plan.emplace(std::move(*contents), dictionary);
    }
    bool fill = false;
    if (!confirm(*plan, fileName, fill)) {
        tell(nothingAdded());
        return {};
    }

    const int total = static_cast<int>(plan->toAdd().size());
    QProgressDialog progress(Texts::tr("Adding %1 from %2\u2026")
                                 .arg(mainwindow::countedWords(plan->toAdd().size()), fileName),
                             Texts::tr("Cancel"), 0, total, parent_);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowTitle(title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    std::optional<std::vector<std::int64_t>> keys;
    try {
        // Setting the value of a modal progress dialog lets the windows repaint and the
        // Cancel button be pressed.
        keys = plan->addTo(
            dictionary,
            [&progress](std::size_t added) {
                progress.setValue(static_cast<int>(added));
                return !progress.wasCanceled();
            },
            fill ? &filled_ : nullptr);
    } catch (const store::DatabaseError& error) {
        progress.close();
        warn(Texts::tr("The dictionary did not take the words, so nothing was added.\n%1")
                 .arg(QString::fromUtf8(error.what())));
        tell(Texts::tr("Import failed; nothing was added."));
        return {};
    }
    progress.close();
    if (!keys) {
        tell(nothingAdded());
        return {};
    }
    QString outcome =
        Texts::tr("Added %1 from %2.").arg(mainwindow::countedWords(keys->size()), fileName);
    if (!filled_.empty()) {
        outcome += QLatin1Char(' ') + Texts::tr("Filled the empty details of %n entries.", nullptr,
                                                static_cast<int>(filled_.size()));
    }
    tell(outcome);
    return std::move(*keys);
}

std::optional<wordlists::WordListContents>
WordListImport::read(const QByteArray& bytes, const QString& path, const QString& fileName) {
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const wordlists::Format format = formatOf(path, bytes);
    try {
        try {
            const WaitCursor waiting;
            return wordlists::readWordList(text, format);
        } catch (const wordlists::WordListError& error) {
            if (error.cause() != wordlists::WordListError::Cause::NotUtf8) {
                throw;
            }
            // Another encoding is never guessed silently: the user sees the rows first.
            std::optional<wordlists::WordListContents> converted;
            {
                const WaitCursor waiting;
                converted = wordlists::readWordList(text, format, wordlists::Encoding::Windows1252);
            }
            if (!acceptWindows1252(*converted, fileName, QString::fromUtf8(error.what()))) {
                tell(nothingAdded());
                return std::nullopt;
            }
            return converted;
        }
    } catch (const wordlists::WordListError& error) {
        warn(Texts::tr("%1 cannot be imported: %2").arg(fileName, QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

bool WordListImport::acceptWindows1252(const wordlists::WordListContents& converted,
                                       const QString& fileName, const QString& why) {
    QMessageBox box(QMessageBox::Question, title(),
                    Texts::tr("%1 cannot be read as UTF-8: %2").arg(fileName, why),
                    QMessageBox::NoButton, parent_);
    box.setObjectName(QStringLiteral("msgImportEncoding"));
    QString rows;
    for (std::size_t i = 0; i < converted.rows.size() && i < shownRows; ++i) {
        const wordlists::WordEntry& entry = converted.rows[i].entry;
        rows +=
            QStringLiteral("\n%1 \u2013 %2 \u2013 %3")
                .arg(QString::fromStdString(entry.word), QString::fromStdString(entry.kramaMadya),
                     QString::fromStdString(entry.kramaInggil));
    }
    box.setInformativeText(
        Texts::tr("Spreadsheets on Windows often save CSV files in Windows-1252 (Western "
                  "European). Read that way, its first rows are:%1\n\nRead the file as "
                  "Windows-1252?")
            .arg(rows));
    QPushButton* readButton =
        box.addButton(Texts::tr("Read as Windows-1252"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(readButton);
    box.exec();
    return box.clickedButton() == readButton;
}

bool WordListImport::confirm(const wordlists::ImportPlan& plan, const QString& fileName,
                             bool& fill) {
    QMessageBox box(QMessageBox::Question, title(),
                    QStringLiteral("%1: %2.").arg(fileName, summaryOf(plan)), QMessageBox::NoButton,
                    parent_);
    box.setObjectName(QStringLiteral("msgImportPreview"));
    QString details;
    if (!plan.rejected().empty()) {
        details += Texts::tr("Rejected, left out:") + QLatin1Char('\n') + rejectedLines(plan);
    }
    if (!plan.duplicates().empty()) {
        details += (details.isEmpty() ? QString() : QStringLiteral("\n")) +
                   Texts::tr("Already there, skipped:") + QLatin1Char('\n') + duplicateLines(plan);
    }
    box.setDetailedText(details);
    if (plan.toAdd().empty() && plan.fills().empty()) {
        box.setIcon(QMessageBox::Information);
        box.setInformativeText(Texts::tr("There is nothing new to add."));
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return false;
    }
    box.setInformativeText(plan.toAdd().empty()
                               ? Texts::tr("Nothing new to add.")
                               : Texts::tr("Add %1 to the dictionary?")
                                     .arg(mainwindow::countedWords(plan.toAdd().size())));
    // Filling only ever writes details that are empty now, so the offer is on unless refused.
    QCheckBox* fillBox = nullptr;
    if (!plan.fills().empty()) {
        fillBox = new QCheckBox(Texts::tr("Fill the empty details of %n entries already in the "
                                          "dictionary",
                                          nullptr, static_cast<int>(plan.fills().size())));
        fillBox->setObjectName(QStringLiteral("chkFillDetails"));
        fillBox->setChecked(true);
        box.setCheckBox(fillBox);
    }
    QPushButton* importButton = box.addButton(Texts::tr("Import"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(importButton);
    box.exec();
    fill = fillBox != nullptr && fillBox->isChecked();
    return box.clickedButton() == importButton && (!plan.toAdd().empty() || fill);
}

void WordListImport::tell(const QString& outcome) {
    outcome_ = outcome;
    showOutcome();
}

void WordListImport::showOutcome() {
    statusBar_->showMessage(outcome_);
}

void WordListImport::warn(const QString& text) {
    QMessageBox::warning(parent_, title(), text);
}

} // namespace mainwindow
