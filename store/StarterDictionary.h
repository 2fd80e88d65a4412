#pragma once

#include "store/TsvDictionary.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace store {

// Makes a new dictionary file holding these entries; fails when the file is already there.
void writeNewDictionary(const std::filesystem::path& database,
                        const std::vector<TsvEntry>& entries);

// Makes a dictionary file from a TSV file, unless the dictionary file is already there: an
// existing dictionary is never touched. Returns the number of entries written, or nothing when
// the file was there. On failure no dictionary file is left behind.
std::optional<std::size_t> createDictionaryIfMissing(const std::filesystem::path& database,
                                                     const std::filesystem::path& tsv);

} // namespace store
