#pragma once

#include <filesystem>
#include <string>

namespace legacy {

// What the first page of a file says about it: whether it is a Jet database (the engine behind
// Microsoft Access 97 to 2003) and of which version. Only the header is read, never the name.
class JetHeader {
public:
    enum class Kind {
        notJet,         // anything else, an SQLite dictionary for one
        jet3,           // Access 97
        jet4,           // Access 2000 to 2003
        unknownVersion, // says it is Jet, but names a version this program cannot read
    };

    // Reads the header of a file; a missing or unreadable file is not a Jet database.
    static JetHeader of(const std::filesystem::path& file);

    Kind kind() const noexcept { return kind_; }
    bool isJet() const noexcept { return kind_ != Kind::notJet; }
    // The version byte as stored, for messages about an unknown version.
    int versionByte() const noexcept { return versionByte_; }
    // "Jet 4 (Microsoft Access 2000-2003)" and so on, for messages.
    std::string describe() const;

private:
    JetHeader(Kind kind, int versionByte)
        : kind_(kind)
        , versionByte_(versionByte) {}

    Kind kind_;
    int versionByte_;
};

} // namespace legacy
