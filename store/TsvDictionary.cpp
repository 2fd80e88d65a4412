#include "store/TsvDictionary.h"

#include "store/TsvLines.h"

namespace store {

std::vector<TsvEntry> readTsvDictionary(std::istream& in) {
    constexpr std::string_view malformed = "expected three fields separated by tabs";
    std::vector<TsvEntry> entries;
    forEachTsvLine(in, {}, malformed, false, [&](int lineNumber, TsvFields& fields) {
        if (fields[2].find('\t') != std::string::npos) {
            throw lineError({}, lineNumber, malformed);
        }
        entries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
    });
    return entries;
}

} // namespace store
