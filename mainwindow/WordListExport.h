#pragma once

#include <QString>
#include <cstddef>
#include <optional>

class QStatusBar;
class QWidget;
namespace store {
class DictionaryTable;
}

// File ▸ Export…: writes the entries to a word list file the user picks, as TSV or CSV. With a
// search under way only the entries it lists are written, and the dialog says so.
class WordListExport {
public:
    WordListExport(QWidget* parent, QStatusBar* statusBar);

    // Returns the number of entries written, or nothing when the user gave up or the file could
    // not be written (after saying so).
    std::optional<std::size_t> run(const store::DictionaryTable& dictionary, const QString& search);

private:
    QWidget* parent_;
    QStatusBar* statusBar_;
};
