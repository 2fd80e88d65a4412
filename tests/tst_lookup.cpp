// The lookup index against the engine itself: the same rows in the same order as SQLite's
// LIKE ... ORDER BY, the folding and order that mend it, and the index kept in step with the file.

#include "aksara/SearchKey.h"
#include "aksara/Writing.h"
#include "lookup/DictionaryLookup.h"
#include "lookup/Folding.h"
#include "lookup/IndexBuilder.h"
#include "lookup/NearestWords.h"
#include "lookup/WordSearch.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>
#include <random>
#include <set>
#include <sqlite3.h>

namespace {

using Keys = std::vector<std::int64_t>;

// A dictionary file of the test's own, with a raw engine connection for the reference queries.
class Fixture {
public:
    // The program's connection creates the file and its table first. The reference connection
    // opens with neither a create flag nor a check, so the file has to exist by then. The two stay
    // separate connections: the reference one sees what the program has committed, as another
    // program would, and fold() exists on that one alone.
    Fixture() {
        connection_ = store::Connection::createNew(path());
        store::DictionaryTable::createIn(*connection_);
        sqlite3_open_v2(path().c_str(), &reference_, SQLITE_OPEN_READWRITE, nullptr);
        // Being marked deterministic, fold(?1) can be worked out once for a statement instead of
        // again for each row, which matters when thousands of filters are run over the whole
        // table.
        sqlite3_create_function(reference_, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                &foldFunction, nullptr, nullptr);
    }
    ~Fixture() { sqlite3_close_v2(reference_); }

    std::string path() const { return QDir(dir_.path()).filePath("Lorvani.mdb").toStdString(); }
    store::Connection& connection() { return *connection_; }

    // The defaults are single letters so that a test about Ngoko words need not spell out Krama
    // forms. They are still real text, so a filter such as "m" or "i" that no Ngoko word holds
    // finds them through the fall-back. Use addWordOnly where an empty answer must stay empty.
    void add(const std::string& word, const std::string& kramaMadya = "m",
             const std::string& kramaInggil = "i") {
        store::DictionaryTable(*connection_).add(word, kramaMadya, kramaInggil);
    }
    // Runs through the program's own connection, for NULL and BLOB values that the string
    // parameters of add cannot express, and for transaction commands around many inserts.
    void addRaw(const char* sql) { connection_->runCommand(sql, {}); }
    // The entry's humble form and meanings, in the table the details live in.
    void addDetails(std::int64_t key, const std::string& kramaAndhap, const std::string& indonesian,
                    const std::string& english) {
        // The table is made on the first call, so a fixture that never calls this has no details
        // table at all. noDetailsTable relies on that, and makeFoldedCopy, which joins the table,
        // needs at least one call before it.
        connection_->runScript("CREATE TABLE IF NOT EXISTS EntryDetails (Id INTEGER PRIMARY KEY, "
                               "KramaAndhap TEXT, Indonesian TEXT, English TEXT, Example TEXT, "
                               "ExampleKrama TEXT, Note TEXT, Source TEXT)");
        // A second call for the same key replaces the whole row, leaving the columns not named
        // here NULL. An empty argument is stored as NULL through NULLIF, so "" means that the
        // entry lacks that field, not that it has an empty one.
        connection_->runCommand("INSERT OR REPLACE INTO EntryDetails(Id, KramaAndhap, Indonesian, "
                                "English) VALUES (?1, NULLIF(?2, ''), NULLIF(?3, ''), "
                                "NULLIF(?4, ''))",
                                {key, kramaAndhap, indonesian, english});
    }
    // An entry whose Krama forms are NULL, so only its word can match.
    void addWordOnly(const std::string& word) {
        connection_->runCommand("INSERT INTO EngToMalay(Istilah) VALUES (?1)", {word});
    }

    // The reference connection's own copy of every entry with its folded forms, so the
    // reference queries fold each text once.
    void makeFoldedCopy() {
        // A snapshot: call it once the rows are in and committed, as later changes do not reach
        // it. The kind column has to be kept because fold() turns a BLOB into NULL, after which
        // the two could no longer be sorted to opposite ends. The LEFT JOIN keeps entries without
        // details, with NULL meanings, and drops details whose entry is missing. A TEMP table
        // leaves the dictionary file itself unchanged.
        sqlite3_exec(
            reference_,
            "CREATE TEMP TABLE Folded AS SELECT e.Id AS Id, Istilah, "
            "typeof(Istilah) AS kind, fold(Istilah) AS f0, fold(IstilahDesc) AS f1, "
            "fold(IstilahDes) AS f2, fold(d.KramaAndhap) AS m0, fold(d.Indonesian) AS m1, "
            "fold(d.English) AS m2 FROM EngToMalay e LEFT JOIN EntryDetails d ON d.Id = e.Id",
            nullptr, nullptr, nullptr);
    }

    // The keys a statement lists, given the filter as ?1.
    Keys reference(const char* sql, const std::string& filter) {
        // Keys come back in the statement's own order, so callers can compare order as well as
        // content. A statement without ?1, such as the one listing the whole table, is fine too:
        // the bind is then refused and its result is not looked at.
        sqlite3_stmt* statement = nullptr;
        // A statement that does not compile ends the whole run. Returning an empty list instead
        // would look like a filter that matches nothing.
        if (sqlite3_prepare_v2(reference_, sql, -1, &statement, nullptr) != SQLITE_OK) {
            qFatal("%s", sqlite3_errmsg(reference_));
        }
        sqlite3_bind_text(statement, 1, filter.data(), int(filter.size()), SQLITE_TRANSIENT);
        Keys keys;
        int code = SQLITE_OK;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            keys.push_back(sqlite3_column_int64(statement, 0));
        }
        // The loop stops on any code but a row, so an error halfway through would otherwise pass
        // for a shorter answer. SQLITE_DONE alone means the list is complete.
        if (code != SQLITE_DONE) {
            qFatal("%s", sqlite3_errmsg(reference_));
        }
        sqlite3_finalize(statement);
        return keys;
    }

private:
    // fold(x): the program's folding of a text; NULL for anything else, which never matches.
    static void foldFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
        if (sqlite3_value_type(arguments[0]) != SQLITE_TEXT) {
            sqlite3_result_null(context);
            return;
        }
        // The text is asked for before its length: the byte count then belongs to the UTF-8 form
        // just fetched. The length is passed on explicitly, so a zero byte inside the value
        // reaches the program's folding, which decides where to cut.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
        const std::string folded =
            lookup::folded(std::string_view(text, size_t(sqlite3_value_bytes(arguments[0]))));
        // SQLITE_TRANSIENT makes the engine take its own copy, which it needs because the folded
        // string is gone when this function returns.
        sqlite3_result_text(context, folded.data(), int(folded.size()), SQLITE_TRANSIENT);
    }

    // Declared first so that it is destroyed last. The destructor body closes the reference
    // connection, then connection_ goes, and after that the directory with the file in it is
    // removed, when neither connection has it open any more.
    QTemporaryDir dir_;
    std::unique_ptr<store::Connection> connection_;
    sqlite3* reference_ = nullptr;
};

// Row numbers are positions inside the index and mean nothing to the engine, so answers are
// compared by entry key, kept in listed order.
Keys listedKeys(const lookup::DictionaryLookup& lookup) {
    Keys keys;
    for (const std::uint32_t row : lookup.rows()) {
        keys.push_back(lookup.index().key(row));
    }
    return keys;
}

// The words as stored, not folded. An entry whose word is NULL or a BLOB shows up as an empty
// string, so use the index's kind to tell those apart from each other.
QStringList listedWords(const lookup::DictionaryLookup& lookup) {
    QStringList words;
    for (const std::uint32_t row : lookup.rows()) {
        const auto word = lookup.index().text(row, lookup::Level::ngoko);
        words << QString::fromUtf8(word.data(), qsizetype(word.size()));
    }
    return words;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Random texts over a few awkward characters: pattern characters, an apostrophe, a bracket,
// blanks, a line break, Javanese script and an emoji.
std::string randomText(std::mt19937& random, const std::vector<std::string>& alphabet,
                       int maxLength) {
    // The length counts pieces of the alphabet, not bytes, and may be 0, so empty texts are among
    // the results. Both bounds of pick are inclusive, hence the size less one; an empty alphabet
    // would make that wrap round.
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = length(random); i > 0; --i) {
        text += alphabet[pick(random)];
    }
    return text;
}

// Both cases of some letters are here so that words equal but for case turn up. The pattern
// characters are plain text inside a word and act as wildcards only when they come from a filter.
const std::vector<std::string> wordAlphabet = {"a", "n", "g", "o",  "A",  "N", "'", "%", "_",
                                               "[", "]", " ", "\n", "\t", "ꦲ", "ꦏ", "꧀", "😀"};
// Balinese letters stand for another script here: a filter in Javanese script is compared by its
// reading (scriptSearch below), not as the engine's LIKE compares it.
const std::vector<std::string> filterAlphabet = {"a", "n", "g", "A", "%", "_", "'",
                                                 "[", " ", "ᬳ", "᭄", "😀", "o", "\n"};

// Each filter both typed fresh and reached by typing on from a shorter one, so narrowing is
// checked as much as scanning.
template <typename Check> void forRandomFilters(std::uint32_t seed, int count, Check check) {
    // One move in six starts afresh, one in six deletes the last character, the rest type one
    // more; past eight characters the next move clears. So "a", "an", "a" and an empty filter all
    // come up, in an order fixed by the seed. The check must return nothing, because QCOMPARE
    // leaves the function it stands in with a plain return.
    std::mt19937 random(seed);
    // Kept as a list of characters, not one string, so that deleting removes a whole letter.
    // Cutting the last byte off a Balinese letter or an emoji would leave broken UTF-8.
    std::vector<std::string> typed;
    std::uniform_int_distribution<int> move(0, 5);
    std::uniform_int_distribution<size_t> pick(0, filterAlphabet.size() - 1);
    for (int i = 0; i < count; ++i) {
        const int step = move(random);
        if (step == 0 || typed.size() > 8) {
            typed.clear();
        } else if (step == 1 && !typed.empty()) {
            typed.pop_back();
        } else {
            typed.push_back(filterAlphabet[pick(random)]);
        }
        std::string filter;
        for (const std::string& character : typed) {
            filter += character;
        }
        check(filter);
    }
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table that
// its namesake is run over, row by row. Tests that need a file build a Fixture of their own, so no
// entries carry over from one test or row to the next. The random tests use fixed seeds, so a
// failure comes back on the next run.
class LookupTest : public QObject {
    Q_OBJECT

private slots:
    void folding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii capitals") << "WeTAN"
                                        << "wetan";
        QTest::newRow("accented capitals") << "WÉTAN"
                                           << "wetan";
        QTest::newRow("accents") << "éèêëÀÅçñ"
                                 << "eeeeaacn";
        // The letter and its accent are two code points here. The combining accent is dropped, so
        // this and the single-character é fold to the same text.
        QTest::newRow("decomposed accent") << QString::fromUtf8("e\u0301") << "e";
        QTest::newRow("greek and cyrillic") << "ΩΆЖ"
                                            << "ωαж";
        // Full Unicode lowercasing turns this letter into an i followed by a combining dot. The
        // dot has to go as well, or a filter typed with a plain i would be one character short.
        QTest::newRow("dotted capital I") << "İ"
                                          << "i";
        // Not spelled out as "ss": one letter folds to one letter, so an underscore in a filter
        // still stands for exactly one of them.
        QTest::newRow("sharp s stays one letter") << "ẞß"
                                                  << "ßß";
        // Vowel signs and the pangkon are combining marks in Unicode, like accents. Dropping marks
        // without regard to script would strip them and change what the word says.
        QTest::newRow("Javanese script keeps its signs") << "ꦲꦏ꧀ꦱꦫ"
                                                         << "ꦲꦏ꧀ꦱꦫ";
        QTest::newRow("emoji, digits, signs") << "😀1%_'["
                                              << "😀1%_'[";
        QTest::newRow("blanks and line breaks") << " a\n\tB "
                                                << " a\n\tb ";
        // The stroke is part of these letters and Unicode gives them no decomposition into base
        // and accent, so only their case changes.
        QTest::newRow("letters without accents") << "ØĐŁ"
                                                 << "øđł";
    }
    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(lookup::folded(utf8(text))), expected);
    }

    void foldingKeepsBytesThatAreNotUtf8AndCutsAtNul() {
        // The byte ff cannot occur in UTF-8, and c3 opens a two-byte letter that the bracket does
        // not complete. Both bytes come through as they are, the bracket is not swallowed by the
        // broken letter, and the capitals on either side are still folded.
        QCOMPARE(lookup::folded("A\xff\xc3(B"), std::string("a\xff\xc3(b"));
        // The length is given because building the string from the literal alone would stop at the
        // zero byte and not test anything. The engine's LIKE also reads a text only up to its
        // first zero byte.
        QCOMPARE(lookup::folded(std::string("Ab\0Cd", 5)), std::string("ab"));
    }

    // Accented words sort with their base letter; words equal when folded go by the stored word,
    // then by key; NULL first and BLOBs last, as the engine orders kinds.
    void listOrder() {
        // Keys follow the order of adding: wong is 1, the first "wetan" 10, the second 12, then 13
        // for the NULL and 14 for the BLOB.
        Fixture fixture;
        for (const char* word : {"wong", "Wetan", "wétan", "wedang", "WÉTAN", "abang", "Abang",
                                 "Ábang", "zebra", "wetan", "ꦲꦏ꧀ꦱꦫ", "wetan"}) {
            fixture.add(word);
        }
        fixture.addRaw("INSERT INTO EngToMalay(Istilah) VALUES (NULL)");
        fixture.addRaw("INSERT INTO EngToMalay(Istilah) VALUES (x'00ff')");
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search("", lookup::Scope::ngoko);
        // The four spellings folding to "wetan" show the second rule, the order of stored bytes:
        // "Wetan" before "WÉTAN" because e is a smaller byte than the first byte of É, and both
        // before "wetan" because W comes before w. "wétan" is last of them for the same reason as
        // "WÉTAN" follows "Wetan".
        QCOMPARE(listedWords(lookup),
                 (QStringList{"", "Abang", "abang", "Ábang", "wedang", "Wetan", "WÉTAN", "wetan",
                              "wetan", "wétan", "wong", "zebra", "ꦲꦏ꧀ꦱꦫ", ""}));
        // Positions 7 and 8 hold the two identical "wetan" entries, which only their keys, 10 and
        // 12, can put in order.
        QCOMPARE(listedKeys(lookup).at(7), 10);
        QCOMPARE(listedKeys(lookup).at(8), 12);
        // Both ends of the list read as an empty word, so the kind is what proves that NULL is at
        // the front and the BLOB at the back.
        QCOMPARE(lookup.index().kind(lookup.rows().front(), lookup::Level::ngoko),
                 lookup::ValueKind::null);
        QCOMPARE(lookup.index().kind(lookup.rows().back(), lookup::Level::ngoko),
                 lookup::ValueKind::blob);
    }

    // Where folding changes nothing (no letters outside A-Z with case or accents, no two words
    // equal but for case), the index lists exactly what the engine's LIKE statement lists.
    void sameRowsAsTheEngineWhereNothingIsMended() {
        Fixture fixture;
        std::mt19937 random(7);
        std::set<std::string> seen;
        // One transaction around the inserts: without it each of them would be a commit of its
        // own, with its own writes to disk.
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 600; ++i) {
            std::string word = randomText(random, wordAlphabet, 7);
            std::string lower = word;
            for (char& c : lower) {
                // Takes the case off ASCII letters, as the engine's NOCASE does. The cast matters
                // because tolower is undefined for the negative values that bytes of other scripts
                // have where char is signed.
                c = char(std::tolower(static_cast<unsigned char>(c)));
            }
            // The same word twice is fine (then the key decides); the same letters in other
            // case would be ordered by the mended rule.
            if (seen.insert(lower).second || seen.count(word)) {
                // The set holds lower-case spellings, so the second half of the condition is true
                // only for a word that is all lower case. After "An", another "an" is added but
                // "aN" is not. A lower-case word added later has both the higher key and the
                // greater bytes, so the engine's order and the index's order put it in the same
                // place.
                fixture.addWordOnly(word);
            }
        }
        for (const char* sql :
             {"INSERT INTO EngToMalay(Istilah) VALUES (NULL)",
              "INSERT INTO EngToMalay(Istilah) VALUES ('')",
              "INSERT INTO EngToMalay(Istilah) VALUES (x'6e67')",
              "INSERT INTO EngToMalay(Istilah) VALUES (CAST(x'7a6e00616e67' AS TEXT))",
              "INSERT INTO EngToMalay(Istilah) VALUES ('   ')"}) {
            fixture.addRaw(sql);
        }
        // Committed before anything is compared, since the reference connection cannot see rows of
        // another connection's open transaction.
        fixture.connection().runScript("COMMIT");

        lookup::DictionaryLookup lookup(fixture.connection());
        forRandomFilters(11, 3000, [&](const std::string& filter) {
            // The empty filter needs a statement without LIKE: a NULL word is not LIKE anything,
            // not even '%%', yet the unfiltered list has to include it.
            const Keys expected = fixture.reference(
                filter.empty() ? "SELECT Id FROM EngToMalay ORDER BY Istilah COLLATE NOCASE, Id"
                               : "SELECT Id FROM EngToMalay WHERE Istilah LIKE '%' || ?1 || '%' "
                                 "ORDER BY Istilah COLLATE NOCASE, Id",
                filter);
            // The same lookup serves the whole run of filters, so each search may build on the
            // answer to the one before it. A new lookup for each filter would check scanning only.
            lookup.search(filter, lookup::Scope::ngoko);
            QCOMPARE(listedKeys(lookup), expected);
        });
    }

    // With every mend in: the engine's LIKE and ORDER BY over the folded texts, in both scopes,
    // the Krama forms taking over when no Ngoko word matches.
    void sameRowsAsTheEngineOverFoldedText() {
        Fixture fixture;
        std::mt19937 random(3);
        std::vector<std::string> alphabet = wordAlphabet;
        // Accented letters in both cases, so that many words become equal only after folding and
        // the later ordering rules get used.
        alphabet.insert(alphabet.end(), {"É", "é", "è", "Ǹ", "ǹ", "Ã", "ã"});
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 500; ++i) {
            fixture.add(randomText(random, alphabet, 6), randomText(random, alphabet, 6),
                        randomText(random, alphabet, 6));
            // Humble forms and meanings on most entries, of a few words.
            if (i % 4 != 0) {
                // Keys count from 1 in the order of adding, so entry i has key i + 1. Three
                // entries in four get details, and a humble form goes to those whose number leaves
                // 1 when divided by 5; an empty string there is stored as NULL.
                fixture.addDetails(i + 1, i % 5 == 1 ? randomText(random, alphabet, 4) : "",
                                   randomText(random, alphabet, 8),
                                   randomText(random, alphabet, 8));
            }
        }
        // The NULL in first place lets the engine assign the next key, 501 here and 502 for the
        // row after it. The details row for 502 below belongs to the entry with the BLOB forms.
        fixture.addRaw("INSERT INTO EngToMalay VALUES (NULL, NULL, NULL, 'ng')");
        fixture.addRaw("INSERT INTO EngToMalay VALUES (NULL, x'6e67', x'6e67', 'x')");
        // A BLOB meaning never matches; a details row of an entry that is not there is passed by.
        fixture.addRaw(
            "INSERT INTO EntryDetails(Id, Indonesian, English) VALUES (502, x'6e67', 'ng')");
        fixture.addRaw("INSERT INTO EntryDetails(Id, English) VALUES (9999, 'ng')");
        fixture.connection().runScript("COMMIT");

        fixture.makeFoldedCopy();
        // Comparisons count as 0 or 1, and 0 sorts first. NULL gives 0, 0; text gives 0, 1; a BLOB
        // gives 1, 1: so NULL first, BLOBs last. Then come the folded word, the stored word by its
        // bytes, and the key, which makes the order complete and the comparison exact.
        const std::string order = " ORDER BY kind = 'blob', kind <> 'null', f0, Istilah, Id";
        // The filter is folded inside the query too. Its % and _ survive folding and go on working
        // as wildcards, which is the behaviour expected from the index as well.
        const std::string ngoko = "SELECT Id FROM Folded WHERE f0 LIKE '%' || fold(?1) || '%'";
        const std::string krama = "SELECT Id FROM Folded WHERE f1 LIKE '%' || fold(?1) || '%' "
                                  "OR f2 LIKE '%' || fold(?1) || '%'";
        const std::string inMeanings = " m0 LIKE '%' || fold(?1) || '%' OR m1 LIKE '%' || "
                                       "fold(?1) || '%' OR m2 LIKE '%' || fold(?1) || '%'";
        const std::string meanings = "SELECT Id FROM Folded WHERE" + inMeanings;
        const std::string any = ngoko +
                                " OR f1 LIKE '%' || fold(?1) || '%' OR f2 LIKE '%' || "
                                "fold(?1) || '%' OR" +
                                inMeanings + order;
        const std::string all = "SELECT Id FROM Folded" + order;
        const std::string ngokoOrdered = ngoko + order;
        const std::string kramaOrdered = krama + order;
        const std::string meaningsOrdered = meanings + order;
        // Best matches first: a text searched that is the filter, then one beginning with it.
        const auto bestFirst = [&order](const std::string& select,
                                        std::initializer_list<const char*> texts) {
            // For f0 this builds "CASE WHEN f0 LIKE fold(?1) THEN 0 WHEN f0 LIKE fold(?1) || '%'
            // THEN 1 ELSE 2 END". With several texts the tests are joined by OR, so the best of an
            // entry's forms sets its rank. A filter with wildcards counts as exact when its
            // pattern covers the whole text.
            std::string exact;
            std::string prefix;
            for (const char* text : texts) {
                exact += std::string(exact.empty() ? "" : " OR ") + text + " LIKE fold(?1)";
                prefix +=
                    std::string(prefix.empty() ? "" : " OR ") + text + " LIKE fold(?1) || '%'";
            }
            // The list order follows as the tie-breaker, with its own " ORDER BY" cut off because
            // the CASE has already opened the clause.
            return select + " ORDER BY CASE WHEN " + exact + " THEN 0 WHEN " + prefix +
                   " THEN 1 ELSE 2 END," + order.substr(std::string(" ORDER BY").size());
        };
        const std::string ngokoBest = bestFirst(ngoko, {"f0"});
        const std::string kramaBest = bestFirst(krama, {"f1", "f2"});
        const std::string meaningsBest = bestFirst(meanings, {"m0", "m1", "m2"});
        // The statement for all levels was built with its order already on the end, so that part
        // is taken off before the best-first order is put on.
        const std::string anyBest = bestFirst(any.substr(0, any.size() - order.size()),
                                              {"f0", "f1", "f2", "m0", "m1", "m2"});

        // One reads its Krama forms on a thread of its own: a Krama search waits for them.
        lookup::DictionaryLookup ngokoLookup(fixture.connection(),
                                             lookup::FormsLoading::inBackground);
        // One lookup for each scope and order, so that each narrows from its own last answer and
        // not from one found under other rules.
        lookup::DictionaryLookup anyLookup(fixture.connection());
        lookup::DictionaryLookup ngokoBestLookup(fixture.connection());
        lookup::DictionaryLookup anyBestLookup(fixture.connection());
        int fellBack = 0;
        int foundInMeanings = 0;
        int checked = 0;
        forRandomFilters(5, 3000, [&](std::string filter) {
            // Accented and capital letters in the filter too.
            if (!filter.empty() && filter.back() == 'o') {
                // A filter "no" becomes "neÉ", which folds to "nee". The random typing itself goes
                // on from "no", so the next filter may be "non", which does not extend the one
                // just searched: an index that narrowed by length alone would give a wrong answer
                // here.
                filter.back() = 'e', filter += "É";
            }
            ngokoLookup.search(filter, lookup::Scope::ngoko);
            anyLookup.search(filter, lookup::Scope::allLevels);
            ngokoBestLookup.search(filter, lookup::Scope::ngoko, lookup::Order::bestFirst);
            anyBestLookup.search(filter, lookup::Scope::allLevels, lookup::Order::bestFirst);
            // Without a filter the scope and the order make no difference: all four lookups list
            // the whole table in list order, the NULL and BLOB words included.
            if (filter.empty()) {
                QCOMPARE(listedKeys(ngokoLookup), fixture.reference(all.c_str(), filter));
                QCOMPARE(listedKeys(anyLookup), fixture.reference(all.c_str(), filter));
                QCOMPARE(listedKeys(ngokoBestLookup), fixture.reference(all.c_str(), filter));
                QCOMPARE(listedKeys(anyBestLookup), fixture.reference(all.c_str(), filter));
                return;
            }
            // The fall-back worked out step by step with the engine: Ngoko words, else Krama
            // forms, else meanings. The step that first finds something also says what the lookup
            // must report as the place it was found in.
            Keys expected = fixture.reference(ngokoOrdered.c_str(), filter);
            lookup::FoundIn foundIn = lookup::FoundIn::ngoko;
            if (expected.empty()) {
                expected = fixture.reference(kramaOrdered.c_str(), filter);
                foundIn = lookup::FoundIn::kramaForms;
            }
            if (expected.empty()) {
                expected = fixture.reference(meaningsOrdered.c_str(), filter);
                foundIn = lookup::FoundIn::meanings;
            }
            QCOMPARE(listedKeys(ngokoLookup), expected);
            // When all three steps come back empty, the last one tried was the meanings, but the
            // lookup reports ngoko for an empty answer.
            QCOMPARE(ngokoLookup.foundIn(), expected.empty() ? lookup::FoundIn::ngoko : foundIn);
            fellBack += ngokoLookup.foundInKramaOnly();
            foundInMeanings += ngokoLookup.foundIn() == lookup::FoundIn::meanings;
            QCOMPARE(listedKeys(anyLookup), fixture.reference(any.c_str(), filter));
            // With all levels searched at once there is no fall-back, so ngoko is reported even
            // when the match is in a Krama form or a meaning.
            QCOMPARE(anyLookup.foundIn(), lookup::FoundIn::ngoko);
            // Best-first order against the engine on every other filter, for the test's time.
            if (++checked % 2 != 0) {
                return;
            }
            // The best-first statement has to rank by the same texts the answer was found in. If
            // nothing was found at all this picks the meanings, whose statement is empty as well.
            const std::string& best = foundIn == lookup::FoundIn::kramaForms ? kramaBest
                                      : foundIn == lookup::FoundIn::meanings ? meaningsBest
                                                                             : ngokoBest;
            QCOMPARE(listedKeys(ngokoBestLookup), fixture.reference(best.c_str(), filter));
            QCOMPARE(listedKeys(anyBestLookup), fixture.reference(anyBest.c_str(), filter));
        });
        // Guards against a test that proves nothing: with another seed or alphabet the fall-backs
        // might hardly ever happen, and the comparisons above would pass without having tried
        // them.
        QVERIFY(fellBack > 50);
        QVERIFY2(foundInMeanings > 20, qPrintable(QString::number(foundInMeanings)));
    }

    void mendedSearches_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain letters find accented ones")
            << "wetan" << QStringList{"WÉTAN", "wétan"};
        QTest::newRow("accented filter finds plain ones") << "WÉT" << QStringList{"WÉTAN", "wétan"};
        // Listed by folded word, so bebek, enggal, wetan; the two equal ones are then split by
        // their bytes, the capital W first.
        QTest::newRow("e finds é, è and ê")
            << "e" << QStringList{"bèbèk", "ênggal", "WÉTAN", "wétan"};
        // The é between w and t is two bytes in UTF-8, so an underscore that stood for one byte
        // would miss both words.
        QTest::newRow("underscore is one folded letter") << "w_t" << QStringList{"WÉTAN", "wétan"};
        QTest::newRow("percent across accents") << "b%k" << QStringList{"bèbèk"};
        QTest::newRow("capital Greek") << "ΩΜ" << QStringList{"ωμέγα"};
    }
    void mendedSearches() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        Fixture fixture;
        for (const char* word : {"wétan", "bèbèk", "ênggal", "WÉTAN", "ωμέγα", "wong"}) {
            fixture.add(word);
        }
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search(utf8(filter), lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), expected);
    }

    // Which forms of each listed row match, whichever way the rows were found: a scan, a
    // narrowing as the filter grows, the fall-back to the Krama forms, all levels at once.
    void matchedLevelsOfTheListedRows_data() {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("allLevels");
        QTest::addColumn<QStringList>("expected");
        // The bits of the levels a row matched in, added together: 6 means both Krama forms but
        // not the Ngoko word.
        constexpr int n = 1, m = 2, i = 4;
        QTest::newRow("ngoko") << QStringList{"tu"} << false
                               << QStringList{"turu=" + QString::number(n)};
        // No Ngoko word holds "sare", so the Krama forms answer. Turu has it in both, as "saré"
        // folds to the same text; sirah has it at the end of "mustaka sare" only.
        QTest::newRow("krama fall-back")
            << QStringList{"sare"} << false
            << QStringList{"sirah=" + QString::number(i), "turu=" + QString::number(m | i)};
        // The source of the answer changes while typing: "s" is still found in the Ngoko word
        // sirah, "sa" in no Ngoko word at all. Narrowing must not go on inside the first answer,
        // or turu would never be listed.
        QTest::newRow("narrowed") << QStringList{"s", "sa", "sar", "sare"} << false
                                  << QStringList{"sirah=" + QString::number(i),
                                                 "turu=" + QString::number(m | i)};
        // In sirah the only u is the one in "mustaka", so its match is in the Krama Inggil form
        // alone; in turu it is the Ngoko word.
        QTest::newRow("all levels")
            << QStringList{"u"} << true
            << QStringList{"sirah=" + QString::number(i), "turu=" + QString::number(n)};
        // "sir" matches in both forms spelled sirah and "sar" in "mustaka sare", which makes 7 for
        // the first row. For turu it is "sar" in the two Krama forms, which makes 6.
        QTest::newRow("wildcard") << QStringList{"s_r"} << true
                                  << QStringList{"sirah=" + QString::number(n | m | i),
                                                 "turu=" + QString::number(m | i)};
    }
    void matchedLevelsOfTheListedRows() {
        QFETCH(QStringList, filters);
        QFETCH(bool, allLevels);
        QFETCH(QStringList, expected);
        Fixture fixture;
        fixture.add("turu", "saré", "sare");
        fixture.add("sirah", "sirah", "mustaka sare");
        // Enough other rows for a growing filter to narrow its last answer.
        for (const char* word : {"kali", "meja", "pitik", "klambi", "endhog", "wedhi", "pelem"}) {
            fixture.add(word);
        }
        lookup::DictionaryLookup lookup(fixture.connection());
        for (const QString& filter : filters) {
            lookup.search(utf8(filter),
                          allLevels ? lookup::Scope::allLevels : lookup::Scope::ngoko);
        }
        QStringList matched;
        for (const std::uint32_t row : lookup.rows()) {
            matched << QString::fromStdString(
                           std::string(lookup.index().text(row, lookup::Level::ngoko))) +
                           '=' + QString::number(lookup.matchedLevels(row));
        }
        QCOMPARE(matched, expected);
        // Without a filter no form matched anything in particular.
        lookup.search("", lookup::Scope::ngoko);
        for (const std::uint32_t row : lookup.rows()) {
            QCOMPARE(lookup.matchedLevels(row), std::uint8_t(0));
        }
    }

    // The program's own changes are spliced in where they belong; the rows listed before a
    // change keep their numbers and forms until the next search.
    // Javanese script in the filter finds the forms that script writes, whether they are kept in
    // Latin or in script, through the Krama forms when no Ngoko word has it.
    void scriptSearch_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("allLevels");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("inKramaOnly");
        const auto row = [](const char* name, const char* filter, bool allLevels, QStringList words,
                            bool inKramaOnly) {
            QTest::newRow(name) << QString::fromUtf8(filter) << allLevels << words << inKramaOnly;
        };
        row("a Ngoko word", "ꦩꦔꦤ꧀", false, {"mangan"}, false);
        // Read in full the filter would end in an a that "mangan" does not have there. The
        // inherent vowel of the last letter is therefore not demanded, as a vowel sign or a
        // pangkon may still be typed after it.
        row("part of a word, its vowel still open", "ꦔꦤ", false, {"mangan"}, false);
        row("a Krama Inggil form", "ꦝꦲꦂ", false, {"mangan"}, true);
        // The same filter as the row before, now with all levels searched at once: the entry is
        // listed without counting as found through a fall-back.
        row("a Krama Inggil form, every level", "ꦝꦲꦂ", true, {"mangan"}, false);
        row("cakra", "ꦒꦿꦶꦪ", false, {"omah"}, true);
        // Javanese spelling puts nya, not na, before ca, while the Latin form writes plain n. The
        // two have to meet in one key.
        row("nya before ca", "ꦏꦚ꧀ꦕ", false, {"kanca"}, false);
        row("murda and zero-width characters", "ꦩ​ꦔꦟ꧀", false, {"mangan"}, false);
        row("a form kept in script", "ꦥꦸꦠꦿ", true, {"anak"}, false);
        // The script has a ha carrying the first vowel where the Latin word starts with the vowel
        // itself, so that h must not keep "anak" from being found.
        row("a vowel word with its ha", "ꦲꦤꦏ꧀", false, {"anak"}, false);
        row("taling for an unmarked e", "ꦱꦺꦴꦥꦺ", true, {"kanca"}, false);
        row("nothing", "ꦧꦺꦴꦠꦼꦤ꧀", true, {}, false);
        // Nothing is left of this filter once it is read, and it then behaves like an empty one:
        // the whole list, not an empty answer.
        row("only signs the reading leaves out", "꧇", false, {"anak", "kanca", "mangan", "omah"},
            false);
    }
    void scriptSearch() {
        QFETCH(QString, filter);
        QFETCH(bool, allLevels);
        QFETCH(QStringList, words);
        QFETCH(bool, inKramaOnly);
        Fixture fixture;
        fixture.add("mangan", "nedha", "dhahar");
        fixture.add("omah", "griya", "dalem");
        fixture.add("kanca", "rencang", "sopé");
        fixture.add("anak", "anak", "ꦥꦸꦠꦿ");
        lookup::DictionaryLookup lookup(fixture.connection(), lookup::FormsLoading::inBackground);
        const auto scope = allLevels ? lookup::Scope::allLevels : lookup::Scope::ngoko;
        lookup.search(utf8(filter), scope);
        QCOMPARE(listedWords(lookup), words);
        QCOMPARE(lookup.foundInKramaOnly(), inKramaOnly);
        // A Latin filter typed next is not narrowed from the script answer.
        lookup.search("o", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"omah"});
    }

    // A large dictionary has its keys made in parts, side by side: the same rows as testing each
    // form's key on its own.
    void scriptSearchOfALargeDictionary() {
        Fixture fixture;
        // Two of these eight make a word, so there are 64 different words over 12,000 entries and
        // one in 64 is expected to be the pair "ngo", "ka" that the filter looks for.
        const char* const syllables[] = {"nga", "ngo", "ka", "dhe", "ru", "sri", "mbe", "wi"};
        std::mt19937 random(7);
        std::uniform_int_distribution<std::size_t> pick(0, std::size(syllables) - 1);
        std::vector<std::string> words;
        fixture.addRaw("BEGIN");
        for (int i = 0; i < 12'000; ++i) {
            std::string word = std::string(syllables[pick(random)]) + syllables[pick(random)];
            fixture.add(word, "m", syllables[pick(random)]);
            words.push_back(word);
        }
        fixture.addRaw("COMMIT");
        lookup::DictionaryLookup lookup(fixture.connection());
        // The filter reads as "ngok", its last vowel being left open, which is the piece looked
        // for in each word's own key below.
        lookup.search("ꦔꦺꦴꦏ", lookup::Scope::ngoko);
        const auto found = listedKeys(lookup);
        Keys expected;
        for (std::size_t at = 0; at < words.size(); ++at) {
            if (aksara::searchKeyOfLatin(words[at]).find("ngok") != std::string::npos) {
                // Entries were added in the order of the list, so position 0 has key 1.
                expected.push_back(std::int64_t(at + 1));
            }
        }
        std::sort(expected.begin(), expected.end());
        // The lookup lists by word and the expected keys are gathered by entry, so both are put in
        // key order: this test is about which rows are found, not about their order.
        Keys sorted = found;
        std::sort(sorted.begin(), sorted.end());
        // An empty expectation would not only be a weak test. With no Ngoko match the lookup would
        // turn to the Krama forms, which hold these syllables too, and the comparison would be of
        // different things.
        QVERIFY(!expected.empty());
        QCOMPARE(sorted, expected);
    }

    // The script search against a plain reading of every form into its key, over forms whose key
    // is not their folded text in every way there is (vowels side by side, doubles, ha at the
    // start, blanks and hyphens, q and x, letters outside ASCII, script, NULL and BLOB values) and
    // random texts of such pieces, for script filters written from Latin and random ones.
    void scriptSearchAgainstPlainReading() {
        Fixture fixture;
        // The position in this list fixes the key: entry 0 gets key 1. keysOf depends on it, so
        // rows added by other means have to come after these.
        std::vector<std::array<std::string, 3>> entries = {
            {"maos", "ma-os", "ma os"},
            {"haji", "Haji", "aji"},
            {"mangan sega", "nedha", "dhahar"},
            {"anak-anak", "wilangngan", "kalungguhan"},
            {"kanca", "kanyca", "kanycaa"},
            {"ngombé", "NGOMBE", "ěmbuh"},
            {"señor", "ñang", "àngan"},
            {"x-ray", "qomar", "aksara"},
            {"ma\u0301os", "ma\u200bngan", "ꦩꦔꦤ꧀"},
            {"ꦝꦲꦂ", "dhdhahar", "nyanyi"},
            {"nynyuwun", "thuthuk", "ngngaso"},
            {"12 ngaso", "ka7ng", "ha"},
            {"h", "hh", "ahha"},
            {"Èmbuh", "embuh", "ĕmbuh"},
        };
        const char* const pieces[] = {"a", "i", "u", "e",  "o",  "h",   "ng", "ny", "dh", "k",
                                      "n", "g", "c", "j",  "m",  "r",   "s",  "q",  "x",  " ",
                                      "-", "é", "ñ", "ka", "ha", "nga", "ma", "ꦩ",  "ꦔ",  "꧀"};
        std::mt19937 random(11);
        std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
        std::uniform_int_distribution<int> length(1, 6);
        const auto randomForm = [&] {
            std::string form;
            for (int n = length(random); n > 0; --n) {
                // Pieces may join into new letters: "n" followed by "g" gives the same text as the
                // single piece "ng", and "a" beside "a" gives a doubled vowel. The reading has to
                // take the finished text as it stands.
                form += pieces[piece(random)];
            }
            return form;
        };
        for (int i = 0; i < 400; ++i) {
            entries.push_back({randomForm(), randomForm(), randomForm()});
        }
        fixture.addRaw("BEGIN");
        for (const auto& forms : entries) {
            fixture.add(forms[0], forms[1], forms[2]);
        }
        fixture.addRaw("COMMIT");
        // With 14 written entries and 400 random ones this is key 415, and the BLOB entry is 416.
        // The two raw inserts have to stay in this order and directly follow the others.
        const std::int64_t nullEntry = std::int64_t(entries.size()) + 1;
        fixture.addRaw("INSERT INTO EngToMalay VALUES (NULL, NULL, 'ngaso', NULL)");
        fixture.addRaw("INSERT INTO EngToMalay VALUES (NULL, x'6e67', x'6e67', 'ngaso')");
        const std::int64_t blobEntry = nullEntry + 1;

        // The key of each level's form, as a plain reading gives it; "" where none can match.
        const auto keysOf = [&](std::int64_t key) -> std::array<std::string, 3> {
            if (key == nullEntry) {
                return {"", aksara::searchKeyOfForm("ngaso"), ""};
            }
            if (key == blobEntry) {
                return {"", "", aksara::searchKeyOfForm("ngaso")};
            }
            // Keys start at 1 and the list at 0. The order of the three forms, Ngoko, Krama Madya,
            // Krama Inggil, is the level number that holds() is given further down.
            const auto& forms = entries[std::size_t(key - 1)];
            return {aksara::searchKeyOfForm(forms[0]), aksara::searchKeyOfForm(forms[1]),
                    aksara::searchKeyOfForm(forms[2])};
        };
        std::vector<std::string> filters;
        for (const char* latin : {"ngaso", "mahos", "aji", "dhahar", "kanca", "ngombe", "embuh",
                                  "seh", "ks", "angan", "ngang", "nyuw", "ngh", "ahi", "12"}) {
            // Written in Latin for the reader and turned into script here, as the lookup treats
            // only a filter in Javanese script as one to be read into a key.
            filters.push_back(aksara::toAksara(latin));
        }
        // Letters and signs mixed at random, so a filter may begin with a vowel sign or a pangkon
        // that has no letter to belong to, as happens when part of a word is pasted.
        const char* const signs[] = {"ꦲ", "ꦤ", "ꦏ", "ꦔ", "ꦒ", "ꦩ", "ꦝ", "ꦚ", "ꦕ", "ꦱ",
                                     "ꦶ",  "ꦸ",  "ꦺ", "ꦼ",  "ꦴ", "ꦁ",  "ꦂ",  "ꦃ", "꧀", "ꦿ"};
        std::uniform_int_distribution<std::size_t> sign(0, std::size(signs) - 1);
        std::uniform_int_distribution<int> signCount(1, 3);
        for (int i = 0; i < 150; ++i) {
            std::string filter;
            for (int n = signCount(random); n > 0; --n) {
                filter += signs[sign(random)];
            }
            filters.push_back(filter);
        }

        lookup::DictionaryLookup lookup(fixture.connection(), lookup::FormsLoading::inBackground);
        int found = 0;
        for (const std::string& filter : filters) {
            const std::string query = aksara::queryKeyOfAksara(filter);
            // An empty query would be found in each key, even the "" that stands for a NULL or a
            // BLOB, so the plain reading below could not say which rows to expect.
            if (query.empty()) {
                continue;
            }
            Keys ngoko;
            Keys krama;
            Keys every;
            // Deliberately the slow way: each entry's keys are made again for each filter and
            // searched one by one, so that the expected rows owe nothing to the index being
            // tested.
            for (std::int64_t key = 1; key <= blobEntry; ++key) {
                const auto keys = keysOf(key);
                const auto holds = [&](int level) {
                    return keys[std::size_t(level)].find(query) != std::string::npos;
                };
                if (holds(0)) {
                    ngoko.push_back(key);
                }
                if (holds(1) || holds(2)) {
                    krama.push_back(key);
                }
                if (holds(0) || holds(1) || holds(2)) {
                    every.push_back(key);
                }
            }
            found += every.empty() ? 0 : 1;
            const auto sorted = [](Keys keys) {
                std::sort(keys.begin(), keys.end());
                return keys;
            };
            lookup.search(filter, lookup::Scope::allLevels);
            // Sorted because the lookup answers in list order while the plain reading went through
            // the entries by key.
            QCOMPARE(sorted(listedKeys(lookup)), every);
            lookup.search(filter, lookup::Scope::ngoko);
            // In the Ngoko scope the Krama forms count only if no Ngoko word at all has the key;
            // one Ngoko match is enough to hide them.
            QCOMPARE(sorted(listedKeys(lookup)), ngoko.empty() ? krama : ngoko);
            QCOMPARE(lookup.foundInKramaOnly(), ngoko.empty() && !krama.empty());
        }
        // The filters find something often enough to tell.
        QVERIFY(found > 60);
    }

    // The keys follow the program's own changes and another program's.
    void scriptSearchFollowsChanges() {
        Fixture fixture;
        fixture.add("mangan", "nedha", "dhahar");
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search("ꦝꦲꦂ", lookup::Scope::allLevels);
        QCOMPARE(listedWords(lookup), QStringList{"mangan"});
        // Both Krama forms are replaced, so the key of "dhahar" must go along with the text. A key
        // left behind would still list the entry under its new word.
        lookup.update(1, "maem", "nedha", "nedha");
        lookup.search("ꦝꦲꦂ", lookup::Scope::allLevels);
        QCOMPARE(listedWords(lookup), QStringList{});
        // The script writes the second vowel of "maem" on a ha of its own, so the key has to treat
        // vowels side by side and vowels parted by h alike.
        lookup.search("ꦩꦲꦺꦩ꧀", lookup::Scope::allLevels);
        QCOMPARE(listedWords(lookup), QStringList{"maem"});
        const auto other = store::Connection::openExisting(fixture.path());
        store::DictionaryTable(*other).add("turu", "tilem", "saré");
        // The lookup is not told about the other connection's entry; the search itself has to
        // notice it and make keys for it. No Ngoko word matches here, so it is found through its
        // Krama Inggil form.
        lookup.search("ꦱꦫꦺ", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"turu"});
        QVERIFY(lookup.foundInKramaOnly());
    }

    void ownChangesAreSplicedIn() {
        Fixture fixture;
        for (const char* word : {"abang", "mangan", "turu"}) {
            fixture.add(word, std::string(word) + "-m", std::string(word) + "-i");
        }
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search("", lookup::Scope::ngoko);
        // A row number kept across changes on purpose. The list is abang, mangan, turu, so
        // position 1 is mangan, whose key is 2.
        const std::uint32_t mangan = lookup.rows()[1];

        const std::int64_t added = lookup.add("Èmbuh", "embuh-m", "embuh-i");
        // Returns the number of entries removed, here the one whose row number is still held
        // above.
        QCOMPARE(lookup.remove(2), 1);
        QCOMPARE(lookup.update(3, "lunga", "kesah", "tindak"), 1);
        // Not yet searched: the old rows are still there, the deleted one with its forms.
        QCOMPARE(lookup.index().text(mangan, lookup::Level::kramaInggil), "mangan-i");
        // Views that still show the old list go on asking by row number until they search again,
        // so a removed row must keep answering for its old entry.
        QCOMPARE(lookup.index().key(mangan), 2);

        lookup.search("", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), (QStringList{"abang", "Èmbuh", "lunga"}));
        // "Èmbuh" stands between the others because it sorts as "embuh", and the entry with key 3
        // has moved from the t's to the l's with its new word. The changed word alone decides the
        // place; the key stays.
        QCOMPARE(listedKeys(lookup), (Keys{1, added, 3}));
        lookup.search("kesah", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"lunga"});
        QVERIFY(lookup.foundInKramaOnly());

        // The same as an index read afresh from the file.
        lookup.search("", lookup::Scope::ngoko);
        lookup::DictionaryLookup fresh(fixture.connection());
        fresh.search("", lookup::Scope::ngoko);
        // The check that splicing leaves nothing behind: the index changed step by step has to
        // list the same keys in the same order as one built in a single pass.
        QCOMPARE(listedKeys(fresh), listedKeys(lookup));
        // A key that is not there is an ordinary answer of 0 entries, not a failure.
        QCOMPARE(lookup.remove(99), 0);
    }

    void anotherProgramsChangeIsNoticedBeforeTheNextSearch() {
        Fixture fixture;
        fixture.add("mangan", "nedha", "dhahar");
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search("an", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"mangan"});

        const auto other = store::Connection::openExisting(fixture.path());
        store::DictionaryTable(*other).add("tangan", "tangan", "asta");
        store::DictionaryTable(*other).update(1, "maem", "nedha", "dhahar");
        // The filter is the same as in the last search. Even so the last answer must not be given
        // again, as the entry it listed now has another word and a new one has come in.
        lookup.search("an", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"tangan"});
        lookup.search("dhahar", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"maem"});
        // Its own change after that is spliced, the other program's next one noticed again.
        lookup.add("pangan", "tedha", "dhahar");
        store::DictionaryTable(*other).remove(2);
        // One change of its own and one by the other program lie between the two searches. Taking
        // note of its own must not make the lookup regard the file as seen, or the removal would
        // be missed.
        lookup.search("", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), (QStringList{"maem", "pangan"}));
    }

    // A change made between two keystrokes is not missed by narrowing the last answer.
    void typingOnAfterAChangeSeesIt() {
        Fixture fixture;
        fixture.add("ngombe");
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search("ng", lookup::Scope::ngoko);
        // The new word belongs in the answer to "ng", but that answer was found before it was
        // added. Narrowing it to "ngo" would look at "ngombe" alone.
        lookup.add("ngopi", "m", "i");
        lookup.search("ngo", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), (QStringList{"ngombe", "ngopi"}));
    }

    void formsReadInTheBackgroundAreTheFilesForms() {
        Fixture fixture;
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 300; ++i) {
            const std::string n = std::to_string(i);
            fixture.add("tembung" + n, "madya" + n, "Inggil" + n);
        }
        fixture.connection().runScript("COMMIT");
        lookup::DictionaryLookup early(fixture.connection(), lookup::FormsLoading::inBackground);
        early.search("", lookup::Scope::ngoko);
        // The words are there at once; only the Krama forms are left to the thread, and an
        // unfiltered list does not need them.
        QCOMPARE(early.rows().size(), std::size_t{300});
        // A Krama search, and a change, wait for the forms.
        early.search("inggil299", lookup::Scope::ngoko);
        QCOMPARE(listedWords(early), QStringList{"tembung299"});
        QVERIFY(early.foundInKramaOnly());
        lookup::DictionaryLookup changing(fixture.connection(), lookup::FormsLoading::inBackground);
        const std::int64_t added = changing.add("abang", "abrit", "abrit");
        // A change has to be spliced into an index that is whole, so add returns only after the
        // background reading is done.
        QVERIFY(changing.formsLoaded());

        lookup::DictionaryLookup whole(fixture.connection());
        for (lookup::DictionaryLookup* lookup : {&early, &changing, &whole}) {
            // Searched again so that each lookup lists its full index, with pending changes in,
            // before the forms are compared.
            lookup->search("", lookup::Scope::ngoko);
        }
        const auto forms = [](const lookup::DictionaryLookup& lookup) {
            QStringList texts;
            for (const std::uint32_t row : lookup.rows()) {
                for (const auto level : {lookup::Level::ngoko, lookup::Level::kramaMadya,
                                         lookup::Level::kramaInggil}) {
                    const std::string_view text = lookup.index().text(row, level);
                    texts << QString::fromUtf8(text.data(), qsizetype(text.size()));
                }
            }
            return texts;
        };
        // The entry "abang" was added through the same connection by another lookup, which this
        // one does not hear of. It sorts first in the whole index, and its three forms are skipped
        // to make the two comparable.
        QCOMPARE(forms(early), forms(whole).mid(3));
        QCOMPARE(forms(changing), forms(whole));
        QCOMPARE(listedKeys(whole).front(), added);
        // Reading on the thread ended without an error; a failure would be kept there until it is
        // taken.
        QVERIFY(!early.takeFormsFailure());
    }

    // A damaged table page, which the words (read through their own index) never meet.
    void formsThatCannotBeReadLeaveTheWordsListed() {
        Fixture fixture;
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 400; ++i) {
            // Forms of 300 letters each spread the table over many pages, so that damaging one
            // page leaves the rest of the file in order.
            fixture.add("tembung" + std::to_string(i), std::string(300, 'm'),
                        std::string(300, 'i'));
        }
        fixture.connection().runScript("COMMIT");
        std::int64_t page = 0;
        // Asks the engine which pages the table itself occupies. Only a leaf page holds the
        // entries' forms, and the highest one lies well clear of the start of the file.
        fixture.connection().forEachRow(
            "SELECT max(pageno) FROM dbstat WHERE name = 'EngToMalay' AND pagetype = 'leaf'", {},
            [&page](auto values) { page = values[0].number; });
        // Page 1 carries the file header and the schema. Damage there would keep the file from
        // being opened at all, which is not what is tested.
        QVERIFY(page > 2);
        {
            QFile file(QString::fromStdString(fixture.path()));
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Pages are numbered from 1 and taken to be 4096 bytes, so page 5, for example, begins
            // at byte 16384. Overwriting the first 64 bytes spoils the page's header, and the
            // engine can no longer read it as part of the table.
            file.seek((page - 1) * 4096);
            file.write(QByteArray(64, '\xee'));
        }
        // A connection of its own, opened after the damage: the fixture's connection may still
        // have the sound page in its cache. The file object above is closed by its block, so the
        // bytes are written by now.
        const auto connection = store::Connection::openExisting(fixture.path());
        lookup::DictionaryLookup lookup(*connection, lookup::FormsLoading::inBackground);
        lookup.waitForForms();
        QVERIFY(lookup.takeFormsFailure() != nullptr);
        // The failure is handed over once. Taking it again gives nothing, so one failure is
        // reported a single time.
        QVERIFY(!lookup.takeFormsFailure());
        lookup.search("tembung39", lookup::Scope::ngoko);
        // "tembung39" itself and "tembung390" to "tembung399": eleven words, so none is lost with
        // the damaged page.
        QCOMPARE(lookup.rows().size(), std::size_t{11});
        QCOMPARE(lookup.index().text(lookup.rows()[0], lookup::Level::kramaMadya), "");
    }

    // Words of up to 300 letters, holding a filter nowhere, once or twice, anywhere (at a text's
    // start, its end, far from both): a search reads the words in blocks of many bytes, and a
    // word running on over several of them is listed once when it holds the filter and never
    // when it does not.
    void longWordsListedByWhatTheyHold() {
        Fixture fixture;
        std::mt19937 random(23);
        std::uniform_int_distribution<int> length(1, 300);
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 400; ++i) {
            std::string word(std::size_t(length(random)), 'x');
            for (int hits = int(random() % 3); hits > 0; --hits) {
                const std::size_t at = random() % word.size();
                // Normally two letters give way to "an" or to "g", the latter making the word one
                // shorter. At the last letter only one can be replaced, so a word of five x's hit
                // at position 4 ends as "xxxxan".
                word.replace(at, std::min<std::size_t>(2, word.size() - at),
                             random() % 2 ? "an" : "g");
            }
            // With no Krama forms stored, a filter found in no word stays without rows. Forms from
            // add would let the fall-back answer where the engine's statement lists nothing.
            fixture.addWordOnly(word);
        }
        fixture.connection().runScript("COMMIT");
        lookup::DictionaryLookup lookup(fixture.connection());
        for (const char* filter : {"a", "n", "g", "an", "ng", "xa", "nx", "xg", "anx"}) {
            lookup.search(filter, lookup::Scope::ngoko);
            QCOMPARE(listedKeys(lookup),
                     fixture.reference("SELECT Id FROM EngToMalay WHERE Istilah LIKE '%' || ?1 || "
                                       "'%' ORDER BY Istilah COLLATE NOCASE, Id",
                                       filter));
        }
    }

    // Large answers are ranked by a pass over the whole list: filters of one to twenty letters
    // over words of up to 300, some of them the filter itself, and an answer narrowed from the
    // last one, list the engine's best-first order.
    void bestFirstOfLargeAnswers() {
        Fixture fixture;
        std::mt19937 random(29);
        std::uniform_int_distribution<int> length(1, 300);
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 400; ++i) {
            // Every tenth word has 1 to 21 letters, so some are as short as the filters. Word 40,
            // for example, gets 1 + 19 = 20 letters, all x, and is exactly the longest filter
            // below.
            std::string word(std::size_t(i % 10 == 0 ? 1 + i % 21 : length(random)), 'x');
            if (i % 3 == 0) {
                word[random() % word.size()] = 'a';
            }
            fixture.addWordOnly(word);
        }
        // "kab" finds a sixth of the words; "kabu" is typed on and narrows that answer.
        for (int i = 0; i < 70; ++i) {
            // Seven are "kabar", which "kabu" has to drop, seven "sakabu", which hold it inside,
            // one is "kabu" itself and 55 begin with it. All three ranks are therefore present in
            // the narrowed answer.
            fixture.addWordOnly(i % 10 == 0   ? "kabar"
                                : i % 10 == 1 ? "sakabu"
                                : i == 2      ? "kabu"
                                              : "kabupaten" + std::to_string(i));
        }
        fixture.connection().runScript("COMMIT");
        // No folding is needed in this statement: the words and filters are plain lower-case
        // ASCII, where LIKE and NOCASE already agree with the index.
        const char* best = "SELECT Id FROM EngToMalay WHERE Istilah LIKE '%' || ?1 || '%' ORDER BY "
                           "CASE WHEN Istilah LIKE ?1 THEN 0 WHEN Istilah LIKE ?1 || '%' THEN 1 "
                           "ELSE 2 END, Istilah COLLATE NOCASE, Id";
        lookup::DictionaryLookup lookup(fixture.connection());
        for (const char* filter : {"x", "xx", "xxx", "xxxx", "xxxxx", "xxxxxxxxxxxxxxxxxxxx", "a",
                                   "xa", "ax", "axxxxxx"}) {
            lookup.search(filter, lookup::Scope::ngoko, lookup::Order::bestFirst);
            QCOMPARE(listedKeys(lookup), fixture.reference(best, filter));
        }
        lookup.search("kab", lookup::Scope::ngoko);
        // The answer being narrowed was asked for in list order, so the ranking has to be made
        // anew for the rows that remain.
        lookup.search("kabu", lookup::Scope::ngoko, lookup::Order::bestFirst);
        QCOMPARE(listedKeys(lookup), fixture.reference(best, "kabu"));
    }

    // Meanings drawn from thousands of different words, so the numbers the index gives them
    // take one, two and three bytes: a filter held by one word, by a few or by hundreds lists
    // what the engine lists, in list order and best first.
    void meaningsOfManyDifferentWords() {
        Fixture fixture;
        std::mt19937 random(17);
        const std::vector<std::string> syllables = {"ka", "ri", "mo", "tu", "ne", "sa", "li", "po"};
        std::set<std::string> distinct;
        std::uniform_int_distribution<size_t> syllable(0, syllables.size() - 1);
        std::uniform_int_distribution<int> length(2, 4);
        // Two to four of the eight syllables give 64 + 512 + 4096 = 4672 possible words. The
        // number asked for must stay below that, or the loop would never end.
        while (distinct.size() < 3500) {
            std::string word;
            for (int i = length(random); i > 0; --i) {
                word += syllables[syllable(random)];
            }
            distinct.insert(word);
        }
        const std::vector<std::string> words(distinct.begin(), distinct.end());
        // Some words far more often than others, as in a language.
        std::uniform_int_distribution<size_t> anyWord(0, words.size() - 1);
        // The set gives the words in alphabetical order, so the first hundred are the frequent
        // ones: half of all picks come from them, the other half from the whole list.
        std::uniform_int_distribution<size_t> frequentWord(0, 99);
        const auto pickWord = [&] {
            return words[random() % 2 == 0 ? frequentWord(random) : anyWord(random)];
        };
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 3000; ++i) {
            // Forms of letters no filter holds.
            fixture.add("x" + std::to_string(i), "y", "z");
            // Now and then a long meaning, running on over many bytes of the index.
            std::string english = pickWord();
            // Every fortieth entry gets 60 to 119 words more, the others a single word.
            for (int more = i % 40 == 0 ? 60 + int(random() % 60) : 0; more > 0; --more) {
                english += " " + pickWord();
            }
            fixture.addDetails(i + 1, i % 7 == 0 ? pickWord() : "", pickWord() + " " + pickWord(),
                               english);
        }
        fixture.connection().runScript("COMMIT");
        fixture.makeFoldedCopy();
        // The words are all text and no two are equal, so the folded word is enough and the rules
        // for NULL, BLOBs and equal words can be left out.
        const std::string order = " ORDER BY f0, Id";
        const std::string inMeanings = "SELECT Id FROM Folded WHERE m0 LIKE '%' || ?1 || '%' OR "
                                       "m1 LIKE '%' || ?1 || '%' OR m2 LIKE '%' || ?1 || '%'";
        // Plain equality and an unfolded filter do here, because the meanings and the filters are
        // lower-case letters without accents or wildcards.
        const std::string best = inMeanings +
                                 " ORDER BY CASE WHEN m0 = ?1 OR m1 = ?1 OR m2 = ?1 THEN 0 WHEN "
                                 "m0 LIKE ?1 || '%' OR m1 LIKE ?1 || '%' OR m2 LIKE ?1 || '%' "
                                 "THEN 1 ELSE 2 END, f0, Id";

        lookup::DictionaryLookup lookup(fixture.connection());
        // "am" is no syllable and occurs only across two, as in "kamo". The 60 further filters are
        // random pieces of the words, from one letter up to a whole word.
        std::vector<std::string> filters = {"k", "ka", "kari", "rimo", "sane", "potu", "am"};
        for (int i = 0; i < 60; ++i) {
            const std::string& word = words[anyWord(random)];
            const std::size_t from = random() % word.size();
            filters.push_back(word.substr(from, 1 + random() % (word.size() - from)));
        }
        for (const std::string& filter : filters) {
            const Keys expected = fixture.reference((inMeanings + order).c_str(), filter);
            // Needed for the check on where the rows were found: an empty answer would report
            // ngoko, not the meanings.
            QVERIFY(!expected.empty());
            lookup.search(filter, lookup::Scope::ngoko);
            QCOMPARE(listedKeys(lookup), expected);
            QCOMPARE(lookup.foundIn(), lookup::FoundIn::meanings);
            lookup.search(filter, lookup::Scope::allLevels);
            // The forms are made of x, y, z and digits, which no filter contains, so searching all
            // levels can add nothing to what the meanings give.
            QCOMPARE(listedKeys(lookup), expected);
            lookup.search(filter, lookup::Scope::ngoko, lookup::Order::bestFirst);
            QCOMPARE(listedKeys(lookup), fixture.reference(best.c_str(), filter));
        }
    }

    // The humble form and the meanings answer when no form matches, in both scopes, and stay
    // in step with the program's own changes and another program's.
    void searchByMeaning_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("allLevels");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("foundIn");
        // Passed through the data table as a plain int, since a column of the enum type would have
        // to be registered with Qt's type system first.
        const int meanings = int(lookup::FoundIn::meanings);
        QTest::newRow("Indonesian") << "makan" << false << QStringList{"mangan"} << meanings;
        QTest::newRow("English") << "EAT" << false << QStringList{"mangan"} << meanings;
        QTest::newRow("humble form") << "nyuwun" << false << QStringList{"njaluk"} << meanings;
        QTest::newRow("inside a word") << "minta" << false << QStringList{"njaluk"} << meanings;
        QTest::newRow("across words") << "ask f" << false << QStringList{"njaluk"} << meanings;
        // The pattern finds "minta" inside "meminta": the underscore takes the i and the percent
        // sign an empty stretch before the last a.
        QTest::newRow("wildcards") << "m_nt%a" << false << QStringList{"njaluk"} << meanings;
        // Two entries share this Krama Madya form. Since the forms answer, the meanings are not
        // asked at all.
        QTest::newRow("a form first") << "nedha" << false << QStringList{"mangan", "njaluk"}
                                      << int(lookup::FoundIn::kramaForms);
        QTest::newRow("all levels")
            << "sleep" << true << QStringList{"turu"} << int(lookup::FoundIn::ngoko);
        QTest::newRow("nowhere") << "xq" << false << QStringList{} << int(lookup::FoundIn::ngoko);
    }
    void searchByMeaning() {
        QFETCH(QString, filter);
        QFETCH(bool, allLevels);
        QFETCH(QStringList, expected);
        QFETCH(int, foundIn);
        Fixture fixture;
        fixture.add("mangan", "nedha", "dhahar");
        fixture.add("njaluk", "nedha", "mundhut");
        fixture.add("turu", "tilem", "sare");
        fixture.addDetails(1, "", "makan", "eat");
        fixture.addDetails(2, "nyuwun", "meminta", "ask for");
        fixture.addDetails(3, "", "tidur", "sleep");
        lookup::DictionaryLookup lookup(fixture.connection(), lookup::FormsLoading::inBackground);
        lookup.search(utf8(filter), allLevels ? lookup::Scope::allLevels : lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), expected);
        QCOMPARE(int(lookup.foundIn()), foundIn);
    }

    void meaningsFollowChanges() {
        Fixture fixture;
        fixture.add("mangan", "nedha", "dhahar");
        fixture.addDetails(1, "", "Makan", "eat");
        lookup::DictionaryLookup lookup(fixture.connection());
        // The meaning is given back as stored, with its capital; folding serves the comparison
        // only.
        QCOMPARE(lookup.index().meaning(0, lookup::Meaning::indonesian), "Makan");
        // Details written beside a change of the forms come along with it.
        fixture.addDetails(2, "", "minum", "drink");
        // The details for key 2 were written before the entry existed. Adding it takes the next
        // free key, which is 2, and reads the waiting details in the same step; the check below
        // makes sure the keys did meet.
        const std::int64_t ngombe = lookup.add("ngombe", "ngunjuk", "ngunjuk");
        QCOMPARE(ngombe, 2);
        lookup.search("drink", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"ngombe"});
        // Details changed alone are brought in on request.
        fixture.addDetails(1, "", "makan", "dine");
        // These details were written past the lookup, on its own connection, and no form changed,
        // so it has to be told which entry to read again.
        lookup.entryChanged(1);
        lookup.search("dine", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"mangan"});
        lookup.search("eat", lookup::Scope::ngoko);
        // The old meaning must be gone and not merely joined by the new one.
        QVERIFY(lookup.rows().empty());
        // Taken and restored with its details.
        const auto taken = lookup.take(ngombe);
        lookup.search("drink", lookup::Scope::ngoko);
        QVERIFY(lookup.rows().empty());
        // Put back under its old key with what take handed over, so the details found by "drink"
        // belong to the entry again.
        QVERIFY(lookup.restore(ngombe, *taken));
        lookup.search("drink", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"ngombe"});
        // Another program's change is noticed.
        const auto other = store::Connection::openExisting(fixture.path());
        // Only the details table is touched, so noticing another program's changes cannot depend
        // on the entries table alone.
        other->runCommand("UPDATE EntryDetails SET English = 'swallow' WHERE Id = 2", {});
        lookup.search("swallow", lookup::Scope::ngoko);
        QCOMPARE(listedWords(lookup), QStringList{"ngombe"});
        // The same as an index read afresh.
        lookup::DictionaryLookup fresh(fixture.connection());
        for (const std::uint32_t row : {0u, 1u}) {
            for (const auto field : {lookup::Meaning::kramaAndhap, lookup::Meaning::indonesian,
                                     lookup::Meaning::english}) {
                QCOMPARE(lookup.index().meaning(row, field), fresh.index().meaning(row, field));
            }
        }
    }

    // A file without the details table, or with one the program cannot read, has no meanings.
    void noDetailsTable() {
        Fixture fixture;
        fixture.add("mangan", "nedha", "dhahar");
        lookup::DictionaryLookup without(fixture.connection());
        without.search("makan", lookup::Scope::ngoko);
        QVERIFY(without.rows().empty());
        // Same name, but without the columns for the humble form and the meanings. This plain
        // CREATE works because the fixture has made no details table of its own.
        fixture.addRaw("CREATE TABLE EntryDetails (Id INTEGER PRIMARY KEY, Other TEXT)");
        lookup::DictionaryLookup foreign(fixture.connection(), lookup::FormsLoading::inBackground);
        foreign.search("makan", lookup::Scope::ngoko);
        QVERIFY(foreign.rows().empty());
        // A details table that cannot be used counts as having no meanings, not as a failed
        // reading, so there is nothing to report.
        QVERIFY(!foreign.takeFormsFailure());
    }

    void bestFirst_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("allLevels");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("exact, beginning, rest")
            << "man" << false
            << QStringList{"man", "mancing", "mangan", "Mangga", "jaman", "paman"};
        QTest::newRow("accents folded") << "MÁNGGA" << false << QStringList{"Mangga"};
        // The underscore keeps the ranks meaningful: "man" is covered whole by the pattern, three
        // words begin with a match, and two only contain one.
        QTest::newRow("wildcards") << "m_n" << false << QStringList{"man",    "mancing", "mangan",
                                                                    "Mangga", "jaman",   "paman"};
        // The ranks go by the Krama forms and not by the words listed: "dhahar" is mangan's whole
        // form, while jaman's "dhahar sekul" only begins with it. By word alone jaman would come
        // first.
        QTest::newRow("Krama forms") << "dhahar" << false << QStringList{"mangan", "jaman"};
        QTest::newRow("all levels") << "dhahar" << true << QStringList{"mangan", "jaman"};
        // Paman has the meaning "eat" itself and mangan "to eat", so an exact meaning outranks one
        // that holds the filter further in.
        QTest::newRow("meanings") << "eat" << false << QStringList{"paman", "mangan"};
        QTest::newRow("meanings, beginning")
            << "makan" << false << QStringList{"mangan", "mancing", "jaman"};
    }
    void bestFirst() {
        QFETCH(QString, filter);
        QFETCH(bool, allLevels);
        QFETCH(QStringList, expected);
        Fixture fixture;
        fixture.add("jaman", "dhahar sekul", "m");
        fixture.add("mangan", "nedha", "dhahar");
        fixture.add("paman", "m", "i");
        fixture.add("Mangga", "m", "i");
        fixture.add("man", "m", "i");
        fixture.add("mancing", "m", "i");
        fixture.addDetails(2, "", "makan", "to eat");
        fixture.addDetails(3, "", "", "eat");
        fixture.addDetails(6, "", "makanan", "");
        fixture.addDetails(1, "", "", "how makan");
        lookup::DictionaryLookup lookup(fixture.connection());
        const auto scope = allLevels ? lookup::Scope::allLevels : lookup::Scope::ngoko;
        lookup.search(utf8(filter), scope, lookup::Order::bestFirst);
        QCOMPARE(listedWords(lookup), expected);
        // Typing on narrows the answer in list order, and orders it again.
        lookup.search(utf8(filter).substr(0, 1), scope, lookup::Order::list);
        // The first letter may have been answered from elsewhere: "e" is in no Ngoko word but in
        // the Krama forms "nedha" and "dhahar sekul", while "eat" is only in the meanings. The
        // final list must be the same as without that detour.
        lookup.search(utf8(filter), scope, lookup::Order::bestFirst);
        QCOMPARE(listedWords(lookup), expected);
    }

    void suggestions_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // Mangan is one edit away, the others two each: the nearest comes first, and equal
        // distances stay in list order, mangsa before pangan.
        QTest::newRow("one letter replaced")
            << "mangam" << QStringList{"mangan", "mangsa", "pangan"};
        QTest::newRow("one letter too many") << "ngombeh" << QStringList{"ngombé"};
        QTest::newRow("case and accents") << "NGOMBÈH" << QStringList{"ngombé"};
        // Two edits are the limit, as the rows with mangsa and pangan show, so a word three
        // letters too long brings nothing.
        QTest::newRow("three edits away") << "turuuuu" << QStringList{};
        // "mangan" is only two edits from this text, but a filter with wildcards is a pattern and
        // not a misspelled word, so nothing is suggested.
        QTest::newRow("wildcards") << "mang%" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        // Distance is counted in characters. The one extra letter here is three bytes long, so
        // counting bytes would put the word out of reach.
        QTest::newRow("Javanese script") << "ꦩꦔꦤ꧀ꦤ" << QStringList{"ꦩꦔꦤ꧀"};
    }
    void suggestions() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        Fixture fixture;
        for (const char* word : {"turu", "mangan", "pangan", "ngombé", "mangsa", "ꦩꦔꦤ꧀"}) {
            fixture.add(word);
        }
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search(utf8(filter), lookup::Scope::allLevels);
        QStringList words;
        for (const lookup::Suggestion& suggestion : lookup.suggestions(utf8(filter))) {
            const auto word = lookup.index().text(suggestion.row, lookup::Level::ngoko);
            words << QString::fromUtf8(word.data(), qsizetype(word.size()));
            QCOMPARE(suggestion.key, lookup.index().key(suggestion.row));
        }
        QCOMPARE(words, expected);
    }

    // Against every word's distance worked out one by one.
    void suggestionsAreTheNearestWords() {
        // Letters of one, two and three bytes, and one byte that is no UTF-8 at all, so that
        // counting characters is told apart from counting bytes.
        const std::vector<std::string> letters = {"a", "n", "g", "é", "ꦲ", "\xff"};
        std::mt19937 random(17);
        Fixture fixture;
        fixture.connection().runScript("BEGIN");
        for (int i = 0; i < 400; ++i) {
            fixture.addWordOnly(randomText(random, letters, 6));
        }
        fixture.addRaw("INSERT INTO EngToMalay(Istilah) VALUES (NULL)");
        fixture.addRaw("INSERT INTO EngToMalay(Istilah) VALUES (x'616e')");
        fixture.connection().runScript("COMMIT");
        lookup::DictionaryLookup lookup(fixture.connection());
        lookup.search("", lookup::Scope::ngoko);
        const auto characters = [](const std::string& text) {
            // Each code point becomes one element, and the stray byte becomes a replacement
            // character, so it counts as one letter too.
            return QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4();
        };
        // The usual edit distance with a single row kept: row[j] is the cost of turning the
        // letters of a read so far into the first j of b. For "an" and "n" the row goes from 0, 1
        // to 1, 1 and ends as 2, 1: one letter removed.
        const auto distance = [](const QList<uint>& a, const QList<uint>& b) {
            std::vector<int> row(std::size_t(b.size()) + 1);
            std::iota(row.begin(), row.end(), 0);
            for (qsizetype i = 1; i <= a.size(); ++i) {
                // Holds the previous row's value one place to the left, which the loop is about to
                // overwrite. It is saved before each write, for replacing or keeping a letter
                // starts from it.
                int diagonal = row[0];
                row[0] = int(i);
                for (qsizetype j = 1; j <= b.size(); ++j) {
                    const int above = row[std::size_t(j)];
                    row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                                    diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                    diagonal = above;
                }
            }
            return row.back();
        };
        for (int i = 0; i < 200; ++i) {
            const std::string filter = randomText(random, letters, 7);
            std::vector<std::pair<int, std::uint32_t>> expected;
            for (std::uint32_t row = 0; row < lookup.index().rowCount(); ++row) {
                // Entries whose word is NULL or a BLOB have no letters to compare and must not be
                // suggested, although their empty text would be close to a short filter.
                if (lookup.index().kind(row, lookup::Level::ngoko) != lookup::ValueKind::text) {
                    continue;
                }
                const int edits = distance(
                    characters(lookup::folded(lookup.index().text(row, lookup::Level::ngoko))),
                    characters(lookup::folded(filter)));
                if (edits <= lookup::NearestWords::maxDistance) {
                    expected.emplace_back(edits, row);
                }
            }
            // Pairs sort by distance first and then by row, which is list order, and the five best
            // are kept: the same choice and the same order the lookup has to make.
            std::sort(expected.begin(), expected.end());
            expected.resize(std::min<std::size_t>(expected.size(), 5));
            std::vector<std::pair<int, std::uint32_t>> found;
            for (const lookup::Suggestion& suggestion : lookup.suggestions(filter)) {
                found.emplace_back(suggestion.distance, suggestion.row);
            }
            // An empty filter gets no suggestions, even though each word of one or two letters is
            // within reach of it.
            QCOMPARE(found, filter.empty() ? decltype(expected){} : expected);
        }
    }

    void indexBuiltFromAnyOrderIsTheSame() {
        std::vector<std::string> words = {"b", "A", "á", "a", "c", "B", "ä", "a"};
        auto build = [&](std::vector<std::size_t> order) {
            lookup::IndexBuilder builder;
            for (const std::size_t i : order) {
                // The key is the position in the list of words, not the order of adding, so the
                // same word has the same key in each of the three builds.
                builder.addWord(std::int64_t(i), lookup::FieldValue{words[i]});
            }
            for (std::size_t i = 0; i < words.size(); ++i) {
                // The forms are given after all the words and always in key order, so an entry is
                // matched to its word by key and not by when it was added.
                builder.addForms(std::int64_t(i), {}, {});
            }
            const lookup::WordIndex index = builder.build();
            Keys keys;
            for (std::uint32_t row = 0; row < index.rowCount(); ++row) {
                keys.push_back(index.key(row));
            }
            return keys;
        };
        // Folded, the words are four kinds of a, then b and c. Among the a's the stored bytes
        // decide: "A" (1), the two "a" by key (3, 7), "á" (2), "ä" (6). Then "B" (5) before "b"
        // (0), and "c" (4).
        const Keys expected{1, 3, 7, 2, 6, 5, 0, 4};
        QCOMPARE(build({0, 1, 2, 3, 4, 5, 6, 7}), expected);
        QCOMPARE(build({7, 6, 5, 4, 3, 2, 1, 0}), expected);
        QCOMPARE(build({3, 7, 1, 0, 5, 2, 6, 4}), expected);
    }
};

// Runs the tests without a graphical application, as nothing here shows a window. The generated
// file included after it is needed because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(LookupTest)
#include "tst_lookup.moc"
