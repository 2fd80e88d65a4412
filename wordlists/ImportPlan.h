#pragma once

#include "store/DictionaryTable.h"
#include "wordlists/WordListContents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wordlists {

// A row left out because the same three forms are there already.
struct DuplicateRow {
    std::size_t line;
    WordEntry entry;
    // The earlier line of the file that holds it, or 0 when the dictionary holds it already.
    std::size_t sameAsLine;
};

// An entry the dictionary holds already (the same three forms) with empty details that a row of
// the list brings.
struct DetailFill {
    std::size_t line; // the row that brings the details (the first, when several do)
    std::int64_t id;
    store::EntryForms before; // as the dictionary holds it
    store::EntryForms after;  // with its empty details filled from the list
};

// What importing a word list into a dictionary would do, worked out before anything is added:
// the rows to add (an empty form is an entry too), the rows already there (same three forms,
// byte for byte), the entries among those whose empty details the list can fill, and the rows
// that cannot be entries.
class ImportPlan {
public:
    ImportPlan(WordListContents contents, const store::DictionaryTable& dictionary);

    const std::vector<ReadRow>& toAdd() const { return toAdd_; }
    const std::vector<DuplicateRow>& duplicates() const { return duplicates_; }
    // In line order, one per entry.
    const std::vector<DetailFill>& fills() const { return fills_; }
    // How many of the rows to add have an empty form.
    std::size_t withEmptyForm() const;
    // In line order.
    const std::vector<RejectedRow>& rejected() const { return rejected_; }

    // Adds the rows to add in one transaction: all of them or, on a failure or when progress
    // says stop, none. Returns their new keys, or nothing when stopped. Given `filled`, the same
    // transaction also fills the empty details of fills() (each only while the entry is still as
    // planned) and lists there the fills it made.
    std::optional<std::vector<std::int64_t>> addTo(store::DictionaryTable& dictionary,
                                                   const store::AddProgress& progress = {},
                                                   std::vector<DetailFill>* filled = nullptr) const;

private:
    std::vector<ReadRow> toAdd_;
    std::vector<DuplicateRow> duplicates_;
    std::vector<DetailFill> fills_;
    std::vector<RejectedRow> rejected_;
};

} // namespace wordlists
