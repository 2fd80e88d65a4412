#include "sentencehelper/SentenceHelperWindow.h"

#include "sentencehelper/RuleTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace sentencehelper {
namespace {

const char* const sizeKey = "sentenceHelper/size";
const char* const textKey = "sentenceHelper/text";
const QString wordScheme = QStringLiteral("word");

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lorvani"),
                     QStringLiteral("Lorvani"));
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString sourceOf(const sentence::RenderedWord& word) {
    QStringList parts;
    for (const std::string& part : word.source) {
        parts << fromUtf8(part);
    }
    return parts.join(QLatin1Char(' '));
}

// The word a link stands for, or -1.
int wordOfLink(const QString& link) {
    const QUrl url(link);
    if (url.scheme() != wordScheme) {
        return -1;
    }
    bool number = false;
    const int index = url.path().toInt(&number);
    return number ? index : -1;
}

} // namespace

SentenceHelperWindow::SentenceHelperWindow(LexiconSource lexicon, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , lexicon_(std::move(lexicon))
    , ngoko_(new QPlainTextEdit(this))
    , explanation_(new QLabel(this))
    , alternativesMenu_(new QMenu(this))
    , unknownWordMenu_(new QMenu(this)) {
    setObjectName(QStringLiteral("frmSentenceHelper"));
    ngoko_->setObjectName(QStringLiteral("txtNgoko"));
    explanation_->setObjectName(QStringLiteral("lblExplanation"));
    explanation_->setWordWrap(true);
    explanation_->setTextFormat(Qt::RichText);
    explanation_->setMinimumHeight(explanation_->fontMetrics().lineSpacing() * 3);
    alternativesMenu_->setObjectName(QStringLiteral("mnuAlternatives"));
    unknownWordMenu_->setObjectName(QStringLiteral("mnuUnknownWord"));

    auto* layout = new QVBoxLayout(this);
    auto* ngokoLabel = new QLabel(this);
    ngokoLabel->setObjectName(QStringLiteral("lblNgoko"));
    ngokoLabel->setBuddy(ngoko_);
    layout->addWidget(ngokoLabel);
    layout->addWidget(ngoko_, 2);

    const std::array<std::pair<sentence::Level, QString>, levelCount> levels = {{
        {sentence::Level::krama, QStringLiteral("Krama")},
        {sentence::Level::kramaAlus, QStringLiteral("KramaAlus")},
    }};
    for (std::size_t i = 0; i < levelCount; ++i) {
        Output& output = outputs_[i];
        output.level = levels[i].first;
        output.view = new QTextBrowser(this);
        output.view->setObjectName(QStringLiteral("txt") + levels[i].second);
        output.view->setOpenLinks(false);
        output.view->setTextInteractionFlags(Qt::TextBrowserInteraction);
        output.view->viewport()->installEventFilter(this);
        output.view->viewport()->setMouseTracking(true);
        output.copy = new QPushButton(this);
        output.copy->setObjectName(QStringLiteral("cmdCopy") + levels[i].second);

        auto* header = new QHBoxLayout;
        output.title = new QLabel(this);
        output.title->setObjectName(QStringLiteral("lbl") + levels[i].second);
        output.title->setBuddy(output.view);
        header->addWidget(output.title);
        header->addStretch();
        header->addWidget(output.copy);
        layout->addLayout(header);
        layout->addWidget(output.view, 2);

        connect(output.view, &QTextBrowser::anchorClicked, this,
                [this, &output](const QUrl& link) { wordClicked(output, link); });
        connect(output.view, &QTextBrowser::cursorPositionChanged, this,
                [this, &output] { showExplanation(output, wordAtCursor(output)); });
        connect(output.copy, &QPushButton::clicked, this, [&output] {
            QApplication::clipboard()->setText(fromUtf8(output.rendering.text()));
        });
    }
    layout->addWidget(explanation_);

    connect(ngoko_, &QPlainTextEdit::textChanged, this, &SentenceHelperWindow::renderAll);
    retranslate();
    resize(560, 520);
    restoreSettings();
    renderAll();
}

SentenceHelperWindow::~SentenceHelperWindow() {
    saveSettings();
}

void SentenceHelperWindow::retranslate() {
    setWindowTitle(tr("Sentence helper"));
    ngoko_->setPlaceholderText(tr("Type or paste Ngoko here, one or more sentences."));
    findChild<QLabel*>(QStringLiteral("lblNgoko"))->setText(tr("&Ngoko"));
    const std::array<QString, levelCount> titles = {tr("&Krama"), tr("Krama &Alus")};
    for (std::size_t i = 0; i < levelCount; ++i) {
        outputs_[i].title->setText(titles[i]);
        outputs_[i].copy->setText(tr("Copy"));
        outputs_[i].copy->setToolTip(tr("Copy this rendering to the clipboard"));
    }
    // An explanation shown is said again when its word is next pointed at.
    explanation_->clear();
}

void SentenceHelperWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void SentenceHelperWindow::refresh() {
    renderAll();
}

void SentenceHelperWindow::renderAll() {
    for (Output& output : outputs_) {
        render(output);
    }
}

void SentenceHelperWindow::render(Output& output) {
    const sentence::SentenceRenderer renderer(lexicon_());
    output.rendering =
        renderer.render(ngoko_->toPlainText().toStdString(), output.level, output.choices);
    QTextDocument* document = output.view->document();
    document->clear();
    QTextCursor cursor(document);
    const QTextCharFormat plain;
    for (std::size_t i = 0; i < output.rendering.words.size(); ++i) {
        const sentence::RenderedWord& word = output.rendering.words[i];
        cursor.insertText(fromUtf8(word.separator), plain);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(wordScheme + QLatin1Char(':') + QString::number(i));
        if (word.unknown) {
            format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            format.setUnderlineColor(Qt::red);
        } else if (!word.alternatives.empty()) {
            format.setUnderlineStyle(QTextCharFormat::DotLine);
        }
        cursor.insertText(fromUtf8(word.text), format);
    }
    cursor.insertText(fromUtf8(output.rendering.trailing), plain);
}

int SentenceHelperWindow::wordAt(const Output& output, const QPoint& viewportPoint) const {
    return wordOfLink(output.view->anchorAt(viewportPoint));
}

int SentenceHelperWindow::wordAtCursor(const Output& output) const {
    QTextCursor cursor = output.view->textCursor();
    // The character after the cursor, or the one before it at a word's end.
    for (const int position : {cursor.position() + 1, cursor.position()}) {
        if (position < 1 || position >= output.view->document()->characterCount()) {
            continue;
        }
        cursor.setPosition(position);
        const int index = wordOfLink(cursor.charFormat().anchorHref());
        if (index >= 0) {
            return index;
        }
    }
    return -1;
}

QString SentenceHelperWindow::explanationOf(const sentence::RenderedWord& word) const {
    QStringList lines;
    lines << tr("<b>%1</b> from <i>%2</i>")
                 .arg(fromUtf8(word.text).toHtmlEscaped(), sourceOf(word).toHtmlEscaped());
    if (word.entryId) {
        lines
            << tr("Entry %1: %2").arg(*word.entryId).arg(fromUtf8(word.entryWord).toHtmlEscaped());
    }
    const bool levelRule =
        std::any_of(word.rules.begin(), word.rules.end(), [](sentence::Rule rule) {
            const auto group = sentence::ruleGroup(rule);
            return group == sentence::RuleGroup::pronouns ||
                   group == sentence::RuleGroup::honorificAndHumble;
        });
    if (word.entryId && !levelRule) {
        lines << QStringLiteral("• ") + tr("the entry's Krama form").toHtmlEscaped();
    }
    for (const sentence::Rule rule : word.rules) {
        lines << QStringLiteral("• ") + ruleDescription(rule).toHtmlEscaped();
    }
    if (word.unknown) {
        lines << tr("Click to look it up; right-click to add it as a new entry.");
    } else if (!word.alternatives.empty()) {
        QStringList others;
        for (const auto& alternative : word.alternatives) {
            others << fromUtf8(alternative.text).toHtmlEscaped();
        }
        lines << tr("Also: %1. Click to choose.").arg(others.join(QStringLiteral(", ")));
    }
    return lines.join(QStringLiteral("<br>"));
}

void SentenceHelperWindow::showExplanation(const Output& output, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= output.rendering.words.size()) {
        return;
    }
    explanation_->setText(explanationOf(output.rendering.words[static_cast<std::size_t>(index)]));
}

void SentenceHelperWindow::wordClicked(Output& output, const QUrl& link) {
    const int index = wordOfLink(link.toString());
    if (index < 0 || static_cast<std::size_t>(index) >= output.rendering.words.size()) {
        return;
    }
    showExplanation(output, index);
    const sentence::RenderedWord& word = output.rendering.words[static_cast<std::size_t>(index)];
    if (word.unknown) {
        emit lookUpRequested(sourceOf(word));
    } else if (!word.alternatives.empty()) {
        offerAlternatives(output, index);
    }
}

void SentenceHelperWindow::offerAlternatives(Output& output, int index) {
    const sentence::RenderedWord word = output.rendering.words[static_cast<std::size_t>(index)];
    const std::string key = sentence::SentenceRenderer::choiceKey(word);
    alternativesMenu_->clear();
    for (const auto& alternative : word.alternatives) {
        QAction* action = alternativesMenu_->addAction(fromUtf8(alternative.text));
        action->setCheckable(true);
        action->setChecked(QString::compare(fromUtf8(alternative.text), fromUtf8(word.text),
                                            Qt::CaseInsensitive) == 0);
        connect(action, &QAction::triggered, this, [this, &output, key, text = alternative.text] {
            output.choices[key] = text;
            render(output);
        });
    }
    QTextCursor cursor = output.view->textCursor();
    const QPoint below = output.view->cursorRect(cursor).bottomLeft();
    alternativesMenu_->popup(output.view->viewport()->mapToGlobal(below));
}

void SentenceHelperWindow::offerUnknownWord(Output& output, int index, const QPoint& globalPoint) {
    const QString word = sourceOf(output.rendering.words[static_cast<std::size_t>(index)]);
    unknownWordMenu_->clear();
    connect(unknownWordMenu_->addAction(tr("&Look up \u201C%1\u201D").arg(word)),
            &QAction::triggered, this, [this, word] { emit lookUpRequested(word); });
    connect(unknownWordMenu_->addAction(tr("&New entry \u201C%1\u201D\u2026").arg(word)),
            &QAction::triggered, this, [this, word] { emit newEntryRequested(word); });
    unknownWordMenu_->popup(globalPoint);
}

SentenceHelperWindow::Output* SentenceHelperWindow::outputOf(QObject* viewport) {
    for (Output& output : outputs_) {
        if (output.view->viewport() == viewport) {
            return &output;
        }
    }
    return nullptr;
}

bool SentenceHelperWindow::eventFilter(QObject* watched, QEvent* event) {
    Output* output = outputOf(watched);
    if (output == nullptr) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = wordAt(*output, help->pos());
        if (index < 0) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(
                help->globalPos(),
                explanationOf(output->rendering.words[static_cast<std::size_t>(index)]),
                output->view->viewport());
        }
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        const int index = wordAt(*output, menu->pos());
        if (index >= 0 && output->rendering.words[static_cast<std::size_t>(index)].unknown) {
            offerUnknownWord(*output, index, menu->globalPos());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SentenceHelperWindow::hideEvent(QHideEvent* event) {
    saveSettings();
    QWidget::hideEvent(event);
}

void SentenceHelperWindow::saveSettings() const {
    QSettings store = settings();
    store.setValue(QString::fromLatin1(sizeKey), size());
    store.setValue(QString::fromLatin1(textKey), ngoko_->toPlainText());
}

void SentenceHelperWindow::restoreSettings() {
    const QSettings store = settings();
    if (const QSize size = store.value(QString::fromLatin1(sizeKey)).toSize(); size.isValid()) {
        resize(size);
    }
    ngoko_->setPlainText(store.value(QString::fromLatin1(textKey)).toString());
}

} // namespace sentencehelper
