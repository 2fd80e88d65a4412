#include "store/TsvDictionary.h"

#include <istream>
#include <stdexcept>

namespace store {

std::vector<TsvEntry> readTsvDictionary(std::istream& in) {
    std::vector<TsvEntry> entries;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        const auto firstTab = line.find('\t');
        const auto secondTab =
            firstTab == std::string::npos ? std::string::npos : line.find('\t', firstTab + 1);
        if (secondTab == std::string::npos || line.find('\t', secondTab + 1) != std::string::npos) {
            throw std::runtime_error("line " + std::to_string(lineNumber) +
                                     ": expected three fields separated by tabs");
        }
        entries.push_back({line.substr(0, firstTab),
                           line.substr(firstTab + 1, secondTab - firstTab - 1),
                           line.substr(secondTab + 1)});
    }
    return entries;
}

} // namespace store
