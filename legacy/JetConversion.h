#pragma once

#include <cstddef>
#include <filesystem>

namespace legacy {

// Moves a dictionary kept in the old Jet format into the program's own format: every entry with
// its Id and its texts. The old file itself is never changed. Failures throw ConversionError and
// leave no new file behind.
class JetConversion {
public:
    // Writes a new dictionary holding the entries of the old one; fails when `target` exists.
    // Returns the number of entries.
    static std::size_t toNewFile(const std::filesystem::path& jetFile,
                                 const std::filesystem::path& target);

    struct InPlace {
        std::size_t entries;
        std::filesystem::path keptOriginal;
    };
    // Converts the old dictionary where it lies: the original is first kept beside it (see
    // keptOriginalName), then the new dictionary takes its name in one step.
    static InPlace inPlace(const std::filesystem::path& dictionary);

    // Where inPlace keeps the original: "Lorvani.jet.mdb" beside "Lorvani.mdb", or
    // "Lorvani.jet-2.mdb", "Lorvani.jet-3.mdb" ... when that name is taken.
    static std::filesystem::path keptOriginalName(const std::filesystem::path& dictionary);
};

} // namespace legacy
