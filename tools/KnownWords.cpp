#include "tools/KnownWords.h"

#include <istream>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

std::runtime_error badLine(int lineNumber, const std::string& why) {
    return std::runtime_error("known words, line " + std::to_string(lineNumber) + ": " + why);
}

} // namespace

std::string KnownWords::folded(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto byte = static_cast<unsigned char>(result[i]);
        if (byte >= 'A' && byte <= 'Z') {
            result[i] = static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xC3 && i + 1 < result.size()) {
            // U+00C0..U+00DE (except ×) are the capitals of U+00E0..U+00FE.
            const auto next = static_cast<unsigned char>(result[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                result[i + 1] = static_cast<char>(next + 0x20);
            }
            ++i;
        }
    }
    return result;
}

KnownWords KnownWords::read(std::istream& in) {
    KnownWords known;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string kind;
        std::string word;
        std::string source;
        if (!std::getline(fields, kind, '\t') || !std::getline(fields, word, '\t') ||
            !std::getline(fields, source) || word.empty() || source.empty()) {
            throw badLine(lineNumber, "expected kind, word and source separated by tabs");
        }
        word = folded(word);
        if (kind == "krama-inggil") {
            known.kramaInggil_.insert(word);
        } else if (kind == "andhap") {
            known.andhap_.insert(word);
        } else if (kind == "spelling") {
            const auto slash = word.find(" / ");
            if (slash == std::string::npos || slash == 0 || slash + 3 >= word.size()) {
                throw badLine(lineNumber, "a spelling is written \"chosen / variant\"");
            }
            known.spellings_.push_back({word.substr(0, slash), word.substr(slash + 3)});
        } else {
            throw badLine(lineNumber, "unknown kind \"" + kind + "\"");
        }
    }
    return known;
}

const KnownWords& KnownWords::builtIn() {
    static const KnownWords known = [] {
        std::istringstream in{std::string(builtInText())};
        return read(in);
    }();
    return known;
}

bool KnownWords::isKramaInggil(std::string_view word) const {
    return kramaInggil_.contains(folded(word));
}

bool KnownWords::isAndhap(std::string_view word) const {
    return andhap_.contains(folded(word));
}

} // namespace tools
