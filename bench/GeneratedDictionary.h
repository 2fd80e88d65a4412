#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace bench {

// An application folder holding a Lorvani.mdb of generated Javanese-looking entries: a Ngoko word
// of two to four syllables and two Krama forms made the same way. The same size always gives the
// same words.
class GeneratedDictionary {
public:
    explicit GeneratedDictionary(int entries);

    QString folder() const { return folder_.path(); }
    // Every Ngoko word folded to lower case, one a line: what the memmem floor scans.
    const std::string& foldedWordLines() const { return foldedWordLines_; }

private:
    QTemporaryDir folder_;
    std::string foldedWordLines_;
};

// The dictionary of a size, made once per program run.
const GeneratedDictionary& generatedDictionary(int entries);

} // namespace bench
