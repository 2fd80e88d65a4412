#include "mainwindow/CountedWords.h"

namespace mainwindow {

QString countedWords(std::size_t count) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" word") : QStringLiteral(" words"));
}

} // namespace mainwindow
