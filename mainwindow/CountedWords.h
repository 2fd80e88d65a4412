#pragma once

#include <QString>
#include <cstddef>

namespace mainwindow {

// "1 word", "2 words".
QString countedWords(std::size_t count);

} // namespace mainwindow
