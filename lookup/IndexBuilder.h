#pragma once

#include "lookup/FieldValue.h"
#include "lookup/TextColumn.h"
#include "lookup/WordIndex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lookup {

// The two Krama forms of every entry, in list order.
struct KramaColumns {
    TextColumn kramaMadya;
    TextColumn kramaInggil;
};

// Builds a WordIndex from the words, then the Krama forms, of every entry. Words may come in any
// order, yet the build is fastest when they come nearly in list order (as the engine's
// case-insensitive index delivers them): only the words out of place are sorted. The forms may
// also be built on their own, for an index whose words are already in place.
class IndexBuilder {
public:
    void reserve(std::size_t entries);
    void addWord(std::int64_t key, const FieldValue& word);
    // The two Krama forms of an entry whose word was added; in any order.
    void addForms(std::int64_t key, const FieldValue& kramaMadya, const FieldValue& kramaInggil);
    // Convenience for a whole entry at once.
    void addEntry(const Entry& entry);

    // The index of the words and forms added.
    WordIndex build();
    // The index of the words added, without forms (WordIndex::setForms adds them later).
    WordIndex buildWords();
    // The forms added, laid out for the entries whose keys are listed, in that order; an entry
    // whose forms did not come gets NULL forms.
    KramaColumns buildForms(std::span<const std::int64_t> keysInListOrder);

private:
    // Positions of the words, as they came, in list order.
    std::vector<std::uint32_t> listOrder(const WordIndex& arrived) const;
    // For each row of the finished list, where its forms came (a row past the end when none did).
    std::vector<std::uint32_t> formsOrder(std::span<const std::int64_t> keys) const;

    std::vector<std::int64_t> wordKeys_;
    TextColumn words_;
    std::vector<std::int64_t> formKeys_;
    TextColumn kramaMadya_;
    TextColumn kramaInggil_;
};

} // namespace lookup
