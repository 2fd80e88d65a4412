#pragma once

#include <string_view>

namespace mainwindow {

// A value as the word list shows it: leading and trailing space characters removed; tabs, line
// breaks and the spaces inside stay.
std::string_view trimSpaces(std::string_view value);

} // namespace mainwindow
