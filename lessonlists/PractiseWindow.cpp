#include "lessonlists/PractiseWindow.h"

#include "lessonlists/AnswerCheck.h"
#include "lessonlists/BoxChart.h"
#include "lessonlists/NamedWidget.h"
#include "lessonlists/PracticeProgress.h"
#include "session/DictionarySession.h"
#include "store/DictionaryTable.h"
#include "store/LessonLists.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace lessonlists {

namespace {

constexpr qint64 wholeDictionary = -1;

QString text(const std::string& form) {
    return QString::fromStdString(form).simplified();
}

} // namespace

PractiseWindow::PractiseWindow(session::DictionarySession& session, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , session_(session)
    , source_(new QComboBox(this))
    , direction_(new QComboBox(this))
    , prompt_(new QLabel(this))
    , answer_(new QLineEdit(this))
    , verdict_(new QLabel(this))
    , check_(namedWidget<QPushButton>("cmdCheck", this))
    , reveal_(namedWidget<QPushButton>("cmdReveal", this))
    , known_(namedWidget<QPushButton>("cmdKnown", this))
    , unknown_(namedWidget<QPushButton>("cmdNotKnown", this))
    , chart_(new BoxChart(this)) {
    setObjectName(QStringLiteral("frmPractise"));
    source_->setObjectName(QStringLiteral("cboPracticeSource"));
    direction_->setObjectName(QStringLiteral("cboDirection"));
    for (const Direction direction : {Direction::NgokoToKramaMadya, Direction::NgokoToKramaInggil,
                                      Direction::KramaToNgoko, Direction::MeaningToNgoko}) {
        direction_->addItem(QString(), int(direction));
    }
    prompt_->setObjectName(QStringLiteral("lblPrompt"));
    QFont large = prompt_->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    prompt_->setFont(large);
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    answer_->setObjectName(QStringLiteral("txtAnswer"));
    verdict_->setObjectName(QStringLiteral("lblVerdict"));
    verdict_->setAlignment(Qt::AlignCenter);
    verdict_->setWordWrap(true);

    auto* choices = new QFormLayout;
    choices->addRow(namedWidget<QLabel>("lblSource", this), source_);
    choices->addRow(namedWidget<QLabel>("lblDirection", this), direction_);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(answer_);
    answerRow->addWidget(check_);
    answerRow->addWidget(reveal_);
    auto* markRow = new QHBoxLayout;
    markRow->addStretch();
    markRow->addWidget(known_);
    markRow->addWidget(unknown_);
    markRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(prompt_, 1);
    layout->addLayout(answerRow);
    layout->addWidget(verdict_);
    layout->addLayout(markRow);
    layout->addWidget(namedWidget<QLabel>("lblBoxes", this));
    layout->addWidget(chart_);
    resize(460, 420);

    connect(source_, &QComboBox::activated, this, &PractiseWindow::loadWords);
    connect(direction_, &QComboBox::activated, this, &PractiseWindow::loadWords);
    connect(answer_, &QLineEdit::returnPressed, this, &PractiseWindow::check);
    connect(check_, &QPushButton::clicked, this, &PractiseWindow::check);
    connect(reveal_, &QPushButton::clicked, this, &PractiseWindow::reveal);
    connect(known_, &QPushButton::clicked, this, [this] { mark(true); });
    connect(unknown_, &QPushButton::clicked, this, [this] { mark(false); });
    retranslate();
    restart();
}

void PractiseWindow::retranslate() {
    setWindowTitle(tr("Practise"));
    check_->setText(tr("&Check"));
    reveal_->setText(tr("&Reveal"));
    known_->setText(tr("I &knew it"));
    unknown_->setText(tr("&Not yet"));
    const std::array<QString, 4> directions = {tr("Ngoko → Krama Madya"),
                                               tr("Ngoko → Krama Inggil"), tr("Krama → Ngoko"),
                                               tr("Meaning → Ngoko")};
    for (std::size_t i = 0; i < directions.size(); ++i) {
        direction_->setItemText(static_cast<int>(i), directions[i]);
    }
    answer_->setPlaceholderText(tr("Type the answer and press Enter"));
    findChild<QLabel*>(QStringLiteral("lblSource"))->setText(tr("Words:"));
    findChild<QLabel*>(QStringLiteral("lblDirection"))->setText(tr("Direction:"));
    findChild<QLabel*>(QStringLiteral("lblBoxes"))->setText(tr("Words in each box:"));
    if (const int whole = source_->findData(wholeDictionary); whole >= 0) {
        source_->setItemText(whole, wholeDictionaryText());
    }
    if (!current_) {
        prompt_->setText(idlePrompt());
    }
}

void PractiseWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showChart();
    }
    QWidget::changeEvent(event);
}

QString PractiseWindow::idlePrompt() const {
    return words_.empty() ? tr("No words to practise in this direction.")
                          : tr("Done for today: no word is due.");
}

QString PractiseWindow::wholeDictionaryText() {
    return tr("The whole dictionary");
}

void PractiseWindow::setToday(std::int64_t julianDay) {
    today_ = julianDay;
    current_.reset();
    nextCard();
}

QString PractiseWindow::directionKey(Direction direction) {
    switch (direction) {
    case Direction::NgokoToKramaMadya:
        return QStringLiteral("ngoko-krama-madya");
    case Direction::NgokoToKramaInggil:
        return QStringLiteral("ngoko-krama-inggil");
    case Direction::KramaToNgoko:
        return QStringLiteral("krama-ngoko");
    case Direction::MeaningToNgoko:
        return QStringLiteral("meaning-ngoko");
    }
    return {};
}

PractiseWindow::Direction PractiseWindow::direction() const {
    return static_cast<Direction>(direction_->currentData().toInt());
}

void PractiseWindow::restart() {
    const qint64 chosen =
        source_->count() > 0 ? source_->currentData().toLongLong() : wholeDictionary;
    source_->clear();
    source_->addItem(wholeDictionaryText(), wholeDictionary);
    for (const store::ListSummary& list : store::LessonLists(session_.connection()).all()) {
        source_->addItem(QString::fromStdString(list.name), qint64(list.id));
    }
    source_->setCurrentIndex(std::max(0, source_->findData(chosen)));
    loadWords();
}

std::optional<PractiseWindow::Card> PractiseWindow::cardOf(const store::EntryForms& forms) const {
    Card card;
    switch (direction()) {
    case Direction::NgokoToKramaMadya:
        card = {text(forms.word), text(forms.kramaMadya)};
        break;
    case Direction::NgokoToKramaInggil:
        card = {text(forms.word), text(forms.kramaInggil)};
        break;
    case Direction::KramaToNgoko:
        card = {text(forms.kramaMadya), text(forms.word)};
        break;
    case Direction::MeaningToNgoko:
        card = {text(forms.details.indonesian.empty() ? forms.details.english
                                                      : forms.details.indonesian),
                text(forms.word)};
        break;
    }
    if (card.prompt.isEmpty() || card.answer.isEmpty()) {
        return std::nullopt;
    }
    return card;
}

void PractiseWindow::loadWords() {
    words_.clear();
    cards_.clear();
    const auto take = [this](std::int64_t id, const store::EntryForms& forms) {
        if (std::optional<Card> card = cardOf(forms)) {
            words_.push_back(id);
            cards_.emplace(id, std::move(*card));
        }
    };
    const qint64 source = source_->currentData().toLongLong();
    if (source == wholeDictionary) {
        store::DictionaryTable table = session_.table();
        std::unordered_map<std::int64_t, store::EntryDetails> details;
        if (direction() == Direction::MeaningToNgoko) {
            table.forEachDetails([&details](std::int64_t id, const store::EntryDetails& found) {
                details.emplace(id, found);
            });
        }
        table.forEachEntry({}, [&](const store::EntryView& entry) {
            const std::int64_t id = std::stoll(std::string(entry.id));
            store::EntryForms forms{std::string(entry.word), std::string(entry.kramaMadya),
                                    std::string(entry.kramaInggil)};
            if (const auto found = details.find(id); found != details.end()) {
                forms.details = found->second;
            }
            take(id, forms);
        });
    } else {
        for (const store::ListWord& word :
             store::LessonLists(session_.connection()).words(source)) {
            take(word.id, word.forms);
        }
    }
    schedule_ = PracticeProgress::load(session_.path(), directionKey(direction()));
    current_.reset();
    nextCard();
}

void PractiseWindow::nextCard() {
    const std::int64_t today = today_.value_or(QDate::currentDate().toJulianDay());
    current_ = schedule_.next(words_, today, current_);
    answer_->clear();
    verdict_->clear();
    known_->setEnabled(false);
    unknown_->setEnabled(false);
    const bool asking = current_.has_value();
    answer_->setEnabled(asking);
    check_->setEnabled(asking);
    reveal_->setEnabled(asking);
    if (!asking) {
        prompt_->setText(idlePrompt());
    } else {
        prompt_->setText(cards_.at(*current_).prompt);
        answer_->setFocus();
    }
    showChart();
}

void PractiseWindow::showAnswer(const QString& verdict) {
    verdict_->setText(verdict);
    check_->setEnabled(false);
    reveal_->setEnabled(false);
    known_->setEnabled(true);
    unknown_->setEnabled(true);
}

void PractiseWindow::check() {
    if (!current_ || !check_->isEnabled()) {
        return;
    }
    const Card& card = cards_.at(*current_);
    switch (judgeAnswer(answer_->text().toStdString(), card.answer.toStdString())) {
    case AnswerVerdict::Right:
        showAnswer(tr("Right: %1").arg(card.answer));
        known_->setFocus();
        break;
    case AnswerVerdict::NearMiss:
        showAnswer(tr("Nearly: it is %1").arg(card.answer));
        unknown_->setFocus();
        break;
    case AnswerVerdict::Wrong:
        showAnswer(tr("Not quite: it is %1").arg(card.answer));
        unknown_->setFocus();
        break;
    }
}

void PractiseWindow::reveal() {
    if (current_) {
        showAnswer(cards_.at(*current_).answer);
        known_->setFocus();
    }
}

void PractiseWindow::mark(bool known) {
    if (!current_) {
        return;
    }
    const std::int64_t today = today_.value_or(QDate::currentDate().toJulianDay());
    schedule_.record(*current_, known, today);
    QString error;
    if (!PracticeProgress::save(session_.path(), directionKey(direction()), schedule_, &error)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Your progress could not be kept: %1").arg(error));
    }
    nextCard();
}

void PractiseWindow::showChart() {
    const auto counts = schedule_.countPerBox(words_);
    chart_->setCounts(std::vector<int>(counts.begin(), counts.end()));
}

} // namespace lessonlists
