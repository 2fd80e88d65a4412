#pragma once

// Every statement the program sends. User text never becomes part of a statement: it travels as
// a bound parameter (?1, ?2, ...).
namespace store::statements {

// AUTOINCREMENT: a key is never handed out again after a delete. The editor keeps a deleted
// entry's key in its fields, and a save to that key must find nothing rather than a newer entry.
inline constexpr const char* createTable = "CREATE TABLE EngToMalay ("
                                           "Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                           "Istilah TEXT COLLATE NOCASE, "
                                           "IstilahDesc TEXT, "
                                           "IstilahDes TEXT);"
                                           "CREATE INDEX EngToMalay_Istilah "
                                           "ON EngToMalay(Istilah COLLATE NOCASE, Id);";

// Touches every column the program reads, so a file without them fails when it is opened.
inline constexpr const char* checkTable =
    "SELECT Id, Istilah, IstilahDesc, IstilahDes FROM EngToMalay LIMIT 0";

inline constexpr const char* allEntries =
    "SELECT * FROM EngToMalay ORDER BY Istilah COLLATE NOCASE ASC, Id ASC";

// A substring match: '%' and '_' typed by the user keep their wildcard meaning.
inline constexpr const char* searchEntries =
    "SELECT * FROM EngToMalay WHERE Istilah LIKE '%' || ?1 || '%' "
    "ORDER BY Istilah COLLATE NOCASE ASC, Id ASC";

// Both read without a sort: the first walks the word index (which holds the key), the second the
// table in key order.
inline constexpr const char* allWords =
    "SELECT Id, Istilah FROM EngToMalay ORDER BY Istilah COLLATE NOCASE ASC, Id ASC";
inline constexpr const char* allForms = "SELECT Id, IstilahDesc, IstilahDes FROM EngToMalay";

inline constexpr const char* addEntry =
    "INSERT INTO EngToMalay(Istilah, IstilahDesc, IstilahDes) VALUES (?1, ?2, ?3)";

inline constexpr const char* deleteEntry = "DELETE FROM EngToMalay WHERE Id = ?1";

inline constexpr const char* updateEntry =
    "UPDATE EngToMalay SET Istilah = ?1, IstilahDesc = ?2, IstilahDes = ?3 WHERE Id = ?4";

} // namespace store::statements
