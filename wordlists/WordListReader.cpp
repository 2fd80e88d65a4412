#include "wordlists/WordListReader.h"

#include "store/Utf8.h"
#include "wordlists/Columns.h"
#include "wordlists/TsvRecords.h"
#include "wordlists/WordListError.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace wordlists {
namespace {

// The catalogues' context for why a file cannot be read, which is the message the user sees.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(wordlists::WordListReader)
};

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string said(const QString& text) {
    return text.toStdString();
}

QString saveAsUtf8() {
    return Texts::tr("save it as UTF-8 (in a spreadsheet: \"CSV UTF-8\"; in a text editor: "
                     "encoding UTF-8) and import it again");
}

// Refuses a file that is not UTF-8, so it is never imported as garbled text. A file in a one-byte
// encoding (Windows-1252, Latin-1) shows no valid multi-byte character at all, while a UTF-8 file
// with a few damaged rows does; those rows are rejected one by one instead.
void checkEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        throw WordListError(
            said(Texts::tr("the file is in UTF-16, not UTF-8; %1.").arg(saveAsUtf8())));
    }
    const std::size_t invalid = store::utf8::firstInvalidByte(bytes);
    if (invalid != std::string_view::npos && !store::utf8::hasMultibyteCharacter(bytes)) {
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + invalid, '\n');
        throw WordListError(said(Texts::tr("the file is not in UTF-8 (line %1 holds a character "
                                           "in another encoding); %2.")
                                     .arg(line)
                                     .arg(saveAsUtf8())),
                            WordListError::Cause::NotUtf8);
    }
}

QString cell(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Collects rows: the first row may be the header, which names the columns (the three forms and
// any details); without one, every row must be the three forms.
class RowCollector {
public:
    explicit RowCollector(WordListContents& contents)
        : contents_(contents) {}

    void add(std::size_t line, std::string_view raw, std::vector<std::string>& fields) {
        const bool first = !seenRow_;
        seenRow_ = true;
        if (!store::utf8::isValid(raw)) {
            reject({line, Rejection::NotUtf8});
            return;
        }
        // Spreadsheets pad every row with empty cells up to the widest row of the sheet.
        while (fields.size() > formColumns && fields.back().empty()) {
            fields.pop_back();
        }
        if (first && readHeader(fields)) {
            return;
        }
        if (fields.size() == 1) {
            reject({line, Rejection::OnlyNgoko});
        } else if (fields.size() == 2) {
            reject({line, Rejection::NoKramaInggil});
        } else if (fields.size() > columns_.size()) {
            reject({line, Rejection::TooManyFields, fields.size(), columns_.size()});
        } else {
            ReadRow row{line, {}};
            for (std::size_t i = 0; i < fields.size(); ++i) {
                valueIn(row.entry, columns_[i]) = std::move(fields[i]);
            }
            contents_.rows.push_back(std::move(row));
        }
    }

private:
    // A first row that names the three forms is the header; each of its cells must then name a
    // column, once.
    bool readHeader(const std::vector<std::string>& fields) {
        std::vector<std::optional<std::size_t>> named;
        for (const std::string& cell : fields) {
            named.push_back(columnNamed(cell));
        }
        for (std::size_t form = 0; form < formColumns; ++form) {
            if (std::find(named.begin(), named.end(), std::optional(form)) == named.end()) {
                return false;
            }
        }
        std::vector<std::size_t> columns;
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (!named[i]) {
                throw WordListError(
                    said(Texts::tr("the header names a column \"%1\" that a word list does not "
                                   "have; the columns are ngoko, krama_madya, krama_inggil, "
                                   "krama_andhap, indonesian, english, example, example_krama, "
                                   "note and source.")
                             .arg(cell(fields[i]))));
            }
            if (std::find(columns.begin(), columns.end(), *named[i]) != columns.end()) {
                throw WordListError(said(
                    Texts::tr("the header names the column \"%1\" twice.").arg(cell(fields[i]))));
            }
            columns.push_back(*named[i]);
        }
        columns_ = std::move(columns);
        header_ = true;
        return true;
    }

    void reject(RejectedRow row) { contents_.rejected.push_back(row); }

    WordListContents& contents_;
    bool seenRow_ = false;
    bool header_ = false;
    // The column each field of a row fills, in field order.
    std::vector<std::size_t> columns_ = {0, 1, 2};
};

void readTsv(std::string_view text, WordListContents& contents) {
    RowCollector rows(contents);
    forEachTsvRecord(text,
                     [&rows](std::size_t line, std::string_view raw,
                             std::vector<std::string>& fields) { rows.add(line, raw, fields); });
}

// The separator a spreadsheet used: a "sep=" first line names it; otherwise whichever of
// comma and semicolon the first line holds more of outside quotes (a semicolon where the
// locale writes decimal commas).
char detectSeparator(std::string_view& text, std::size_t& line) {
    if (text.size() >= 5 && text.substr(0, 4) == "sep=" &&
        (text.size() == 5 || text[5] == '\n' || text[5] == '\r')) {
        const char separator = text[4];
        const std::size_t end = std::min(text.find('\n'), text.size());
        text.remove_prefix(std::min(end + 1, text.size()));
        ++line;
        return separator;
    }
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
        }
    }
    return semicolons > commas ? ';' : ',';
}

void readCsv(std::string_view text, WordListContents& contents) {
    RowCollector rows(contents);
    std::size_t line = 1;
    const char separator = detectSeparator(text, line);
    std::size_t position = 0;
    std::vector<std::string> fields;
    // Where unquoted text ends: at the separator or at the end of the record.
    const char stopCharacters[] = {separator, '\n', '\r'};
    const std::string_view stops(stopCharacters, std::size(stopCharacters));
    while (position < text.size()) {
        const std::size_t recordLine = line;
        const std::size_t recordStart = position;
        bool anyQuoted = false;
        fields.clear();
        while (true) {
            std::string field;
            if (position < text.size() && text[position] == '"') {
                anyQuoted = true;
                ++position;
                while (true) {
                    const std::size_t quote = text.find('"', position);
                    if (quote == std::string_view::npos) {
                        throw WordListError(
                            said(Texts::tr("line %1: a quoted field starts here and is never "
                                           "closed, so the rest of the file cannot be read; "
                                           "nothing was imported.")
                                     .arg(recordLine)));
                    }
                    const std::string_view part = text.substr(position, quote - position);
                    line += std::count(part.begin(), part.end(), '\n');
                    field += part;
                    position = quote + 1;
                    if (position < text.size() && text[position] == '"') {
                        field += '"';
                        ++position;
                    } else {
                        break;
                    }
                }
            }
            // Unquoted text, or what a lenient writer left after a closing quote.
            const std::size_t end = std::min(text.find_first_of(stops, position), text.size());
            field.append(text.substr(position, end - position));
            position = end;
            fields.push_back(std::move(field));
            if (position < text.size() && text[position] == separator) {
                ++position;
                continue;
            }
            break;
        }
        const std::string_view raw = text.substr(recordStart, position - recordStart);
        if (position < text.size() && text[position] == '\r') {
            ++position;
        }
        if (position < text.size() && text[position] == '\n') {
            ++position;
        }
        ++line;
        const bool blank = !anyQuoted && std::all_of(fields.begin(), fields.end(),
                                                     [](const auto& f) { return f.empty(); });
        if (!blank) {
            rows.add(recordLine, raw, fields);
        }
    }
}

} // namespace

WordListContents readWordList(std::string_view bytes, Format format, Encoding encoding) {
    std::string converted;
    if (encoding == Encoding::Windows1252) {
        converted = fromWindows1252(bytes);
        bytes = converted;
    }
    checkEncoding(bytes);
    if (bytes.starts_with(byteOrderMark)) {
        bytes.remove_prefix(byteOrderMark.size());
    }
    WordListContents contents;
    if (format == Format::Tsv) {
        readTsv(bytes, contents);
    } else {
        readCsv(bytes, contents);
    }
    return contents;
}

} // namespace wordlists
