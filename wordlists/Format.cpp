#include "wordlists/Format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace wordlists {
namespace {

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

std::optional<Format> formatForFileName(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    const auto slash = fileName.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) {
        return std::nullopt;
    }
    const std::string extension = lowered(fileName.substr(dot + 1));
    if (extension == "tsv" || extension == "tab" || extension == "txt") {
        return Format::Tsv;
    }
    if (extension == "csv") {
        return Format::Csv;
    }
    return std::nullopt;
}

std::optional<Format> formatNamed(std::string_view name) {
    const std::string wanted = lowered(name);
    if (wanted == "tsv") {
        return Format::Tsv;
    }
    if (wanted == "csv") {
        return Format::Csv;
    }
    return std::nullopt;
}

} // namespace wordlists
