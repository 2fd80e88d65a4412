#include "store/TsvLines.h"

#include <istream>

namespace store {

std::runtime_error lineError(std::string_view source, int lineNumber, std::string_view why) {
    std::string message;
    if (!source.empty()) {
        message.append(source).append(", ");
    }
    message.append("line ").append(std::to_string(lineNumber)).append(": ").append(why);
    return std::runtime_error(message);
}

void forEachTsvLine(std::istream& in, std::string_view source, std::string_view malformed,
                    bool commentsAllowed,
                    const std::function<void(int lineNumber, TsvFields& fields)>& onLine) {
    std::string line;
    int lineNumber = 0;
    TsvFields fields;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || (commentsAllowed && line.front() == '#')) {
            continue;
        }
        const auto firstTab = line.find('\t');
        const auto secondTab =
            firstTab == std::string::npos ? std::string::npos : line.find('\t', firstTab + 1);
        if (secondTab == std::string::npos) {
            throw lineError(source, lineNumber, malformed);
        }
        fields[0] = line.substr(0, firstTab);
        fields[1] = line.substr(firstTab + 1, secondTab - firstTab - 1);
        fields[2] = line.substr(secondTab + 1);
        onLine(lineNumber, fields);
    }
}

} // namespace store
