#include "store/WriteRefusal.h"

#include "store/DatabaseError.h"

#include <sqlite3.h>

namespace store {

std::optional<WriteRefusal> writeRefusal(const DatabaseError& error) {
    const int extended = error.number();
    switch (extended & 0xff) {
    case SQLITE_READONLY:
        return extended == SQLITE_READONLY_DIRECTORY ? WriteRefusal::ReadOnlyFolder
                                                     : WriteRefusal::ReadOnlyFile;
    case SQLITE_PERM:
        return WriteRefusal::ReadOnlyFile;
    // During a write, a file that cannot be opened is the journal beside the dictionary.
    case SQLITE_CANTOPEN:
        return WriteRefusal::ReadOnlyFolder;
    case SQLITE_FULL:
        return WriteRefusal::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return WriteRefusal::Locked;
    default:
        return std::nullopt;
    }
}

} // namespace store
