#pragma once

#include "lessonlists/LeitnerSchedule.h"
#include "store/EntryForms.h"

#include <QWidget>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace session {
class DictionarySession;
}

namespace lessonlists {

class BoxChart;

// Tools > Practise: flash cards from a lesson list or the whole dictionary. The user chooses
// the direction, sees the prompt, types the answer (Check) or reveals it, and marks the word
// known or not; the Leitner schedule, kept per user in the settings folder, picks the next word,
// and a bar chart shows how many of the chosen words are in each box.
class PractiseWindow : public QWidget {
    Q_OBJECT

public:
    enum class Direction { NgokoToKramaMadya, NgokoToKramaInggil, KramaToNgoko, MeaningToNgoko };

    explicit PractiseWindow(session::DictionarySession& session, QWidget* parent = nullptr);

    // Fills the choice of lists again (they may have changed) and starts on the chosen words.
    void restart();
    // The day the schedule counts with; today unless a test says otherwise.
    void setToday(std::int64_t julianDay);

    std::optional<std::int64_t> currentWord() const { return current_; }
    const LeitnerSchedule& schedule() const { return schedule_; }

    static QString directionKey(Direction direction);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Card {
        QString prompt;
        QString answer;
    };
    std::optional<Card> cardOf(const store::EntryForms& forms) const;
    Direction direction() const;
    // Says every text of the window in the language in use.
    void retranslate();
    // What the prompt says when no word is asked.
    QString idlePrompt() const;
    static QString wholeDictionaryText();
    void loadWords();
    void nextCard();
    void check();
    void reveal();
    void mark(bool known);
    void showAnswer(const QString& verdict);
    void showChart();

    session::DictionarySession& session_;
    QComboBox* source_;
    QComboBox* direction_;
    QLabel* prompt_;
    QLineEdit* answer_;
    QLabel* verdict_;
    QPushButton* check_;
    QPushButton* reveal_;
    QPushButton* known_;
    QPushButton* unknown_;
    BoxChart* chart_;
    LeitnerSchedule schedule_;
    std::vector<std::int64_t> words_;
    std::unordered_map<std::int64_t, Card> cards_;
    std::optional<std::int64_t> current_;
    std::optional<std::int64_t> today_;
};

} // namespace lessonlists
