#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace store {

class Connection;

// One dictionary entry as the database delivers it. Views are valid only inside the handler.
struct EntryView {
    std::string_view word;        // Istilah, the Ngoko word
    std::string_view kramaMadya;  // IstilahDesc
    std::string_view kramaInggil; // IstilahDes
    std::string_view id;          // Id, as its decimal digits
};

using EntryHandler = std::function<void(const EntryView&)>;

// The three forms of an entry, byte for byte as stored (a NULL value as the empty text).
struct EntryForms {
    std::string word;        // Istilah
    std::string kramaMadya;  // IstilahDesc
    std::string kramaInggil; // IstilahDes

    bool operator==(const EntryForms&) const = default;
};

// What a guarded update found.
enum class UpdateOutcome {
    Updated,          // the entry still held what was expected; the changed forms are written
    ChangedMeanwhile, // somebody else changed the entry first; nothing was written
    Gone,             // the key is not there any more; nothing was written
};

struct UpdateResult {
    UpdateOutcome outcome;
    // The entry's forms as stored after the call (empty when it is gone).
    EntryForms current;
};

// The table EngToMalay: one row per dictionary entry, keyed by an Id the database assigns.
class DictionaryTable {
public:
    explicit DictionaryTable(Connection& connection);

    // Sets up the table in a new, empty database.
    static void createIn(Connection& connection);
    // Fails with the engine's error when the database holds no usable table.
    static void checkIn(Connection& connection);
    // Fails with SQLITE_CORRUPT and the engine's finding when the file's structure is damaged.
    // Reads every page once and writes nothing.
    static void checkIntact(Connection& connection);

    // Every entry whose Ngoko word contains the filter (all entries for an empty filter),
    // ordered by the Ngoko word.
    void forEachEntry(std::string_view filter, const EntryHandler& onEntry) const;

    // Returns the new entry's key.
    std::int64_t add(std::string_view word, std::string_view kramaMadya,
                     std::string_view kramaInggil);
    // Both return the number of entries changed (0 when the key is not there).
    int remove(std::int64_t id);
    int update(std::int64_t id, std::string_view word, std::string_view kramaMadya,
               std::string_view kramaInggil);

    // The stored forms of one entry, or nothing when the key is not there.
    std::optional<EntryForms> find(std::int64_t id) const;

    // Changes an entry only if it still holds expectedOld, compared byte for byte (not by the
    // word's case-blind order), and then writes only the forms in which replacement differs from
    // expectedOld, so forms nobody edited keep their exact bytes. Reading and writing happen in
    // one write transaction: no other program can change the entry in between.
    UpdateResult updateIfUnchanged(std::int64_t id, const EntryForms& expectedOld,
                                   const EntryForms& replacement);

private:
    Connection& connection_;
};

} // namespace store
