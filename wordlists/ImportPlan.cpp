#include "wordlists/ImportPlan.h"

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

// Why an entry cannot be stored, if it cannot: like the editor, every form must hold text.
std::optional<std::string> missingForm(const WordEntry& entry) {
    if (entry.word.empty()) {
        return "the Ngoko word is empty";
    }
    if (entry.kramaMadya.empty()) {
        return "the Krama Madya is empty";
    }
    if (entry.kramaInggil.empty()) {
        return "the Krama Inggil is empty";
    }
    return std::nullopt;
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

template <typename Row, typename Describe>
std::string listLines(const std::vector<Row>& rows, std::size_t limit, const Describe& describe) {
    std::string text;
    for (std::size_t i = 0; i < rows.size() && i < limit; ++i) {
        text += "line " + std::to_string(rows[i].line) + ": " + describe(rows[i]) + '\n';
    }
    if (rows.size() > limit) {
        text += "... and " + std::to_string(rows.size() - limit) + " more\n";
    }
    return text;
}

} // namespace

ImportPlan::ImportPlan(WordListContents contents, const store::DictionaryTable& dictionary)
    : rejected_(std::move(contents.rejected)) {
    // Every key seen so far, with the file line that brought it (0: the dictionary).
    std::unordered_map<std::string, std::size_t> seen;
    dictionary.forEachEntry("", [&seen](const store::EntryView& entry) {
        seen.emplace(entryKey(entry.word, entry.kramaMadya, entry.kramaInggil), 0);
    });
    for (ReadRow& row : contents.rows) {
        if (auto reason = missingForm(row.entry)) {
            rejected_.push_back({row.line, std::move(*reason)});
            continue;
        }
        const auto [known, isNew] = seen.emplace(
            entryKey(row.entry.word, row.entry.kramaMadya, row.entry.kramaInggil), row.line);
        if (isNew) {
            toAdd_.push_back(std::move(row));
        } else {
            duplicates_.push_back({row.line, std::move(row.entry), known->second});
        }
    }
    std::stable_sort(rejected_.begin(), rejected_.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
}

std::string ImportPlan::summary() const {
    return counted(toAdd_.size(), "row to add", "rows to add") + ", " +
           counted(duplicates_.size(), "duplicate to skip", "duplicates to skip") + ", " +
           counted(rejected_.size(), "row rejected", "rows rejected");
}

std::string ImportPlan::rejectedLines(std::size_t limit) const {
    return listLines(rejected_, limit, [](const RejectedRow& row) { return row.reason; });
}

std::string ImportPlan::duplicateLines(std::size_t limit) const {
    return listLines(duplicates_, limit, [](const DuplicateRow& row) {
        const std::string where = row.sameAsLine == 0
                                      ? std::string("already in the dictionary")
                                      : "same as line " + std::to_string(row.sameAsLine);
        return row.entry.word + " (" + where + ")";
    });
}

std::optional<std::vector<std::int64_t>>
ImportPlan::addTo(store::DictionaryTable& dictionary, const store::AddProgress& progress) const {
    std::vector<store::NewEntry> entries;
    entries.reserve(toAdd_.size());
    for (const ReadRow& row : toAdd_) {
        entries.push_back({row.entry.word, row.entry.kramaMadya, row.entry.kramaInggil});
    }
    return dictionary.addAll(entries, progress);
}

} // namespace wordlists
