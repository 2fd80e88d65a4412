/*
 * Qt Test cases that push word lists through the whole path: text is written by WordListWriter,
 * parsed by readWordList, turned into an ImportPlan and stored through DictionaryTable. The format
 * tests compare exact bytes, entries and line numbers, while the later tests open a real database
 * and check what it holds after an import that succeeds, fails or is stopped. Two kinds of failure
 * are kept apart throughout: a bad row is listed among the rejected rows with its line, and a file
 * that cannot be read as a whole throws WordListError. The helpers in the unnamed namespace
 * flatten results into strings and plain entries that can be compared in one step. The test class
 * has no data members, so each test sets up its own input and none depends on another having run.
 */
#include "store/Connection.h"
#include "store/DatabaseError.h"
#include "store/DictionaryTable.h"
#include "support/TestDictionary.h"
#include "wordlists/ImportPlan.h"
#include "wordlists/RejectionText.h"
#include "wordlists/StarterDictionary.h"
#include "wordlists/WordListError.h"
#include "wordlists/WordListReader.h"
#include "wordlists/WordListWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

using wordlists::Format;
using wordlists::WordEntry;

// Lets a Format travel through QVariant, which addColumn and QFETCH use to carry test data. It has
// to stand at global scope with the qualified name, before the first use in a test.
Q_DECLARE_METATYPE(wordlists::Format)

namespace {

// Builds the file in memory. Unless the caller passes other columns, only the three forms are
// written, so details in the entries would be lost on the way back.
std::string
written(const std::vector<WordEntry>& entries, Format format,
        wordlists::WordListWriter::Columns columns = wordlists::WordListWriter::Columns::Forms) {
    std::ostringstream out;
    wordlists::WordListWriter writer(out, format, columns);
    for (const WordEntry& entry : entries) {
        writer.write(entry);
    }
    // The writer still exists when the text is taken, so each write() must have put its row into
    // the stream by then; nothing may wait for the destructor.
    return out.str();
}

// Drops line numbers and rejected rows, so a caller that expects a clean read has to check the
// rejected rows separately.
std::vector<WordEntry> entriesOf(const wordlists::WordListContents& contents) {
    std::vector<WordEntry> entries;
    for (const auto& row : contents.rows) {
        entries.push_back(row.entry);
    }
    return entries;
}

// "line: reason" for each rejected row.
QStringList rejectedOf(const std::vector<wordlists::RejectedRow>& rows) {
    QStringList texts;
    for (const auto& row : rows) {
        texts << QString::number(row.line) + ": " + wordlists::rejectionText(row);
    }
    return texts;
}

QStringList wordsOf(const std::vector<wordlists::ReadRow>& rows) {
    QStringList words;
    for (const auto& row : rows) {
        words << QString::number(row.line) + ":" + QString::fromStdString(row.entry.word);
    }
    return words;
}

// A value built from the pieces that trouble text formats most.
std::string randomValue(std::mt19937& random) {
    // The pieces are joined at random, so a lone backslash can land before an "n", or a carriage
    // return before a line feed, and form a sequence that must not be mistaken for an escape or a
    // line end. The NUL needs the length constructor, since the literal "\0" would give an empty
    // string.
    static const std::vector<std::string> pieces = {
        "a",
        "Z",
        " ",
        "\t",
        "\n",
        "\r",
        "\r\n",
        "\\",
        "\\n",
        "\\t",
        "\"",
        "\"\"",
        ",",
        ";",
        "'",
        std::string(1, '\0'),
        "\x01",
        "\x1f",
        "\x7f",
        "=1+1",
        "sep=;",
        "\xEF\xBB\xBF",             // U+FEFF, the byte order mark as a character
        "\xEA\xA6\xB2\xEA\xA6\x8F", // Javanese script
        "\xC3\xA9",                 // é
        "\xF0\x9F\x98\x80",         // an emoji, four bytes
        "ngoko",
        "krama_madya"};
    // Both ends of the range are included. A count of 0 makes empty values come up often, and the
    // upper end of pick has to be size() - 1 to stay inside the list.
    std::uniform_int_distribution<std::size_t> count(0, 6);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string value;
    // The count is drawn once, when the loop starts; drawing it in the condition would change the
    // length on each turn.
    for (std::size_t i = count(random); i > 0; --i) {
        value += pieces[pick(random)];
    }
    return value;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row of that table.
class WordListsTest : public QObject {
    Q_OBJECT

private slots:
    void everyValueComesBackByteForByte_data() {
        QTest::addColumn<Format>("format");
        QTest::newRow("tsv") << Format::Tsv;
        QTest::newRow("csv") << Format::Csv;
    }
    // Round trip of 20 seeds with 200 entries each, for both formats. It also covers entries whose
    // three forms are all empty: these must come back as entries and not be skipped as blank
    // lines.
    void everyValueComesBackByteForByte() {
        QFETCH(Format, format);
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::mt19937 random(seed);
            std::vector<WordEntry> entries(200);
            // Every other seed writes the details too, each entry with some of them.
            const bool details = seed % 2 == 0;
            for (WordEntry& entry : entries) {
                // Assigning a whole entry also resets its details. Values inside braces are
                // evaluated from left to right, so a seed draws them in the same order on each
                // run.
                entry = {randomValue(random), randomValue(random), randomValue(random)};
                if (details) {
                    entry.details = {randomValue(random), randomValue(random), randomValue(random),
                                     randomValue(random), randomValue(random), randomValue(random),
                                     randomValue(random)};
                }
            }
            const auto contents = wordlists::readWordList(
                written(entries, format,
                        details ? wordlists::WordListWriter::Columns::FormsAndDetails
                                : wordlists::WordListWriter::Columns::Forms),
                format);
            // The seed is the failure message, which is enough to generate the same entries again
            // with the same standard library.
            QVERIFY2(contents.rejected.empty(), qPrintable(QString::number(seed)));
            QVERIFY2(entriesOf(contents) == entries, qPrintable(QString::number(seed)));
        }
    }

    // The detail columns are found by their header names, in any order and any subset; a row
    // may stop before the last of them.
    void detailColumnsAreReadByName_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("file");
        // Header names match regardless of case and of whether a blank, a hyphen or an underscore
        // joins the words. The turu row has four fields under five columns, so its missing last
        // detail stays empty and the row is still accepted.
        QTest::newRow("tsv") << Format::Tsv
                             << QByteArray(
                                    "Ngoko\tEnglish\tkrama madya\tkrama-inggil\tkrama_andhap\n"
                                    "njaluk\task for\tnedha\tmundhut\tnyuwun\n"
                                    "turu\t\ttilem\tsare\n");
        // Header and rows have seven fields, the last two without a name or content. Such padding
        // must neither count as unknown columns nor make the rows too wide.
        QTest::newRow("csv") << Format::Csv
                             << QByteArray(
                                    "ngoko;english;krama_madya;krama_inggil;krama_andhap;;\r\n"
                                    "njaluk;ask for;nedha;mundhut;nyuwun;;\r\n"
                                    "turu;;tilem;sare;;;\r\n");
    }
    void detailColumnsAreReadByName() {
        QFETCH(Format, format);
        QFETCH(QByteArray, file);
        const auto contents = wordlists::readWordList(file.toStdString(), format);
        QCOMPARE(rejectedOf(contents.rejected), QStringList{});
        // The constructor order is word, Krama Madya, Krama Inggil, whereas the file has English
        // second. A reader that went by position would put "ask for" into Krama Madya.
        WordEntry njaluk{"njaluk", "nedha", "mundhut"};
        njaluk.details.english = "ask for";
        njaluk.details.kramaAndhap = "nyuwun";
        QCOMPARE(entriesOf(contents), (std::vector<WordEntry>{njaluk, {"turu", "tilem", "sare"}}));
    }

    void aHeaderMustNameKnownColumns_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // The header is recognised by its other names, so the unknown one is an error and the line
        // is not taken for an entry.
        QTest::newRow("unknown column") << QByteArray("ngoko\tkrama_madya\tkrama_inggil\tmeaning\n")
                                        << "the header names a column \"meaning\"";
        // "Note" and "note" are the same column once case is ignored, and the message uses the
        // lower-case name.
        QTest::newRow("a column twice")
            << QByteArray("ngoko\tkrama_madya\tkrama_inggil\tNote\tnote\n")
            << "the header names the column \"note\" twice";
    }
    void aHeaderMustNameKnownColumns() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        try {
            // An error in the header refuses the whole file, because no row below it could be
            // assigned to columns with certainty. QFAIL is reached only if nothing was thrown.
            wordlists::readWordList(file.toStdString(), Format::Tsv);
            QFAIL("the file was read");
        } catch (const wordlists::WordListError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
        // A row wider than its header is rejected, as one wider than three forms is without one.
        const auto contents = wordlists::readWordList(
            "ngoko\tkrama_madya\tkrama_inggil\tnote\na\tb\tc\td\te\n", Format::Tsv);
        // Here only the row is lost: it has five fields, a to e, under four names. The wording
        // differs from that for a three-column list, since the limit comes from the header.
        QCOMPARE(rejectedOf(contents.rejected),
                 QStringList{"2: 5 fields: the header names 4 columns"});
    }

    // What spreadsheets on Windows save as "CSV" is read when the user names its encoding, and
    // never without.
    void windows1252IsReadWhenNamed() {
        // In Windows-1252 the byte E9 is é, which becomes C3 A9 in UTF-8. In this file E9 is
        // followed by a comma, so it cannot be a valid UTF-8 sequence and the first read has to
        // fail.
        const std::string file = "ngoko,krama_madya,krama_inggil,note\r\n"
                                 "sa\xE9,x,y,\x93kata\x94 \x80 \x81\r\n";
        try {
            wordlists::readWordList(file, Format::Csv);
            QFAIL("the file was read as UTF-8");
        } catch (const wordlists::WordListError& error) {
            // The cause is checked instead of the text, so code can tell a wrong encoding from
            // other errors and try again with a named one.
            QCOMPARE(error.cause(), wordlists::WordListError::Cause::NotUtf8);
        }
        const auto contents =
            wordlists::readWordList(file, Format::Csv, wordlists::Encoding::Windows1252);
        QCOMPARE(rejectedOf(contents.rejected), QStringList{});
        QCOMPARE(contents.rows.size(), std::size_t{1});
        QCOMPARE(contents.rows[0].entry.word, std::string("sa\xC3\xA9"));
        // Curly quotes, the euro sign, and an undefined byte kept as its control character.
        QCOMPARE(contents.rows[0].entry.details.note,
                 std::string("\xE2\x80\x9C"
                             "kata"
                             "\xE2\x80\x9D \xE2\x82\xAC \xC2\x81"));
        // An unknown name gives nullopt, not a default encoding, so the caller can tell that the
        // name was not understood.
        QCOMPARE(wordlists::encodingNamed("Windows-1252"),
                 std::optional(wordlists::Encoding::Windows1252));
        QCOMPARE(wordlists::encodingNamed("latin9"), std::nullopt);
    }

    // Each row holds a value and the exact text of that one field in TSV and in CSV. TSV escapes
    // with backslashes and does without quotes; CSV quotes the field and leaves backslashes as
    // they are.
    void awkwardValues_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("tsv");
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("plain") << QByteArray("omah") << QByteArray("omah") << QByteArray("omah");
        // CSV writes an empty value as a pair of quotes. That keeps a row of empty values distinct
        // from the blank rows that spreadsheets leave, which the reader skips.
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray("\"\"");
        QTest::newRow("tab") << QByteArray("a\tb") << QByteArray("a\\tb") << QByteArray("a\tb");
        QTest::newRow("line break")
            << QByteArray("a\nb") << QByteArray("a\\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("CRLF") << QByteArray("a\r\nb") << QByteArray("a\\r\\nb")
                              << QByteArray("\"a\r\nb\"");
        QTest::newRow("trailing carriage return")
            << QByteArray("a\r") << QByteArray("a\\r") << QByteArray("\"a\r\"");
        // The value is a backslash followed by the letter n, not a line break. TSV doubles the
        // backslash; written singly, it would come back as a line break.
        QTest::newRow("backslash n as text")
            << QByteArray("a\\nb") << QByteArray("a\\\\nb") << QByteArray("a\\nb");
        QTest::newRow("trailing backslash")
            << QByteArray("a\\") << QByteArray("a\\\\") << QByteArray("a\\");
        // Quotes mean nothing in TSV and stay as they are. In CSV the field is wrapped and each
        // inner quote doubled, so a value that is one quote becomes four.
        QTest::newRow("quotes") << QByteArray("say \"x\"") << QByteArray("say \"x\"")
                                << QByteArray("\"say \"\"x\"\"\"");
        QTest::newRow("only a quote")
            << QByteArray("\"") << QByteArray("\"") << QByteArray("\"\"\"\"");
        QTest::newRow("comma") << QByteArray("a,b") << QByteArray("a,b") << QByteArray("\"a,b\"");
        // Quoted although the writer separates with commas, because the reader also takes files
        // separated by semicolons.
        QTest::newRow("semicolon")
            << QByteArray("a;b") << QByteArray("a;b") << QByteArray("\"a;b\"");
        QTest::newRow("blanks around")
            << QByteArray(" a ") << QByteArray(" a ") << QByteArray("\" a \"");
        // The length 3 is needed: without it QByteArray would stop at the NUL and the test would
        // compare just "a".
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3)
                             << QByteArray("a\0b", 3);
        // The mark belongs to the value here. Only one at the very start of a file may be dropped,
        // and the header stands before this value in both formats.
        QTest::newRow("byte order mark as a character")
            << QByteArray("\xEF\xBB\xBFx") << QByteArray("\xEF\xBB\xBFx")
            << QByteArray("\xEF\xBB\xBFx");
        QTest::newRow("Javanese script")
            << QByteArray("\xEA\xA6\xB2\xEA\xA6\x8F\xEA\xA7\x80\xEA\xA6\xB1")
            << QByteArray("\xEA\xA6\xB2\xEA\xA6\x8F\xEA\xA7\x80\xEA\xA6\xB1")
            << QByteArray("\xEA\xA6\xB2\xEA\xA6\x8F\xEA\xA7\x80\xEA\xA6\xB1");
        QTest::newRow("emoji") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80")
                               << QByteArray("\xF0\x9F\x98\x80");
    }
    void awkwardValues() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, tsv);
        QFETCH(QByteArray, csv);
        const std::string text = value.toStdString();
        // The value stands first and last in one row and in the middle of the next, so it touches
        // the row start, the line end and separators on both sides.
        const std::vector<WordEntry> entries = {{text, "x", text}, {"y", text, "z"}};
        // The whole file is fixed to the byte. TSV has LF line ends and no byte order mark; CSV
        // has the mark and CRLF. For "omah" the first TSV row is omah, x, omah and the second y,
        // omah, z.
        const std::pair<Format, std::string> cases[] = {
            {Format::Tsv, "ngoko\tkrama_madya\tkrama_inggil\n" + tsv.toStdString() + "\tx\t" +
                              tsv.toStdString() + "\ny\t" + tsv.toStdString() + "\tz\n"},
            {Format::Csv, "\xEF\xBB\xBFngoko,krama_madya,krama_inggil\r\n" + csv.toStdString() +
                              ",x," + csv.toStdString() + "\r\ny," + csv.toStdString() + ",z\r\n"},
        };
        for (const auto& [format, expected] : cases) {
            const std::string file = written(entries, format);
            QCOMPARE(QByteArray::fromStdString(file), QByteArray::fromStdString(expected));
            const auto contents = wordlists::readWordList(file, format);
            QCOMPARE(rejectedOf(contents.rejected), QStringList{});
            QVERIFY(entriesOf(contents) == entries);
        }
    }

    void csvAsSpreadsheetsSaveIt() {
        // Semicolons (a locale with decimal commas), a byte order mark, CRLF, a cell with line
        // breaks, doubled quotes, a blank row, and rows padded to the widest row of the sheet.
        const std::string file = "\xEF\xBB\xBF"
                                 "Ngoko;Krama Madya;Krama Inggil;\r\n"
                                 "turu;tilem;sare;\r\n"
                                 "\"mangan\r\nlan ngombe\";nedha;\"dhahar \"\"enak\"\"\";\r\n"
                                 ";;;\r\n"
                                 "omah;griya;dalem;cathetan\r\n"
                                 "abang;abrit;abrit;";
        // The omah row is rejected because its fourth cell holds text; the same cell is empty in
        // the turu row and counts as padding. The last row has no line end and must still be read.
        const auto contents = wordlists::readWordList(file, Format::Csv);
        QCOMPARE(entriesOf(contents),
                 (std::vector<WordEntry>{{"turu", "tilem", "sare"},
                                         {"mangan\r\nlan ngombe", "nedha", "dhahar \"enak\""},
                                         {"abang", "abrit", "abrit"}}));
        QCOMPARE(wordsOf(contents.rows),
                 (QStringList{"2:turu", "3:mangan\r\nlan ngombe", "7:abang"}));
        QCOMPARE(rejectedOf(contents.rejected),
                 QStringList{"6: 4 fields: a row has three (Ngoko, Krama Madya, Krama Inggil)"});

        // Commas, LF only, an Excel separator line, no header.
        const auto other =
            wordlists::readWordList("sep=,\nturu,tilem,sare\n\"a;b\",c,d\n", Format::Csv);
        QCOMPARE(entriesOf(other),
                 (std::vector<WordEntry>{{"turu", "tilem", "sare"}, {"a;b", "c", "d"}}));
        QCOMPARE(wordsOf(other.rows), (QStringList{"2:turu", "3:a;b"}));
    }

    // The sample in the help, as a spreadsheet saved it, reads without a rejected row.
    void theHelpsSampleReads() {
        QFile file(QStringLiteral(LORVANI_SOURCE_DIR "/docs/help/sample-word-list.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Makes sure the sample still has the traits this test is about. Saved again with commas
        // or LF line ends, it would read just as well and prove less.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF") && bytes.contains(";") && bytes.contains("\r\n"));
        const auto contents = wordlists::readWordList(bytes.toStdString(), Format::Csv);
        QCOMPARE(rejectedOf(contents.rejected), QStringList{});
        QCOMPARE(contents.rows.size(), std::size_t{6});
        QCOMPARE(contents.rows.back().entry, (WordEntry{"jeneng\n(aran)", "nami", "asma"}));
    }

    void rejectedRowsCarryTheirLines_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QStringList>("rejected");
        const QString two = "no Krama Inggil: a row needs three forms";
        const QString one = "no Krama Madya and no Krama Inggil: a row needs three forms";
        const QString four = "4 fields: a row has three (Ngoko, Krama Madya, Krama Inggil)";
        const QString utf8 = "not valid UTF-8";
        QTest::newRow("tsv") << Format::Tsv
                             << QByteArray("ngoko\tkrama_madya\tkrama_inggil\n"
                                           "turu\ttilem\n"
                                           "\xC3\xA9\tx\ty\n"
                                           "\n"
                                           "a\tb\tc\td\n"
                                           "omah\r\n"
                                           "bad\xC3\tx\ty\n"
                                           "abang\tabrit\tabrit")
                             << QStringList{"3:\xC3\xA9", "8:abang"}
                             << QStringList{"2: " + two, "5: " + four, "6: " + one, "7: " + utf8};
        QTest::newRow("csv") << Format::Csv
                             << QByteArray("turu,tilem\r\n"
                                           "\"two\nlines\",x,y\r\n"
                                           "a,b,c,d\r\n"
                                           "\"bad\xC3\",x,y\r\n"
                                           "\xC3\xA9,x,y\r\n"
                                           "omah\r\n")
                             << QStringList{"2:two\nlines", "6:\xC3\xA9"}
                             << QStringList{"1: " + two, "4: " + four, "5: " + utf8, "7: " + one};
    }
    void rejectedRowsCarryTheirLines() {
        QFETCH(Format, format);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, rejected);
        const auto contents = wordlists::readWordList(file.toStdString(), format);
        QCOMPARE(wordsOf(contents.rows), accepted);
        QCOMPARE(rejectedOf(contents.rejected), rejected);
    }

    // The messages are matched by their beginning, so a row here may give just the part that
    // matters, such as the line number.
    void unreadableFilesAreRefusedWhole_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("Windows-1252 CSV")
            << Format::Csv << QByteArray("turu,tilem,sare\nsa\xE9,x,y\n")
            << "the file is not in UTF-8 (line 2 holds a character in another encoding)";
        QTest::newRow("Latin-1 TSV")
            << Format::Tsv << QByteArray("caf\xE9\tx\ty\n") << "the file is not in UTF-8 (line 1";
        // The length is given because the text contains NUL bytes: two for the byte order mark and
        // two for each of the letters t and u make 6.
        QTest::newRow("UTF-16") << Format::Csv << QByteArray("\xFF\xFEt\0u\0", 6)
                                << "the file is in UTF-16, not UTF-8";
        QTest::newRow("quote never closed")
            << Format::Csv << QByteArray("a,b,c\r\n\"d,e,f\r\ng,h,i\r\n")
            << "line 2: a quoted field starts here and is never closed";
    }
    void unreadableFilesAreRefusedWhole() {
        QFETCH(Format, format);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        try {
            wordlists::readWordList(file.toStdString(), format);
            QFAIL("the file was read");
        } catch (const wordlists::WordListError& error) {
            const QString what = QString::fromUtf8(error.what());
            QVERIFY2(what.startsWith(message), qPrintable(what));
        }
    }

    void formatsAreKnownByExtension() {
        // Case is ignored, and the dot in the directory name must not be taken for the start of
        // the extension.
        QCOMPARE(wordlists::formatForFileName("/a.b/List.CSV"), std::optional(Format::Csv));
        QCOMPARE(wordlists::formatForFileName("list.tsv"), std::optional(Format::Tsv));
        QCOMPARE(wordlists::formatForFileName("list.txt"), std::optional(Format::Tsv));
        QCOMPARE(wordlists::formatForFileName("list.xlsx"), std::nullopt);
        // The dot belongs to the directory and the file itself has no extension, so no format may
        // be guessed.
        QCOMPARE(wordlists::formatForFileName("a.csv/list"), std::nullopt);
    }

    void planSkipsExactDuplicatesOnly() {
        TestDictionary dictionary({{"turu", "tilem", "sare"}, {"omah", "griya", "dalem"}});
        const auto connection =
            store::Connection::openExisting(dictionary.databasePath().toStdString());
        const store::DictionaryTable table(*connection);
        const auto contents = wordlists::readWordList("turu\ttilem\tsare\n"   // in the dictionary
                                                      "Turu\ttilem\tsare\n"   // case differs
                                                      "omah\tgriya\tdalem \n" // a blank differs
                                                      "mangan\tnedha\t\n"     // empty form
                                                      "Turu\ttilem\tsare\n"   // same as line 2
                                                      "a\tb\n",
                                                      Format::Tsv);
        const wordlists::ImportPlan plan(contents, table);
        // An entry with an empty form is an entry too, as a dictionary may hold one.
        QCOMPARE(wordsOf(plan.toAdd()), (QStringList{"2:Turu", "3:omah", "4:mangan"}));
        QCOMPARE(plan.withEmptyForm(), std::size_t{1});
        // Each duplicate with the earlier line that holds it, 0 for the dictionary.
        QStringList duplicates;
        for (const wordlists::DuplicateRow& row : plan.duplicates()) {
            duplicates << QStringLiteral("%1: %2 (%3)")
                              .arg(row.line)
                              .arg(QString::fromStdString(row.entry.word))
                              .arg(row.sameAsLine);
        }
        QCOMPARE(duplicates, (QStringList{"1: turu (0)", "5: Turu (2)"}));
        QCOMPARE(rejectedOf(plan.rejected()),
                 (QStringList{"6: no Krama Inggil: a row needs three forms"}));
    }

    // A duplicate is judged on the three forms; the details it brings may fill the empty
    // details of the entry already there, never overwrite one.
    void detailsOfADuplicateFillOnlyEmptyDetails() {
        TestDictionary dictionary({{"turu", "tilem", "sare"}, {"mangan", "nedha", "dhahar"}});
        auto& connection = dictionary.inspect();
        store::DictionaryTable table(connection);
        // A copy of the stored entry with key 2, the second one given to the dictionary. English
        // is set to "eat" so that the "to eat" in the list meets a detail that is already filled.
        store::EntryForms mangan = *table.find(2);
        mangan.details.english = "eat";
        QVERIFY(table.updateIfUnchanged(2, *table.find(2), mangan));
        const auto contents = wordlists::readWordList("ngoko\tkrama_madya\tkrama_inggil\tenglish\t"
                                                      "indonesian\n"
                                                      "mangan\tnedha\tdhahar\tto eat\tmakan\n"
                                                      "turu\ttilem\tsare\t\t\n"
                                                      "mangan\tnedha\tdhahar\t\t\n"
                                                      "omah\tgriya\tdalem\thouse\t\n",
                                                      Format::Tsv);
        const wordlists::ImportPlan plan(contents, table);
        QCOMPARE(wordsOf(plan.toAdd()), QStringList{"5:omah"});
        QCOMPARE(plan.duplicates().size(), std::size_t{3});
        QCOMPARE(plan.fills().size(), std::size_t{1});
        QCOMPARE(plan.fills()[0].line, std::size_t{2});
        QCOMPARE(plan.fills()[0].before, mangan);
        QCOMPARE(plan.fills()[0].after.details.english, std::string("eat"));
        QCOMPARE(plan.fills()[0].after.details.indonesian, std::string("makan"));
        QVERIFY(plan.rejected().empty());

        // Without being asked, nothing is filled; asked, in the same transaction as the adding.
        std::vector<wordlists::DetailFill> filled;
        // The callback answers false, which stops the import. Although a list for the fills is
        // passed, the entry with key 2 must keep its old details and the list must stay empty,
        // just as no row is added.
        QCOMPARE(plan.addTo(
                     table, [](std::size_t) { return false; }, &filled),
                 std::nullopt);
        QCOMPARE(table.find(2), std::optional(mangan));
        QVERIFY(filled.empty());
        // An empty callback means that nobody is asked and the import runs to its end. The keys
        // cover added rows only; the filled entry is reported through the list.
        const auto keys = plan.addTo(table, {}, &filled);
        QCOMPARE(keys->size(), std::size_t{1});
        QCOMPARE(filled.size(), std::size_t{1});
        QCOMPARE(table.find(2), std::optional(plan.fills()[0].after));
        QCOMPARE(table.find(keys->front())->details.english, std::string("house"));
    }

    void aDictionaryIsMadeFromAWordListOnlyWhereNoneIs() {
        QTemporaryDir dir;
        const std::filesystem::path database = dir.filePath("Lorvani.mdb").toStdString();
        const std::filesystem::path tsv = dir.filePath("starter.tsv").toStdString();
        // The header is no entry, and escapes mean what they mean to import.
        std::ofstream(tsv) << "ngoko\tkrama_madya\tkrama_inggil\tnote\n"
                              "turu\ttilem\tsare\ta\\\\b\nmangan\tnedha\tdhahar\n";
        QCOMPARE(wordlists::createDictionaryIfMissing(database, tsv),
                 std::optional<std::size_t>(2));
        {
            // The inner block closes this connection before the dictionary is looked for again
            // below.
            const auto connection = store::Connection::openExisting(database.string());
            store::DictionaryTable table(*connection);
            QCOMPARE(table.find(1)->details.note, std::string("a\\b"));
            // A user's additions survive the next build.
            table.add("omah", "griya", "dalem");
        }
        // nullopt means that a dictionary was already there, which differs from a count of entries
        // made.
        QCOMPARE(wordlists::createDictionaryIfMissing(database, tsv), std::nullopt);
        const auto connection = store::Connection::openExisting(database.string());
        std::vector<std::string> words;
        store::DictionaryTable(*connection).forEachEntry("", [&words](const store::EntryView& e) {
            words.emplace_back(e.word);
        });
        // The entries come back sorted by word, not in the order they were added, which was turu,
        // mangan, omah.
        QCOMPARE(words, (std::vector<std::string>{"mangan", "omah", "turu"}));

        // A broken source leaves no file behind.
        const std::filesystem::path other = dir.filePath("Other.mdb").toStdString();
        // Opening the stream again replaces the old list. Its one row lacks a form; an import
        // would merely reject that row, but here it makes the whole creation fail.
        std::ofstream(tsv) << "turu\ttilem\n";
        try {
            wordlists::createDictionaryIfMissing(other, tsv);
            QFAIL("a dictionary was made from a broken list");
        } catch (const wordlists::WordListError& error) {
            QVERIFY2(std::string(error.what())
                         .ends_with("line 1: no Krama Inggil: a row needs "
                                    "three forms"),
                     error.what());
        }
        QVERIFY(!std::filesystem::exists(other));
        // Neither the target nor a partial file beside it may remain. A target left behind would
        // pass for an existing dictionary at the next call, and no entries would ever be put in.
        QVERIFY(!QFile::exists(dir.filePath("Other.mdb.partial")));
    }

    void theShippedStarterDictionaryIsWellFormed() {
        QFile file(QStringLiteral(LORVANI_SOURCE_DIR "/data/starter-dictionary.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto contents = wordlists::readWordList(file.readAll().toStdString(), Format::Tsv);
        QCOMPARE(rejectedOf(contents.rejected), QStringList{});
        QVERIFY(contents.rows.size() >= 200);
        std::set<std::string> seen;
        for (const auto& row : contents.rows) {
            const WordEntry& entry = row.entry;
            // Stricter than the reader, which accepts empty forms: in the shipped list each entry
            // needs all three.
            QVERIFY2(!entry.word.empty() && !entry.kramaMadya.empty() && !entry.kramaInggil.empty(),
                     entry.word.c_str());
            // insert reports false for a word already seen. The word alone has to be unique here,
            // while an import plan compares all three forms.
            QVERIFY2(seen.insert(entry.word).second, entry.word.c_str());
        }
    }

    // A file of 60,000 rows whose row 50,001 cannot be stored: either all rows go in, or none.
    void importIsAllOrNothing() {
        TestDictionary dictionary({{"turu", "tilem", "sare"}});
        std::string file = "ngoko\tkrama_madya\tkrama_inggil\n";
        for (int i = 1; i <= 60'000; ++i) {
            file += (i == 50'001 ? std::string("rusak") : "tembung" + std::to_string(i)) +
                    "\tmadya\tinggil\n";
        }
        auto& connection = dictionary.inspect();
        store::DictionaryTable table(connection);
        // The contents are a temporary that is gone after this line, so the plan has to keep its
        // own rows. The same plan is then run three times, which works because the first two runs
        // leave the table as it was.
        const wordlists::ImportPlan plan(wordlists::readWordList(file, Format::Tsv), table);
        QCOMPARE(plan.toAdd().size(), std::size_t{60'000});

        // A failure of the database half-way.
        connection.runScript(
            "CREATE TRIGGER refuse BEFORE INSERT ON EngToMalay "
            "WHEN NEW.Istilah = 'rusak' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(store::DatabaseError, plan.addTo(table));
        QCOMPARE(dictionary.rows(), std::vector<std::string>{"1|turu|tilem|sare"});

        // Stopped half-way.
        connection.runScript("DROP TRIGGER refuse");
        std::size_t told = 0;
        // The callback gets the number of rows added so far, and false stops the import. The check
        // for exactly 30,000 needs a report at that count, so a reporting step that does not
        // divide it would break this test.
        QCOMPARE(plan.addTo(table,
                            [&told](std::size_t added) {
                                told = added;
                                return added < 30'000;
                            }),
                 std::nullopt);
        QCOMPARE(told, std::size_t{30'000});
        QCOMPARE(dictionary.rows(), std::vector<std::string>{"1|turu|tilem|sare"});

        // And through to the end: the keys come back in file order.
        const auto keys = plan.addTo(table, [&told](std::size_t added) {
            told = added;
            return true;
        });
        QVERIFY(keys.has_value());
        QCOMPARE(told, std::size_t{60'000});
        QCOMPARE(keys->size(), std::size_t{60'000});
        const auto rows = dictionary.rows();
        QCOMPARE(rows.size(), std::size_t{60'001});
        // The dictionary already held one row, at index 0, so row n of the file is at index n here
        // but at n - 1 in the keys. Row 50,001 therefore pairs with key index 50,000.
        QCOMPARE(rows[50'001], std::to_string(keys->at(50'000)) + "|rusak|madya|inggil");
        QCOMPARE(rows.back(), std::to_string(keys->back()) + "|tembung60000|madya|inggil");
    }

    // A CSV file that breaks at row 50,001 is refused before a single row is added.
    void aFileBrokenHalfWayIsRefusedWhole() {
        std::string file;
        for (int i = 1; i <= 60'000; ++i) {
            file += (i == 50'001 ? std::string("\"rusak") : "tembung" + std::to_string(i)) +
                    ",madya,inggil\r\n";
        }
        try {
            wordlists::readWordList(file, Format::Csv);
            QFAIL("the file was read");
        } catch (const wordlists::WordListError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith("line 50001: "), error.what());
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(WordListsTest)
#include "tst_wordlists.moc"
