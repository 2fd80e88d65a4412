#include "wordlists/ImportPlan.h"

#include "store/Transaction.h"
#include "wordlists/Columns.h"

#include <algorithm>
#include <unordered_map>

namespace wordlists {
namespace {

// One text for the three forms together; each form is preceded by its length, so no choice of
// values can make two different entries meet.
std::string entryKey(std::string_view word, std::string_view kramaMadya,
                     std::string_view kramaInggil) {
    std::string key;
    key.reserve(word.size() + kramaMadya.size() + kramaInggil.size() + 16);
    for (const std::string_view form : {word, kramaMadya, kramaInggil}) {
        key += std::to_string(form.size());
        key += ':';
        key += form;
    }
    return key;
}

bool hasEmptyForm(const WordEntry& entry) {
    return entry.word.empty() || entry.kramaMadya.empty() || entry.kramaInggil.empty();
}

// The details with their empty members taken from `offered`.
store::EntryDetails filledFrom(store::EntryDetails details, const store::EntryDetails& offered) {
    WordEntry target{{}, {}, {}, std::move(details)};
    const WordEntry source{{}, {}, {}, offered};
    for (std::size_t column = formColumns; column < columnNames.size(); ++column) {
        if (valueIn(target, column).empty()) {
            valueIn(target, column) = valueIn(source, column);
        }
    }
    return std::move(target.details);
}

} // namespace

ImportPlan::ImportPlan(WordListContents contents, const store::DictionaryTable& dictionary)
    : rejected_(std::move(contents.rejected)) {
    // Every key seen so far, with the file line that brought it (0: the dictionary) and, for the
    // dictionary's, its entry (the first, when several hold the same forms).
    struct Seen {
        std::size_t line;
        std::int64_t id;
    };
    std::unordered_map<std::string, Seen> seen;
    dictionary.forEachEntry("", [&seen](const store::EntryView& entry) {
        seen.emplace(entryKey(entry.word, entry.kramaMadya, entry.kramaInggil),
                     Seen{0, std::stoll(std::string(entry.id))});
    });
    // Where each entry to be filled stands in fills_.
    std::unordered_map<std::int64_t, std::size_t> fillOf;
    for (ReadRow& row : contents.rows) {
        const std::string key =
            entryKey(row.entry.word, row.entry.kramaMadya, row.entry.kramaInggil);
        const auto [known, isNew] = seen.emplace(key, Seen{row.line, 0});
        if (isNew) {
            toAdd_.push_back(std::move(row));
            continue;
        }
        if (known->second.line == 0 && !row.entry.details.empty()) {
            const std::int64_t id = known->second.id;
            auto [place, first] = fillOf.emplace(id, fills_.size());
            if (first) {
                const std::optional<store::EntryForms> held = dictionary.find(id);
                fills_.push_back(
                    {row.line, id, held.value_or(row.entry), held.value_or(row.entry)});
            }
            DetailFill& fill = fills_[place->second];
            fill.after.details = filledFrom(fill.after.details, row.entry.details);
            if (first && fill.after == fill.before) {
                fillOf.erase(place);
                fills_.pop_back();
            }
        }
        duplicates_.push_back({row.line, std::move(row.entry), known->second.line});
    }
    std::stable_sort(rejected_.begin(), rejected_.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
}

std::size_t ImportPlan::withEmptyForm() const {
    return static_cast<std::size_t>(std::count_if(
        toAdd_.begin(), toAdd_.end(), [](const ReadRow& row) { return hasEmptyForm(row.entry); }));
}

std::optional<std::vector<std::int64_t>> ImportPlan::addTo(store::DictionaryTable& dictionary,
                                                           const store::AddProgress& progress,
                                                           std::vector<DetailFill>* filled) const {
    std::vector<store::NewEntry> entries;
    entries.reserve(toAdd_.size());
    for (const ReadRow& row : toAdd_) {
        entries.push_back(
            {row.entry.word, row.entry.kramaMadya, row.entry.kramaInggil, &row.entry.details});
    }
    if (filled == nullptr) {
        return dictionary.addAll(entries, progress);
    }
    filled->clear();
    store::Transaction transaction(dictionary.connection());
    for (const DetailFill& fill : fills_) {
        if (dictionary.updateIfUnchanged(fill.id, fill.before, fill.after)) {
            filled->push_back(fill);
        }
    }
    auto keys = dictionary.addAll(entries, progress);
    if (!keys) {
        filled->clear();
        return std::nullopt;
    }
    transaction.commit();
    return keys;
}

} // namespace wordlists
