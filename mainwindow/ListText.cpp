#include "mainwindow/ListText.h"

namespace mainwindow {

std::string_view trimSpaces(std::string_view value) {
    const auto first = value.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

} // namespace mainwindow
