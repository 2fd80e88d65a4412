#include "wordlists/StarterDictionary.h"

#include "store/NewDictionary.h"
#include "wordlists/RejectionText.h"
#include "wordlists/WordListError.h"
#include "wordlists/WordListReader.h"

#include <QCoreApplication>
#include <fstream>
#include <sstream>
#include <vector>

namespace wordlists {
namespace {

// The catalogues' context for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(wordlists::StarterDictionary)
};

} // namespace

std::optional<std::size_t> createDictionaryIfMissing(const std::filesystem::path& database,
                                                     const std::filesystem::path& tsv) {
    if (std::filesystem::exists(database)) {
        return std::nullopt;
    }
    std::ifstream in(tsv, std::ios::binary);
    if (!in) {
        throw WordListError(
            Texts::tr("cannot read %1").arg(QString::fromStdString(tsv.string())).toStdString());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    WordListContents contents = readWordList(bytes.str(), Format::Tsv);
    if (!contents.rejected.empty()) {
        const RejectedRow& first = contents.rejected.front();
        throw WordListError(Texts::tr("%1, line %2: %3")
                                .arg(QString::fromStdString(tsv.string()),
                                     QString::number(first.line), rejectionText(first))
                                .toStdString());
    }
    std::vector<WordEntry> entries;
    entries.reserve(contents.rows.size());
    for (ReadRow& row : contents.rows) {
        entries.push_back(std::move(row.entry));
    }

    // Built under another name and renamed at the end, so a failure never leaves half a file
    // where the program looks for its dictionary.
    std::filesystem::path partial = database;
    partial += ".partial";
    std::filesystem::remove(partial);
    try {
        store::writeNewDictionary(partial, entries);
    } catch (...) {
        std::filesystem::remove(partial);
        throw;
    }
    std::filesystem::rename(partial, database);
    return entries.size();
}

} // namespace wordlists
