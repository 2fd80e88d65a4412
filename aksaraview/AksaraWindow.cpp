#include "aksaraview/AksaraWindow.h"

#include "aksara/CodePoints.h"
#include "aksara/SearchKey.h"
#include "aksara/TransliterationError.h"
#include "aksara/Writing.h"

#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace aksaraview {
namespace {

// Sizes for a classroom projector: the forms as large as a heading on a board, the sentences a
// little smaller so they fit.
constexpr int formPointSize = 40;
constexpr int sentencePointSize = 28;
constexpr int latinPointSize = 16;

QFont scriptFont(int pointSize) {
    QFont font(QString::fromLatin1(scriptFontFamily));
    font.setPointSize(pointSize);
    return font;
}

} // namespace

AksaraWindow::AksaraWindow(QWidget* parent, FontCheck fontCheck)
    : QWidget(parent, Qt::Tool)
    , fontInstalled_(fontCheck(QString::fromLatin1(scriptFontFamily))) {
    setObjectName(QStringLiteral("frmAksara"));
    auto* layout = new QVBoxLayout(this);

    fontMissing_ = new QLabel(this);
    fontMissing_->setObjectName(QStringLiteral("lblFontMissing"));
    fontMissing_->setWordWrap(true);
    fontMissing_->setVisible(!fontInstalled_);
    layout->addWidget(fontMissing_);

    nothingShown_ = new QLabel(this);
    nothingShown_->setObjectName(QStringLiteral("lblNothingShown"));
    layout->addWidget(nothingShown_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();
    makeRow(ngoko, QStringLiteral("Ngoko"));
    makeRow(kramaMadya, QStringLiteral("KramaMadya"));
    makeRow(kramaInggil, QStringLiteral("KramaInggil"));
    makeRow(kramaAndhap, QStringLiteral("KramaAndhap"));
    makeRow(example, QStringLiteral("Example"));
    makeRow(exampleKrama, QStringLiteral("ExampleKrama"));
    for (int index = 0; index < rowCount; ++index) {
        const FormRow& row = rows_[std::size_t(index)];
        grid->addWidget(row.name, index, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(row.script, index, 1);
        grid->addWidget(row.latin, index, 2, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(row.copy, index, 3, Qt::AlignVCenter);
    }
    clearEntry();
    retranslate();
    resize(960, 640);
}

void AksaraWindow::retranslate() {
    setWindowTitle(tr("Aksara Jawa"));
    fontMissing_->setText(
        tr("Javanese script needs the font %1, which is not installed. Install the package %2 "
           "(for example: sudo apt install %2) and open this window again.")
            .arg(QString::fromLatin1(scriptFontFamily), QString::fromLatin1(scriptFontPackage)));
    nothingShown_->setText(tr("Pick a word in the list to see it in Javanese script."));
    const std::array<QString, rowCount> names = {tr("Ngoko"),        tr("Krama Madya"),
                                                 tr("Krama Inggil"), tr("Krama Andhap (humble)"),
                                                 tr("Example"),      tr("Example in Krama")};
    for (int index = 0; index < rowCount; ++index) {
        FormRow& row = rows_[std::size_t(index)];
        row.name->setText(names[std::size_t(index)]);
        row.copy->setText(tr("Copy"));
        row.copy->setToolTip(tr("Copy the script of %1").arg(names[std::size_t(index)]));
        if (row.written.isEmpty()) {
            row.script->setText(unwritable());
        }
    }
}

void AksaraWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

QString AksaraWindow::unwritable() {
    return tr("(this form has a letter Javanese script cannot write)");
}

AksaraWindow::~AksaraWindow() = default;

AksaraWindow* AksaraWindow::showFor(QWidget* owner) {
    auto* window = owner->findChild<AksaraWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new AksaraWindow(owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void AksaraWindow::makeRow(RowIndex index, const QString& objectSuffix) {
    FormRow& row = rows_[std::size_t(index)];
    const bool sentence = index == example || index == exampleKrama;
    row.name = new QLabel(this);
    row.name->setObjectName(QStringLiteral("lblName") + objectSuffix);
    QFont nameFont = row.name->font();
    nameFont.setPointSize(latinPointSize);
    nameFont.setBold(true);
    row.name->setFont(nameFont);
    row.script = new QLabel(this);
    row.script->setObjectName(QStringLiteral("lblScript") + objectSuffix);
    row.script->setFont(scriptFont(sentence ? sentencePointSize : formPointSize));
    row.script->setTextFormat(Qt::PlainText);
    row.script->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row.script->setWordWrap(sentence);
    row.latin = new QLabel(this);
    row.latin->setObjectName(QStringLiteral("lblLatin") + objectSuffix);
    row.latin->setTextFormat(Qt::PlainText);
    row.latin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row.latin->setWordWrap(sentence);
    QFont latinFont = row.latin->font();
    latinFont.setPointSize(latinPointSize);
    row.latin->setFont(latinFont);
    row.copy = new QPushButton(this);
    row.copy->setObjectName(QStringLiteral("cmdCopy") + objectSuffix);
    connect(row.copy, &QPushButton::clicked, this, [this, index] {
        QGuiApplication::clipboard()->setText(rows_[std::size_t(index)].written);
    });
}

void AksaraWindow::showForm(RowIndex index, const QString& text) {
    FormRow& row = rows_[std::size_t(index)];
    const QString latin = text.trimmed();
    row.written.clear();
    row.script->setToolTip(QString());
    const std::string form = latin.toStdString();
    if (aksara::containsAksara(form)) {
        // Kept in script already: shown as it is, with its reading beside it.
        row.written = latin;
        row.latin->setText(QString::fromStdString(aksara::searchKeyOfAksara(form)));
    } else {
        row.latin->setText(latin);
        try {
            // A sentence keeps its blanks, so that it can wrap on the screen; a form runs its
            // words together, as the school writes them.
            const bool sentence = index == example || index == exampleKrama;
            row.written =
                QString::fromStdString(aksara::toAksara(form, {.spacesBetweenWords = sentence}));
        } catch (const aksara::TransliterationError& error) {
            row.script->setToolTip(tr("Javanese script cannot write \u201C%1\u201D")
                                       .arg(QString::fromStdString(error.letter())));
        }
    }
    const bool shown = !latin.isEmpty();
    const bool written = !row.written.isEmpty();
    row.script->setText(written ? row.written : unwritable());
    if (!written) {
        row.script->setFont(font());
    } else {
        row.script->setFont(scriptFont(index == example || index == exampleKrama ? sentencePointSize
                                                                                 : formPointSize));
    }
    row.name->setVisible(shown);
    // Without the font the script would be empty boxes: the message above stands for it.
    row.script->setVisible(shown && fontInstalled_);
    row.latin->setVisible(shown);
    row.copy->setVisible(shown);
    row.copy->setEnabled(written);
}

void AksaraWindow::showEntry(const ShownEntry& entry) {
    const std::array<const QString*, rowCount> forms = {&entry.ngoko,       &entry.kramaMadya,
                                                        &entry.kramaInggil, &entry.kramaAndhap,
                                                        &entry.example,     &entry.exampleKrama};
    bool any = false;
    for (int index = 0; index < rowCount; ++index) {
        showForm(RowIndex(index), *forms[std::size_t(index)]);
        any = any || !forms[std::size_t(index)]->trimmed().isEmpty();
    }
    nothingShown_->setVisible(!any);
}

void AksaraWindow::clearEntry() {
    showEntry(ShownEntry{});
}

void AksaraWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace aksaraview
