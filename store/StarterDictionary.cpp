#include "store/StarterDictionary.h"

#include "store/Connection.h"
#include "store/DictionaryTable.h"

#include <fstream>
#include <stdexcept>

namespace store {

void writeNewDictionary(const std::filesystem::path& database,
                        const std::vector<TsvEntry>& entries) {
    const auto connection = store::Connection::createNew(database.string());
    store::DictionaryTable::createIn(*connection);
    store::DictionaryTable table(*connection);
    connection->runScript("BEGIN");
    for (const TsvEntry& entry : entries) {
        table.add(entry.word, entry.kramaMadya, entry.kramaInggil);
    }
    connection->runScript("COMMIT");
}

std::optional<std::size_t> createDictionaryIfMissing(const std::filesystem::path& database,
                                                     const std::filesystem::path& tsv) {
    if (std::filesystem::exists(database)) {
        return std::nullopt;
    }
    std::ifstream in(tsv);
    if (!in) {
        throw std::runtime_error("cannot read " + tsv.string());
    }
    const std::vector<TsvEntry> entries = readTsvDictionary(in);

    // Built under another name and renamed at the end, so a failure never leaves half a file
    // where the program looks for its dictionary.
    std::filesystem::path partial = database;
    partial += ".partial";
    std::filesystem::remove(partial);
    try {
        writeNewDictionary(partial, entries);
    } catch (...) {
        std::filesystem::remove(partial);
        throw;
    }
    std::filesystem::rename(partial, database);
    return entries.size();
}

} // namespace store
