// lorvani-dictionary: makes, fills, reads, checks, converts, backs up and restores dictionary files
// without the window. Run it with --help for the commands.

#include "aksara/SearchKey.h"
#include "aksara/TransliterationError.h"
#include "aksara/Writing.h"
#include "legacy/JetConversion.h"
#include "listprint/ListSheet.h"
#include "sentence/LexiconReader.h"
#include "sentence/SentenceRenderer.h"
#include "sentencehelper/RuleTexts.h"
#include "store/Backup.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "store/LessonLists.h"
#include "tools/DictionaryCheck.h"
#include "translations/UiLanguage.h"
#include "wordlists/ImportPlan.h"
#include "wordlists/RejectionText.h"
#include "wordlists/StarterDictionary.h"
#include "wordlists/WordListError.h"
#include "wordlists/WordListReader.h"
#include "wordlists/WordListWriter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {
namespace {

// Exit codes: every refusal is 1; a command line that cannot be understood is 2.
constexpr int refused = 1;
constexpr int badUsage = 2;

// The catalogues' context for the command's texts. Inside an if whose condition calls into
// another namespace, lupdate takes the block for that namespace's, so the context is named there.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(lorvaniDictionary)
};

// A translated text, as the command writes it.
std::string said(const QString& text) {
    return text.toStdString();
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QString q(std::size_t number) {
    return QString::number(number);
}

// A refusal the user can act on; its message goes to standard error.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options; // "--format" -> "csv", "--skip-rejected" -> ""
};

struct Command {
    const char* name;
    const char* operands;     // as shown in the usage
    const char* options;      // the options it takes, as shown in the usage
    const char* description;  // for --help
    std::size_t operandCount; // anyOperands: one or more
    int (*run)(const Arguments&);
    std::size_t optionalOperands = 0; // how many of the last operands may be left out
};

constexpr std::size_t anyOperands = static_cast<std::size_t>(-1);

wordlists::Format formatFor(const Arguments& arguments, const std::string& file) {
    if (const auto named = arguments.options.find("--format"); named != arguments.options.end()) {
        if (const auto format = wordlists::formatNamed(named->second)) {
            return *format;
        }
        throw Refusal(
            said(QCoreApplication::translate("lorvaniDictionary",
                                             "unknown format \"%1\"; give --format tsv or csv")
                     .arg(q(named->second))));
    }
    if (const auto format = wordlists::formatForFileName(file)) {
        return *format;
    }
    throw Refusal(said(QCoreApplication::translate(
                           "lorvaniDictionary",
                           "cannot tell the format of %1 from its name (.tsv, .txt or .csv); "
                           "give --format tsv or csv")
                           .arg(q(file))));
}

std::unique_ptr<store::Connection> openDictionary(const std::string& path) {
    auto connection = store::Connection::openExisting(path);
    store::DictionaryTable::checkIn(*connection);
    return connection;
}

wordlists::Encoding encodingFor(const Arguments& arguments) {
    const auto named = arguments.options.find("--encoding");
    if (named == arguments.options.end()) {
        return wordlists::Encoding::Utf8;
    }
    if (const auto encoding = wordlists::encodingNamed(named->second)) {
        return *encoding;
    }
    throw Refusal(said(
        QCoreApplication::translate(
            "lorvaniDictionary", "unknown encoding \"%1\"; give --encoding utf-8 or windows-1252")
            .arg(q(named->second))));
}

// Every entry with its details; the detail columns are written only when some entry has any.
void writeWordList(const store::DictionaryTable& table, std::ostream& out,
                   wordlists::Format format) {
    std::unordered_map<std::int64_t, store::EntryDetails> details;
    table.forEachDetails([&details](std::int64_t id, const store::EntryDetails& entryDetails) {
        details.emplace(id, entryDetails);
    });
    wordlists::WordListWriter writer(out, format,
                                     details.empty()
                                         ? wordlists::WordListWriter::Columns::Forms
                                         : wordlists::WordListWriter::Columns::FormsAndDetails);
    table.forEachEntry("", [&](const store::EntryView& entry) {
        const auto found = details.find(std::stoll(std::string(entry.id)));
        if (found == details.end()) {
            writer.write(entry.word, entry.kramaMadya, entry.kramaInggil);
        } else {
            writer.write({std::string(entry.word), std::string(entry.kramaMadya),
                          std::string(entry.kramaInggil), found->second});
        }
    });
}

int createIfMissing(const Arguments& arguments) {
    const std::filesystem::path database = arguments.operands[0];
    if (const auto written =
            wordlists::createDictionaryIfMissing(database, arguments.operands[1])) {
        std::cout
            << said(Texts::tr("made %1 with %2 entries").arg(q(database.string()), q(*written)))
            << '\n';
    } else {
        std::cout << said(Texts::tr("%1 is already there; left as it is").arg(q(database.string())))
                  << '\n';
    }
    return 0;
}

int exportTsv(const Arguments& arguments) {
    const auto connection = openDictionary(arguments.operands[0]);
    writeWordList(store::DictionaryTable(*connection), std::cout, wordlists::Format::Tsv);
    return 0;
}

int exportSql(const Arguments& arguments) {
    const auto connection = openDictionary(arguments.operands[0]);
    // The engine writes each value as an SQL literal itself: texts quoted, NULL as NULL.
    connection->runQuery(
        "SELECT quote(Istilah) AS word, quote(IstilahDesc) AS kramaMadya, "
        "quote(IstilahDes) AS kramaInggil FROM EngToMalay "
        "ORDER BY Istilah COLLATE NOCASE ASC, Id ASC",
        {}, {"word", "kramaMadya", "kramaInggil"}, [](std::span<const std::string_view> values) {
            std::cout << "INSERT INTO EngToMalay(Istilah, IstilahDesc, IstilahDes) VALUES ("
                      << values[0] << ", " << values[1] << ", " << values[2] << ");\n";
        });
    return 0;
}

int exportWordList(const Arguments& arguments) {
    const std::string& file = arguments.operands[1];
    const wordlists::Format format = formatFor(arguments, file);
    const auto connection = openDictionary(arguments.operands[0]);
    // Written beside the file and renamed at the end, so a failure never leaves half a list.
    const std::string partial = file + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw Refusal(said(Texts::tr("cannot write %1").arg(q(partial))));
        }
        try {
            writeWordList(store::DictionaryTable(*connection), out, format);
            out.close();
        } catch (...) {
            std::filesystem::remove(partial);
            throw;
        }
        if (!out) {
            std::filesystem::remove(partial);
            throw Refusal(said(Texts::tr("cannot write %1").arg(q(file))));
        }
    }
    std::filesystem::rename(partial, file);
    return 0;
}

int importWordList(const Arguments& arguments) {
    const std::string& file = arguments.operands[0];
    const wordlists::Format format = formatFor(arguments, file);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Refusal(said(Texts::tr("cannot read %1").arg(q(file))));
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto connection = openDictionary(arguments.operands[1]);
    store::DictionaryTable table(*connection);
    wordlists::WordListContents contents;
    try {
        contents = wordlists::readWordList(bytes.str(), format, encodingFor(arguments));
    } catch (const wordlists::WordListError& error) {
        // Another encoding is never guessed: the user names it.
        throw Refusal(file + ": " + error.what() +
                      (error.cause() == wordlists::WordListError::Cause::NotUtf8
                           ? ' ' + said(Texts::tr("Or, when it is in Windows-1252, give --encoding "
                                                  "windows-1252."))
                           : std::string()));
    }
    const wordlists::ImportPlan plan(std::move(contents), table);
    for (const auto& row : plan.rejected()) {
        std::cerr << file << ':' << row.line << ": " << said(wordlists::rejectionText(row)) << '\n';
    }
    if (!plan.rejected().empty() && !arguments.options.contains("--skip-rejected")) {
        throw Refusal(said(Texts::tr("nothing imported: %n rows rejected; mend them, or give "
                                     "--skip-rejected to import the rest",
                                     nullptr, static_cast<int>(plan.rejected().size()))));
    }
    const bool fill = arguments.options.contains("--fill-details");
    std::vector<wordlists::DetailFill> filled;
    const auto keys = plan.addTo(table, {}, fill ? &filled : nullptr);
    std::cout << said(plan.rejected().empty()
                          ? Texts::tr("added %n entries from %1; skipped %2 already there", nullptr,
                                      static_cast<int>(keys->size()))
                                .arg(q(file), q(plan.duplicates().size()))
                          : Texts::tr("added %n entries from %1; skipped %2 already there and %3 "
                                      "rejected",
                                      nullptr, static_cast<int>(keys->size()))
                                .arg(q(file), q(plan.duplicates().size()),
                                     q(plan.rejected().size())))
              << '\n';
    if (const std::size_t empty = plan.withEmptyForm(); empty > 0) {
        std::cout << said(Texts::tr("%n of the added entries have an empty form", nullptr,
                                    static_cast<int>(empty)))
                  << '\n';
    }
    if (fill) {
        std::cout << said(Texts::tr("filled empty details of %n entries already there", nullptr,
                                    static_cast<int>(filled.size())))
                  << '\n';
    } else if (!plan.fills().empty()) {
        std::cout << said(Texts::tr("%n entries already there lack details the list brings; give "
                                    "--fill-details to fill them",
                                    nullptr, static_cast<int>(plan.fills().size())))
                  << '\n';
    }
    return 0;
}

int checkDictionary(const Arguments& arguments) {
    std::optional<std::filesystem::path> sources;
    if (const auto named = arguments.options.find("--sources"); named != arguments.options.end()) {
        sources = named->second;
    }
    return DictionaryCheck::run(arguments.operands[0], std::cout, sources);
}

int convertOldFormat(const Arguments& arguments) {
    const std::string& oldFile = arguments.operands[0];
    const std::string& newFile = arguments.operands[1];
    const std::size_t entries = legacy::JetConversion::toNewFile(oldFile, newFile);
    std::cout << said(Texts::tr("made %1 with %2 entries from %3")
                          .arg(q(newFile), q(entries), q(oldFile)))
              << '\n';
    return 0;
}

int backUp(const Arguments& arguments) {
    const std::string& database = arguments.operands[0];
    const std::string& copy = arguments.operands[1];
    const auto connection = store::Connection::openExisting(database);
    store::DictionaryTable::checkIn(*connection);
    store::Backup::write(*connection, copy);
    std::cout << said(Texts::tr("copied %1 to %2").arg(q(database), q(copy))) << '\n';
    return 0;
}

int restore(const Arguments& arguments) {
    const std::string& database = arguments.operands[0];
    const std::string& copy = arguments.operands[1];
    const auto connection = store::Connection::openExisting(database);
    const std::string kept = store::Backup::restore(*connection, copy);
    std::cout << said(Texts::tr("kept the old dictionary as %1").arg(q(kept))) << '\n'
              << said(Texts::tr("restored %1 from %2").arg(q(database), q(copy))) << '\n';
    return 0;
}

// One line that says where a rendered word came from:
// "omahe -> griyanipun  [entry 3: omah]  rules: -e / -ne becomes -ipun / -nipun".
QString explanationOf(const sentence::RenderedWord& word) {
    QStringList source;
    for (const std::string& part : word.source) {
        source << q(part);
    }
    QString line =
        source.join(QLatin1Char(' ')) + QStringLiteral(" -> ") + q(word.text) +
        QStringLiteral("  [") +
        (word.entryId
             ? Texts::tr("entry %1: %2").arg(QString::number(*word.entryId), q(word.entryWord))
             : Texts::tr("no entry")) +
        QLatin1Char(']');
    if (!word.rules.empty()) {
        QStringList rules;
        for (const sentence::Rule rule : word.rules) {
            rules << sentencehelper::ruleDescription(rule);
        }
        line += QStringLiteral("  ") + Texts::tr("rules: %1").arg(rules.join(QStringLiteral("; ")));
    }
    if (!word.alternatives.empty()) {
        QStringList alternatives;
        for (const sentence::RenderedWord::Alternative& alternative : word.alternatives) {
            alternatives << q(alternative.text);
        }
        line += QStringLiteral("  ") +
                Texts::tr("alternatives: %1").arg(alternatives.join(QStringLiteral(", ")));
    }
    return line;
}

int renderKrama(const Arguments& arguments) {
    const auto connection = store::Connection::openReadOnly(arguments.operands[0]);
    store::DictionaryTable::checkIn(*connection);
    const sentence::Lexicon lexicon = sentence::readLexicon(*connection);
    const sentence::Level level =
        arguments.options.contains("--alus") ? sentence::Level::kramaAlus : sentence::Level::krama;
    const sentence::Rendering rendering =
        sentence::SentenceRenderer(lexicon).render(arguments.operands[1], level);
    std::cout << rendering.text() << '\n';
    if (arguments.options.contains("--explain")) {
        for (const sentence::RenderedWord& word : rendering.words) {
            std::cout << said(explanationOf(word)) << '\n';
        }
    }
    return 0;
}

int writeInScript(const Arguments& arguments) {
    // One line per argument, so a list of words keeps its lines.
    const bool toLatin = arguments.options.contains("--latin");
    for (const std::string& text : arguments.operands) {
        try {
            std::cout << (toLatin ? aksara::searchKeyOfAksara(text) : aksara::toAksara(text))
                      << '\n';
        } catch (const aksara::TransliterationError& error) {
            throw Refusal(
                said(Texts::tr("cannot write \"%1\" in Javanese script").arg(q(error.letter()))));
        }
    }
    return 0;
}

// The sheet's column a worksheet leaves empty, by the name given to --worksheet.
listprint::SheetColumn worksheetColumn(const std::string& name) {
    const std::pair<const char*, listprint::SheetColumn> columns[] = {
        {"ngoko", listprint::SheetColumn::Ngoko},
        {"krama-madya", listprint::SheetColumn::KramaMadya},
        {"krama-inggil", listprint::SheetColumn::KramaInggil},
        {"meaning", listprint::SheetColumn::Meaning},
    };
    for (const auto& [columnName, column] : columns) {
        if (name == columnName) {
            return column;
        }
    }
    throw Refusal(said(
        QCoreApplication::translate("lorvaniDictionary",
                                    "unknown column \"%1\"; give --worksheet ngoko, krama-madya, "
                                    "krama-inggil or meaning")
            .arg(q(name))));
}

// The sheet is laid out and its fonts found by Qt; main makes the application object it needs.
int writeListPdf(const Arguments& arguments, const store::LessonList& list,
                 const std::vector<store::ListWord>& words,
                 std::optional<listprint::SheetColumn> blankColumn) {
    std::vector<listprint::SheetRow> rows;
    for (const store::ListWord& word : words) {
        rows.push_back({QString::fromStdString(word.forms.word),
                        QString::fromStdString(word.forms.kramaMadya),
                        QString::fromStdString(word.forms.kramaInggil),
                        QString::fromStdString(word.forms.details.indonesian)});
    }
    listprint::SheetOptions options;
    options.title = QString::fromStdString(list.name);
    options.dictionaryName =
        QString::fromStdString(std::filesystem::path(arguments.operands[1]).filename().string());
    options.blankColumn = blankColumn;
    QString error;
    if (!listprint::ListSheet(std::move(rows), std::move(options))
             .writePdf(QString::fromStdString(arguments.operands[3]), &error)) {
        throw Refusal(said(Texts::tr("cannot write %1: %2").arg(q(arguments.operands[3]), error)));
    }
    std::cout
        << said(Texts::tr("wrote %1 with %2 words").arg(q(arguments.operands[3]), q(words.size())))
        << '\n';
    return 0;
}

int listCommand(const Arguments& arguments) {
    const std::string& action = arguments.operands[0];
    if (action != "show" && action != "export" && action != "pdf") {
        throw Refusal(
            said(Texts::tr("unknown list action \"%1\"; give show, export or pdf").arg(q(action))));
    }
    if ((action == "show") != (arguments.operands.size() == 3)) {
        throw Refusal(said(action == "show"
                               ? Texts::tr("list show takes no FILE")
                               : Texts::tr("list %1 needs a FILE to write").arg(q(action))));
    }
    std::optional<listprint::SheetColumn> blankColumn;
    if (const auto worksheet = arguments.options.find("--worksheet");
        worksheet != arguments.options.end()) {
        blankColumn = worksheetColumn(worksheet->second);
    }
    const auto connection = openDictionary(arguments.operands[1]);
    const store::LessonLists lists(*connection);
    const std::optional<store::LessonList> list = lists.findNamed(arguments.operands[2]);
    if (!list) {
        throw Refusal(said(Texts::tr("no list named \"%1\" in %2")
                               .arg(q(arguments.operands[2]), q(arguments.operands[1]))));
    }
    const std::vector<store::ListWord> words = lists.words(list->id);
    if (action == "pdf") {
        return writeListPdf(arguments, *list, words, blankColumn);
    }
    const bool withDetails = std::any_of(
        words.begin(), words.end(), [](const auto& word) { return !word.forms.details.empty(); });
    const auto columns = withDetails ? wordlists::WordListWriter::Columns::FormsAndDetails
                                     : wordlists::WordListWriter::Columns::Forms;
    if (action == "show") {
        wordlists::WordListWriter writer(std::cout, wordlists::Format::Tsv, columns);
        for (const store::ListWord& word : words) {
            writer.write(word.forms);
        }
        return 0;
    }
    const std::string& file = arguments.operands[3];
    const wordlists::Format format = formatFor(arguments, file);
    std::ostringstream text;
    wordlists::WordListWriter writer(text, format, columns);
    for (const store::ListWord& word : words) {
        writer.write(word.forms);
    }
    // Written beside the file and renamed at the end, as export does.
    const std::string partial = file + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) {
        std::filesystem::remove(partial);
        throw Refusal(said(Texts::tr("cannot write %1").arg(q(file))));
    }
    std::filesystem::rename(partial, file);
    std::cout << said(Texts::tr("wrote %1 words of \"%2\" to %3")
                          .arg(q(words.size()), q(list->name), q(file)))
              << '\n';
    return 0;
}

const Command commands[] = {
    {"create-if-missing", "DATABASE TSV", "",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Makes a new dictionary from a TSV word list, unless DATABASE is already there."),
     2, createIfMissing},
    {"import", "FILE DICTIONARY",
     "[--format tsv|csv] [--encoding utf-8|windows-1252] [--skip-rejected] [--fill-details]",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Adds the entries of a TSV or CSV word list to a dictionary, in one go: entries the\n"
         "dictionary holds already (the same three forms) are skipped; when a row is rejected\n"
         "nothing is added, unless --skip-rejected is given. --fill-details also fills the empty\n"
         "details of entries already there from the list. The format follows the extension (.tsv,\n"
         ".txt, .csv); a file that is not UTF-8 is read only when --encoding names its encoding."),
     2, importWordList},
    {"export", "DICTIONARY FILE", "[--format tsv|csv]",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Writes every entry of a dictionary, with its details, to a TSV or CSV word list that\n"
         "import reads back exactly. The format follows the extension (.tsv, .txt, .csv)."),
     2, exportWordList},
    {"export-tsv", "DATABASE", "",
     QT_TRANSLATE_NOOP("lorvaniDictionary",
                       "Writes every entry as a TSV word list on standard output."),
     1, exportTsv},
    {"export-sql", "DATABASE", "",
     QT_TRANSLATE_NOOP("lorvaniDictionary",
                       "Writes every entry as SQL INSERT statements on standard output."),
     1, exportSql},
    {"check", "DATABASE|TSV", "[--sources SOURCES.tsv]",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Reports duplicates, mixed spellings, forms in the wrong field, notes written inside a\n"
         "form, blanks, ê or ě and words whose taling or pepet is marked otherwise than the\n"
         "standard dictionaries mark it, and, when the list gives meanings, an entry without its\n"
         "Indonesian or English meaning, in a dictionary or a TSV word list; exits with 1 when it\n"
         "finds any. With the citations of the list (--sources, else sources.tsv in the same\n"
         "folder when there is one; lines of Ngoko word<TAB>krama / krama inggil[ / krama\n"
         "andhap]<TAB>cited work) it also reports an entry no line cites, a line whose forms are\n"
         "not its entry's and a line for a word the list does not hold; without them, citations\n"
         "are not checked."),
     1, checkDictionary},
    {"convert", "OLD.mdb NEW.mdb", "",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Makes a new dictionary from one kept in the old Jet format; OLD is not changed."),
     2, convertOldFormat},
    {"backup", "DATABASE COPY", "",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Writes a consistent copy of a dictionary, also while the program has it open."),
     2, backUp},
    {"restore", "DATABASE COPY", "",
     QT_TRANSLATE_NOOP("lorvaniDictionary", "Replaces a dictionary's entries by those of a copy; "
                                            "the old file is kept as a dated copy."),
     2, restore},
    {"krama", "DICTIONARY SENTENCE", "[--alus] [--explain]",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Renders a Ngoko sentence in Krama, or with --alus in Krama Alus, word by word from the\n"
         "dictionary; with --explain, one more line per word names the entry and the rules used.\n"
         "Words the dictionary does not know are kept as typed. Reads the dictionary only."),
     2, renderKrama},
    {"aksara", "TEXT...", "[--latin]",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "Writes each Latin TEXT in Javanese script by the school rules, one line each; with\n"
         "--latin, reads each TEXT in Javanese script back as the folded Latin the search "
         "compares."),
     anyOperands, writeInScript},
    {"list", "show|export|pdf DICTIONARY LIST [FILE]",
     "[--format tsv|csv] [--worksheet ngoko|krama-madya|krama-inggil|meaning]",
     QT_TRANSLATE_NOOP(
         "lorvaniDictionary",
         "show writes the words of the lesson list named LIST as a TSV word list on standard\n"
         "output; export writes them to FILE as a word list (the format follows the extension);\n"
         "pdf writes FILE as an A4 table of the list, or with --worksheet as a worksheet with "
         "that\n"
         "column left empty."),
     4, listCommand, 1},
};

void printUsage(std::ostream& out) {
    const QString usage = Texts::tr("usage:");
    // The lines after the first start under its command.
    const std::string indent(static_cast<std::size_t>(usage.size()) + 1, ' ');
    out << said(usage);
    for (const Command& command : commands) {
        out << (&command == commands ? std::string(" ") : indent) << "lorvani-dictionary "
            << command.name << ' ' << command.operands << (*command.options ? " " : "")
            << command.options << '\n';
    }
    out << indent << "lorvani-dictionary --help\n";
}

void printHelp() {
    std::cout << said(Texts::tr(
                     "lorvani-dictionary makes, fills, reads, checks and converts Lorvani "
                     "dictionary files."))
              << "\n\n";
    printUsage(std::cout);
    for (const Command& command : commands) {
        std::cout << '\n' << command.name << ' ' << command.operands << '\n';
        std::istringstream lines(said(Texts::tr(command.description)));
        for (std::string line; std::getline(lines, line);) {
            std::cout << "    " << line << '\n';
        }
    }
    std::cout << '\n'
              << said(Texts::tr(
                     "A TSV word list has the header line ngoko<TAB>krama_madya<TAB>krama_inggil, "
                     "then any of\nthe detail columns krama_andhap, indonesian, english, example, "
                     "example_krama, note,\nsource; columns are read by their header name. Tabs, "
                     "line breaks and backslashes in\nvalues are written \\t, \\n, \\r and "
                     "\\\\. A CSV word list is what spreadsheets write:\nUTF-8, comma or "
                     "semicolon separated, quoted where needed.\n\nExit status: 0 done, 1 refused "
                     "(the reason is on standard error), 2 not understood."))
              << '\n';
}

// Splits operands from options; an option that wants a value takes the next argument.
bool parse(const Command& command, const std::vector<std::string>& words, Arguments& arguments) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            arguments.operands.push_back(word);
            continue;
        }
        if (std::string(command.options).find("[" + word) == std::string::npos) {
            return false;
        }
        const bool wantsValue = word == "--format" || word == "--encoding" ||
                                word == "--worksheet" || word == "--sources";
        if (wantsValue && i + 1 == words.size()) {
            return false;
        }
        arguments.options[word] = wantsValue ? words[++i] : std::string();
    }
    if (command.operandCount == anyOperands) {
        return !arguments.operands.empty();
    }
    return arguments.operands.size() <= command.operandCount &&
           arguments.operands.size() + command.optionalOperands >= command.operandCount;
}

int runCommandLine(const std::vector<std::string>& words) {
    // --help anywhere, also after a command, describes every command.
    if (std::find_if(words.begin(), words.end(), [](const std::string& word) {
            return word == "--help" || word == "-h";
        }) != words.end()) {
        printHelp();
        return 0;
    }
    const Command* command = nullptr;
    for (const Command& candidate : commands) {
        if (!words.empty() && words[0] == candidate.name) {
            command = &candidate;
        }
    }
    Arguments arguments;
    if (command == nullptr ||
        !parse(*command, std::vector<std::string>(words.begin() + 1, words.end()), arguments)) {
        printUsage(std::cerr);
        return badUsage;
    }
    try {
        return command->run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "lorvani-dictionary: " << error.what() << '\n';
        return refused;
    }
}

} // namespace
} // namespace tools

int main(int argc, char* argv[]) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // A PDF is laid out and its fonts found by Qt Gui, on the offscreen platform unless another
    // is named, so no display is needed; every other command needs only Qt Core.
    std::unique_ptr<QCoreApplication> application;
    if (words.size() >= 2 && words[0] == "list" && words[1] == "pdf") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The desktop's language (LANGUAGE, LANG), as the program speaks it.
    translations::useLanguage(QString());
    return tools::runCommandLine(words);
}
