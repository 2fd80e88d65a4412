#include "wordlists/WordListWriter.h"

#include <ostream>

namespace wordlists {

WordListWriter::WordListWriter(std::ostream& out, Format format)
    : out_(out)
    , format_(format) {
    if (format_ == Format::Csv) {
        // Spreadsheets take a CSV file without a byte order mark for their local code page.
        out_ << "\xEF\xBB\xBF";
    }
    write("ngoko", "krama_madya", "krama_inggil");
}

void WordListWriter::write(std::string_view word, std::string_view kramaMadya,
                           std::string_view kramaInggil) {
    if (format_ == Format::Tsv) {
        writeTsvField(word);
        out_ << '\t';
        writeTsvField(kramaMadya);
        out_ << '\t';
        writeTsvField(kramaInggil);
        out_ << '\n';
    } else {
        writeCsvField(word);
        out_ << ',';
        writeCsvField(kramaMadya);
        out_ << ',';
        writeCsvField(kramaInggil);
        out_ << "\r\n";
    }
}

void WordListWriter::writeTsvField(std::string_view value) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char* escape = nullptr;
        switch (value[i]) {
        case '\\':
            escape = "\\\\";
            break;
        case '\t':
            escape = "\\t";
            break;
        case '\n':
            escape = "\\n";
            break;
        case '\r':
            escape = "\\r";
            break;
        default:
            continue;
        }
        out_ << value.substr(start, i - start) << escape;
        start = i + 1;
    }
    out_ << value.substr(start);
}

void WordListWriter::writeCsvField(std::string_view value) {
    // Empty values are quoted too, so a row of empty values is not taken for a blank line.
    const bool quoted = value.empty() ||
                        value.find_first_of(",;\"\r\n") != std::string_view::npos ||
                        value.front() == ' ' || value.back() == ' ' || value.front() == '\t' ||
                        value.back() == '\t';
    if (!quoted) {
        out_ << value;
        return;
    }
    out_ << '"';
    std::size_t start = 0;
    for (std::size_t quote = value.find('"'); quote != std::string_view::npos;
         quote = value.find('"', start)) {
        out_ << value.substr(start, quote + 1 - start) << '"';
        start = quote + 1;
    }
    out_ << value.substr(start) << '"';
}

} // namespace wordlists
