#pragma once

#include <optional>

namespace store {

class DatabaseError;

// Why the dictionary file could not be written, when the reason lies outside the file itself:
// the user can put it right and try again, and nothing was changed.
enum class WriteRefusal {
    ReadOnlyFile,   // the file is write-protected (or belongs to someone else)
    ReadOnlyFolder, // the file's folder cannot take the journal a write needs
    DiskFull,       // no room left on the disk
    Locked,         // another program kept the file locked past the busy timeout
};

// The refusal a failed write stands for, or nothing when the failure means the file itself is
// broken or unreachable.
std::optional<WriteRefusal> writeRefusal(const DatabaseError& error);

} // namespace store
