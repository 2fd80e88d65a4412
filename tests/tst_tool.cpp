/*
 * Runs the command-line program as a separate process and checks what a user or script would see:
 * exit code, both output streams and the files left behind. A typical test fills a throwaway
 * dictionary, puts word lists beside it, calls runTool in that folder and then compares the
 * returned Run and the dictionary's rows. Functions ending in _data supply the table for the test
 * of the same name, which reads each row with QFETCH. The expectations separate 0 for success, 1
 * for a request that was understood but failed or found problems, and 2 for a command line that
 * does not parse.
 */
#include "store/Connection.h"
#include "store/EntryForms.h"
#include "store/LessonLists.h"
#include "support/TestDictionary.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a finished run left behind. The streams are kept apart because the tests also check which
// of the two a message went to; both are decoded as UTF-8.
struct Run {
    int exitCode;
    QString out;
    QString err;
};

// Runs the command-line program in the folder, to its end; language, when given, is the
// desktop's (LANGUAGE).
Run runTool(const QString& folder, const QStringList& arguments, const QString& language = {}) {
    QProcess process;
    // The tests pass bare names such as Lorvani.mdb, which resolve against this folder. The
    // expected messages carry the same bare names, so they do not depend on where the temporary
    // folder lies.
    process.setWorkingDirectory(folder);
    if (!language.isEmpty()) {
        // setProcessEnvironment replaces the whole environment, so the system's is copied first
        // and only LANGUAGE is changed. Without the copy the program would lose PATH and
        // everything else it inherits.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), language);
        process.setProcessEnvironment(environment);
    }
    // LORVANI_TOOL is a macro the build has to define as a string literal, since QStringLiteral
    // accepts nothing else.
    process.start(QStringLiteral(LORVANI_TOOL), arguments);
    // QProcess collects both streams while it waits, so a long output cannot block the program on
    // a full pipe. The limit of 60'000 milliseconds replaces the default of 30 seconds, and the
    // warning prints the arguments to tell which run was slow.
    if (!process.waitForFinished(60'000)) {
        qWarning() << "the tool did not finish" << arguments;
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The order matters: the entries get the Ids 1, 2 and 3 in turn. A lesson list made from {3, 1}
// therefore means omah and turu, and the first entry an import adds to this sample shows up as 4.
const std::vector<TestEntry> sample = {
    {"turu", "tilem", "sare"},
    {"mangan", "nedha", "dhahar"},
    {"omah", "griya", "dalem"},
};

} // namespace

// Qt Test calls the private slots by name through the meta-object. The class has no fields, so the
// tests pass nothing to one another and each sets up the files it needs.
class ToolTest : public QObject {
    Q_OBJECT

private slots:
    // Arguments that do not fit a command's form expect code 2 and the usage text; a well-formed
    // command that cannot be carried out expects 1 and a message naming the cause. Each row looks
    // for one piece of the message.
    void everyRefusalExitsNonZeroWithAMessage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << 2 << "usage: lorvani-dictionary";
        QTest::newRow("unknown command") << QStringList{"merge", "a", "b"} << 2 << "usage:";
        QTest::newRow("an operand short") << QStringList{"import", "list.tsv"} << 2 << "usage:";
        QTest::newRow("unknown option")
            << QStringList{"export", "Lorvani.mdb", "out.tsv", "--fast"} << 2 << "usage:";
        // An option at the end with no value after it is a mistake in the command line, hence 2.
        // In the next row a value is there but names no known format, hence 1.
        QTest::newRow("format without its value")
            << QStringList{"export", "Lorvani.mdb", "out.tsv", "--format"} << 2 << "usage:";
        QTest::newRow("unknown format")
            << QStringList{"export", "Lorvani.mdb", "out.tsv", "--format", "xls"} << 1
            << "unknown format \"xls\"";
        // Without --format the format is taken from the file's ending, and .xlsx stands for none
        // the program writes.
        QTest::newRow("format not in the name") << QStringList{"export", "Lorvani.mdb", "out.xlsx"}
                                                << 1 << "cannot tell the format of out.xlsx";
        QTest::newRow("no such dictionary") << QStringList{"export", "Missing.mdb", "out.tsv"} << 1
                                            << "unable to open database file";
        QTest::newRow("no such word list") << QStringList{"import", "missing.csv", "Lorvani.mdb"}
                                           << 1 << "cannot read missing.csv";
        QTest::newRow("not UTF-8") << QStringList{"import", "latin1.csv", "Lorvani.mdb"} << 1
                                   << "latin1.csv: the file is not in UTF-8";
        // The same arguments as the row before: a row can look for one substring only, so the
        // reason and the advice that goes with it take two rows.
        QTest::newRow("not UTF-8, and how to read it")
            << QStringList{"import", "latin1.csv", "Lorvani.mdb"} << 1
            << "give --encoding windows-1252";
        QTest::newRow("unknown encoding")
            << QStringList{"import", "latin1.csv", "Lorvani.mdb", "--encoding", "latin9"} << 1
            << "unknown encoding \"latin9\"";
        QTest::newRow("rejected rows") << QStringList{"import", "rejects.tsv", "Lorvani.mdb"} << 1
                                       << "rejects.tsv:3: no Krama Inggil";
        QTest::newRow("cannot write")
            << QStringList{"export", "Lorvani.mdb", "no/such/folder/out.csv"} << 1
            << "cannot write";
        // Missing operands give 2, as for the other commands, but an unknown action with its
        // operands in place, as in the next row, gives 1.
        QTest::newRow("list without its operands") << QStringList{"list", "show"} << 2 << "usage:";
        QTest::newRow("unknown list action")
            << QStringList{"list", "print", "Lorvani.mdb", "Body"} << 1 << "unknown list action";
        QTest::newRow("no such list")
            << QStringList{"list", "show", "Lorvani.mdb", "Body"} << 1 << "no list named \"Body\"";
        // The dictionary has no list named Body, yet the message expected is about the missing
        // FILE, not the list. The worksheet row below relies on the same order: the unknown column
        // is reported although the list does not exist.
        QTest::newRow("pdf without its file")
            << QStringList{"list", "pdf", "Lorvani.mdb", "Body"} << 1 << "needs a FILE";
        QTest::newRow("unknown worksheet column")
            << QStringList{"list", "pdf", "Lorvani.mdb", "Body", "x.pdf", "--worksheet", "aksara"}
            << 1 << "unknown column \"aksara\"";
    }
    // Each row gets a fresh dictionary and both faulty word lists, whether its arguments use them
    // or not, so the closing count of files is the same for all rows.
    void everyRefusalExitsNonZeroWithAMessage() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestDictionary dictionary(sample);
        // The byte E9 opens a three-byte sequence in UTF-8, and the comma after it cannot continue
        // one, so the file is invalid as UTF-8. In Windows-1252 the same byte is a plain é.
        writeTestFile(dictionary.folder() + "/latin1.csv", "sa\xE9,x,y\n");
        writeTestFile(dictionary.folder() + "/rejects.tsv", "a\tb\tc\nd\te\tf\ng\th\n");
        const Run run = runTool(dictionary.folder(), arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refusal changes nothing.
        QCOMPARE(dictionary.rows().size(), sample.size());
        // The three files are the dictionary, latin1.csv and rejects.tsv. A fourth would be a
        // half-written export or some other leftover of the refused command.
        QCOMPARE(QDir(dictionary.folder()).entryList(QDir::Files).size(), 3);
    }

    // Takes one lesson list through show, export and pdf. The three share the order of the entries
    // but differ in their form: tabs and bare line feeds on the screen, a CSV file, and a printed
    // page with a column left out.
    void aLessonListIsShownExportedAndMadeIntoAWorksheet() {
        TestDictionary dictionary(sample);
        // The Ids run against the dictionary's order on purpose: omah (3) must come before turu
        // (1) in the outputs below, which proves that the list's own order is kept.
        store::LessonLists(dictionary.inspect()).create("Body parts", {3, 1});
        Run run = runTool(dictionary.folder(), {"list", "show", "Lorvani.mdb", "Body parts"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("ngoko\tkrama_madya\tkrama_inggil\nomah\tgriya\tdalem\n"
                                         "turu\ttilem\tsare\n"));
        run = runTool(dictionary.folder(),
                      {"list", "export", "Lorvani.mdb", "Body parts", "body.csv"});
        QCOMPARE(run.exitCode, 0);
        // The exported CSV starts with the UTF-8 byte order mark and ends its lines with CR LF;
        // what show prints has neither.
        QCOMPARE(readTestFile(dictionary.folder() + "/body.csv"),
                 QByteArray("\xEF\xBB\xBFngoko,krama_madya,krama_inggil\r\nomah,griya,dalem\r\n"
                            "turu,tilem,sare\r\n"));
        run = runTool(dictionary.folder(), {"list", "pdf", "Lorvani.mdb", "Body parts", "body.pdf",
                                            "--worksheet", "krama-inggil"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // pdftotext has to be installed and on the PATH; if it cannot start, waitForFinished
        // returns false and the test fails. The operand "-" sends the text to standard output.
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {dictionary.folder() + "/body.pdf", "-"});
        QVERIFY(text.waitForFinished(60'000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        // Besides the words, the page must carry the list's name, the dictionary's file name and
        // the page count.
        for (const char* shown :
             {"Body parts", "omah", "griya", "turu", "tilem", "Lorvani.mdb", "Page 1 of 1"}) {
            QVERIFY2(read.contains(QLatin1String(shown)), shown);
        }
        // dalem and sare are the Krama Inggil forms of the two entries. The worksheet leaves that
        // column for the learner to fill in, so neither answer may appear anywhere in the text.
        QVERIFY(!read.contains(QLatin1String("dalem")));
        QVERIFY(!read.contains(QLatin1String("sare")));
    }

    void exportThenImportGivesTheSameEntries_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("tsv") << "list.tsv" << QStringList{};
        QTest::newRow("csv") << "list.csv" << QStringList{};
        // The ending .data names no format, so both the export and the import depend on the
        // option. The capitals show that CSV is accepted as well as csv.
        QTest::newRow("csv by option") << "list.data" << QStringList{"--format", "CSV"};
    }
    // Exports a dictionary of difficult texts and imports the file into another that already holds
    // one of them, so a form changed on the way shows up as a wrong row or a wrong count.
    void exportThenImportGivesTheSameEntries() {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        // Characters the two formats have to escape or quote: tab, line feed and backslash for
        // TSV; quotes, commas and line breaks for CSV. The blanks around a form must survive, as
        // must a lone CR, a CR LF pair and characters of three and four bytes in UTF-8.
        const std::vector<TestEntry> awkward = {
            {"tab\there", "two\nlines", "back\\slash"},
            {"\"quoted\"", "a,b;c", " blanks "},
            {"\xEA\xA6\xB2\xEA\xA6\x8F", "\xF0\x9F\x98\x80", "cr\rlf\r\n"},
        };
        TestDictionary source(awkward);
        Run run = runTool(source.folder(), QStringList{"export", "Lorvani.mdb", file} + options);
        QCOMPARE(run.exitCode, 0);
        // A successful export must leave no file under the .partial name beside the finished one.
        QVERIFY(!QFile::exists(source.folder() + "/" + file + ".partial"));

        // The target already holds the quoted entry. Of the three imported rows one is therefore
        // skipped and two are added, making 2 + 2 = 4. If the export had altered any of its three
        // forms, it would not be recognised and the count would be 3 added.
        TestDictionary target({{"turu", "tilem", "sare"}, awkward[1]});
        QVERIFY(QFile::copy(source.folder() + "/" + file, target.folder() + "/" + file));
        run = runTool(target.folder(), QStringList{"import", file, "Lorvani.mdb"} + options);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "added 2 entries from " + file + "; skipped 1 already there\n");
        const auto rows = target.rows();
        QCOMPARE(rows.size(), std::size_t{4});
        // The list is written in word order, as the window lists it.
        QCOMPARE(rows[2], "3|" + awkward[0].word + '|' + awkward[0].kramaMadya + '|' +
                              awkward[0].kramaInggil);
        // The quoted entry sorts first in the file but is skipped, and it uses up no Id: the next
        // two rows become 3 and 4.
        QCOMPARE(rows[3], "4|" + awkward[2].word + '|' + awkward[2].kramaMadya + '|' +
                              awkward[2].kramaInggil);
    }

    // The counterpart of the refusal of rejects.tsv above: with --skip-rejected the good rows go
    // in and the exit code is 0, but the rejected row is still reported on the error stream.
    void rejectedRowsCanBeLeftOut() {
        TestDictionary dictionary(sample);
        // One row of each kind: a new entry, a row with a single form, and an entry the sample
        // already holds. The summary must count each of them once.
        writeTestFile(dictionary.folder() + "/list.csv",
                      "abang,abrit,abrit\nijo\nturu,tilem,sare\n");
        const Run run =
            runTool(dictionary.folder(), {"import", "list.csv", "Lorvani.mdb", "--skip-rejected"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "list.csv:2: no Krama Madya and no Krama Inggil: a row needs three "
                          "forms\n");
        QCOMPARE(run.out, "added 1 entry from list.csv; skipped 1 already there and 1 "
                          "rejected\n");
        QCOMPARE(dictionary.rows().back(), "4|abang|abrit|abrit");
    }

    // Every command reads a word list alike: a list exported, made into a new dictionary, checked
    // and exported again comes out byte for byte, header, details and escapes included.
    void aWordListRoundTripsThroughEveryCommand() {
        store::EntryForms mangan{"mangan", "nedha", "dhahar"};
        // The details are given by position, in the order of the file's columns: Krama Andhap,
        // Indonesian, English, example, its Krama, note and source. The last holds a backslash and
        // a tab so that the escapes are tested in a detail too.
        mangan.details = {"", "makan", "eat", "Aku mangan.", "Kula nedha.", "", "a\\b\tc"};
        // A list that gives meanings gives both for every entry, or the check reports it.
        store::EntryForms backslash{"back\\slash", "x\\ty", "z"};
        backslash.details.indonesian = "garis miring terbalik";
        backslash.details.english = "backslash";
        store::EntryForms turu{"turu", "tilem", "sare"};
        turu.details.indonesian = "tidur";
        turu.details.english = "sleep";
        TestDictionary source({backslash, mangan, turu});
        const QString folder = source.folder();
        QCOMPARE(runTool(folder, {"export", "Lorvani.mdb", "first.tsv"}).exitCode, 0);
        // Builds the second dictionary from the exported file alone, so whatever the export left
        // out cannot reappear in second.tsv.
        const Run made = runTool(folder, {"create-if-missing", "New.mdb", "first.tsv"});
        QCOMPARE(made.out, "made New.mdb with 3 entries\n");
        const Run checked = runTool(folder, {"check", "first.tsv"});
        QVERIFY2(checked.exitCode == 0 && checked.out.endsWith("3 entries, no problems found\n"),
                 qPrintable(checked.out));
        QCOMPARE(runTool(folder, {"export", "New.mdb", "second.tsv"}).exitCode, 0);
        const QByteArray first = readTestFile(folder + "/first.tsv");
        // The header names the detail columns here because entries have details; a dictionary
        // without them is exported under the three form columns only, as
        // exportTsvWritesTheReadableFormat expects.
        QVERIFY(first.startsWith("ngoko\tkrama_madya\tkrama_inggil\tkrama_andhap\t"));
        // In the file the backslash is doubled and the tab is written as a backslash and a t. The
        // literal doubles each of those backslashes once more for C++.
        QVERIFY(first.contains("a\\\\b\\tc"));
        QCOMPARE(readTestFile(folder + "/second.tsv"), first);
    }

    // A whole dictionary comes back whole, entries with an empty form too.
    void anExportWithAnEmptyFormImportsWhole() {
        // An empty form differs from a missing one: kosong is written as three fields, two of them
        // empty, and is accepted, whereas a row with fewer than three fields is rejected.
        TestDictionary source({{"kosong", "", ""}, {"", "", "x"}, {"turu", "tilem", "sare"}});
        QCOMPARE(runTool(source.folder(), {"export", "Lorvani.mdb", "all.csv"}).exitCode, 0);
        TestDictionary target;
        QVERIFY(QFile::copy(source.folder() + "/all.csv", target.folder() + "/all.csv"));
        const Run run = runTool(target.folder(), {"import", "all.csv", "Lorvani.mdb"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "added 3 entries from all.csv; skipped 0 already there\n"
                          "2 of the added entries have an empty form\n");
        // The empty word sorts first in the export, so it gets Id 1 in the new dictionary although
        // it was second in the source.
        QCOMPARE(target.rows(),
                 (std::vector<std::string>{"1|||x", "2|kosong||", "3|turu|tilem|sare"}));
    }

    // Imports the same file twice. The first run adds what is new and only mentions the details it
    // could fill; the second, with --fill-details, fills them.
    void importReadsWindows1252AndFillsDetailsWhenAsked() {
        TestDictionary dictionary(sample);
        // The bytes 93 and 94 are curly quotes in Windows-1252 but control characters in Latin-1,
        // so they tell the two encodings apart. The header lets the file give English without the
        // detail columns that would come before it.
        writeTestFile(dictionary.folder() + "/list.csv",
                      "ngoko,krama_madya,krama_inggil,english\r\nturu,tilem,sare,sleep\r\n"
                      "sa\xE9,x,y,\x93good\x94\r\n");
        Run run = runTool(dictionary.folder(),
                          {"import", "list.csv", "Lorvani.mdb", "--encoding", "windows-1252"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "added 1 entry from list.csv; skipped 1 already there\n"
                          "1 entry already there lacks details the list brings; give "
                          "--fill-details to fill it\n");
        QCOMPARE(dictionary.rows().back(), "4|sa\xC3\xA9|x|y");
        // Now both rows are already there, so 0 are added and 2 skipped. Only turu is filled: the
        // other entry received its English when the first run added it.
        run = runTool(dictionary.folder(), {"import", "list.csv", "Lorvani.mdb", "--encoding",
                                            "windows-1252", "--fill-details"});
        QCOMPARE(run.out, "added 0 entries from list.csv; skipped 2 already there\n"
                          "filled empty details of 1 entry already there\n");
        run = runTool(dictionary.folder(), {"export-tsv", "Lorvani.mdb"});
        // Ten columns, three forms and seven details: two empty ones stand before sleep and four
        // after it. The tabs are written even where nothing follows, so a column keeps its place.
        QVERIFY2(run.out.contains("turu\ttilem\tsare\t\t\tsleep\t\t\t\t\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains(
                     QString::fromUtf8("sa\xC3\xA9\tx\ty\t\t\t\xE2\x80\x9Cgood\xE2\x80\x9D")),
                 qPrintable(run.out));
    }

    // Written to standard output, with tab, line feed and backslash escaped, so an entry always
    // takes a single line whatever its forms contain.
    void exportTsvWritesTheReadableFormat() {
        TestDictionary dictionary({{"a\tb", "c\nd", "e\\f"}});
        const Run run = runTool(dictionary.folder(), {"export-tsv", "Lorvani.mdb"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "ngoko\tkrama_madya\tkrama_inggil\na\\tb\tc\\nd\te\\\\f\n");
    }

    // The statements, run into an empty table, give back every entry exactly: quotes, line
    // breaks and a missing form (NULL) included.
    void exportSqlGivesStatementsThatRebuildTheEntries() {
        TestDictionary dictionary({{"ra'ja", "line\nbreak", "x"}, {"omah", "griya", "dalem"}});
        // IstilahDes holds the third form, Krama Inggil; IstilahDesc, one letter longer, holds the
        // second. The update replaces the x given above with NULL.
        dictionary.inspect().runCommand("UPDATE EngToMalay SET IstilahDes = NULL WHERE Id = 1", {});
        const Run run = runTool(dictionary.folder(), {"export-sql", "Lorvani.mdb"});
        QCOMPARE(run.exitCode, 0);
        // The quote is doubled, the line break stands as it is inside the literal, and NULL is
        // written without quotes, so that it does not come back as a text or an empty form.
        QVERIFY2(run.out.contains("VALUES ('ra''ja', 'line\nbreak', NULL);"), qPrintable(run.out));
        TestDictionary rebuilt;
        rebuilt.inspect().runScript(run.out.toUtf8().constData());
        // Joining a text with NULL gives NULL in SQL, which would lose the whole row, so the
        // missing form is replaced by a visible mark before the parts are joined.
        const auto typed = [](TestDictionary& d) {
            std::vector<std::string> rows;
            d.inspect().runQuery(
                "SELECT Istilah || '|' || IstilahDesc || '|' || "
                "coalesce(IstilahDes, '(NULL)') AS row FROM EngToMalay ORDER BY Id",
                {}, {"row"}, [&rows](auto values) { rows.emplace_back(values[0]); });
            return rows;
        };
        // Ordered by Id, omah now comes first although ra'ja had Id 1 in the source: the
        // statements follow word order and the rebuilt table numbers the entries anew.
        QCOMPARE(typed(rebuilt),
                 (std::vector<std::string>{"omah|griya|dalem", "ra'ja|line\nbreak|(NULL)"}));
        QCOMPARE(typed(dictionary).size(), std::size_t{2});
    }

    // The check only reads: a journal a cut save left stays for the program to deal with.
    void checkWritesNothing() {
        std::vector<TestEntry> entries;
        for (int i = 0; i < 2000; ++i) {
            const std::string word = "tembung" + std::to_string(i);
            entries.push_back({word, word + "-madya", word + "-inggil"});
        }
        TestDictionary dictionary(entries);
        const QString path = dictionary.databasePath();
        // Leaves cut.mdb and cut.mdb-journal, the state of a dictionary whose save was
        // interrupted.
        copyHalfwayThroughASave(path, dictionary.folder() + "/cut.mdb");
        // QFile::rename does not overwrite, so the sound file has to go first. The journal must
        // then take the dictionary's name plus -journal, the only name under which SQLite looks
        // for it.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(dictionary.folder() + "/cut.mdb", path));
        QVERIFY(QFile::rename(dictionary.folder() + "/cut.mdb-journal", path + "-journal"));
        // Opening such a database in the ordinary way makes SQLite play the journal back, which
        // changes the database and removes the journal. Both are therefore read before the check
        // and compared byte for byte after it.
        const QByteArray file = readTestFile(path);
        const QByteArray journal = readTestFile(path + "-journal");
        const Run run = runTool(dictionary.folder(), {"check", "Lorvani.mdb"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("was cut off and its journal is not played back yet"),
                 qPrintable(run.err));
        QCOMPARE(readTestFile(path), file);
        QCOMPARE(readTestFile(path + "-journal"), journal);
    }

    void kramaRendersASentence_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("out");
        // griya ends in a vowel and takes -nipun, giving griyanipun; in the next row dalem ends in
        // a consonant and takes -ipun, giving dalemipun. For apa, whose field reads "punapa /
        // menapa", the first alternative is used.
        QTest::newRow("Krama") << QStringList{}
                               << "Punapa sampeyan badhe nedha wonten griyanipun?\n";
        QTest::newRow("Krama Alus")
            << QStringList{"--alus"} << "Punapa panjenengan kersa dhahar wonten dalemipun?\n";
        // The entry numbers are the Ids given by the order of the dictionary in the test below;
        // moving an entry there changes the text expected here.
        QTest::newRow("explained")
            << QStringList{"--explain"}
            << "Punapa sampeyan badhe nedha wonten griyanipun?\n"
               "Apa -> Punapa  [entry 7: apa]  alternatives: punapa, menapa\n"
               "kowe -> sampeyan  [entry 4: kowe]  rules: pronoun: aku becomes kula, kowe "
               "sampeyan (Krama Alus: panjenengan)\n"
               "arep -> badhe  [entry 5: arep]\n"
               "mangan -> nedha  [entry 2: mangan]\n"
               "ana -> wonten  [entry 6: ana]\n"
               "omahe -> griyanipun  [entry 3: omah]  rules: -e / -ne becomes -ipun / -nipun\n";
    }
    // Compares the file's modification time before and after the run, since turning a sentence
    // into Krama must not write to the dictionary.
    void kramaRendersASentence() {
        QFETCH(QStringList, options);
        QFETCH(QString, out);
        TestDictionary dictionary({{"turu", "tilem", "sare"},
                                   {"mangan", "nedha", "dhahar"},
                                   {"omah", "griya", "dalem"},
                                   {"kowe", "sampeyan", "panjenengan"},
                                   {"arep", "badhe", "kersa"},
                                   {"ana", "wonten", "wonten"},
                                   {"apa", "punapa / menapa", "punapa / menapa"}});
        const QDateTime written = QFileInfo(dictionary.databasePath()).lastModified();
        const Run run = runTool(dictionary.folder(),
                                QStringList{"krama"} + options +
                                    QStringList{"Lorvani.mdb", "Apa kowe arep mangan ana omahe?"});
        // Compared before the exit code, so that a failing run shows its message and not just a
        // number.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, out);
        QCOMPARE(QFileInfo(dictionary.databasePath()).lastModified(), written);
    }

    // With --alus a verb normally takes its Krama Inggil, but here the speaker is the one who
    // acts, so mundhut must not be used. The humble form is expected only once the details hold
    // it.
    void kramaTakesTheHumbleFormFromTheDetails() {
        TestDictionary dictionary(
            {{"aku", "kula", "kula"}, {"njaluk", "nedha (andhap: nyuwun)", "mundhut"}});
        QStringList arguments{"krama", "--alus", "Lorvani.mdb", "aku njaluk"};
        // The dictionary has no details yet, so the Krama Madya field is used and its remark in
        // brackets is dropped: "nedha (andhap: nyuwun)" gives nedha.
        QCOMPARE(runTool(dictionary.folder(), arguments).out, "kula nedha\n");
        // A plain CREATE TABLE works only because the dictionary has no such table so far, which
        // means the run above coped without it. The Id 2 ties the details to njaluk, the second
        // entry.
        dictionary.inspect().runScript(
            "CREATE TABLE EntryDetails (Id INTEGER PRIMARY KEY, KramaAndhap TEXT, Indonesian TEXT, "
            "English TEXT, Example TEXT, ExampleKrama TEXT, Note TEXT, Source TEXT);"
            "INSERT INTO EntryDetails(Id, KramaAndhap) VALUES (2, 'nyuwun');");
        // The operator appends to the list itself, so the option now comes after the operands,
        // where it must work as well.
        const Run run = runTool(dictionary.folder(), arguments << "--explain");
        QCOMPARE(run.out, "kula nyuwun\naku -> kula  [entry 1: aku]  rules: pronoun: aku becomes "
                          "kula, kowe sampeyan (Krama Alus: panjenengan)\n"
                          "njaluk -> nyuwun  [entry 2: njaluk]  rules: humble form (krama "
                          "andhap): the speaker acts toward a respected person  alternatives: "
                          "nyuwun, nedha\n");
    }

    // The check's findings, its summary and the explained rules speak the desktop's language.
    void theCheckAndTheExplanationSpeakTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::newRow("check, Indonesian")
            << QStringList{"check", "bad.tsv"} << "id" << 1
            << "entri 1, \"tangan\": kolom Krama Madya memuat kata Krama Inggil \"asta\"\n"
               "bad.tsv: 1 entri, 1 masalah\n";
        QTest::newRow("check, English")
            << QStringList{"check", "bad.tsv"} << "en" << 1
            << "entry 1, \"tangan\": Krama Madya field holds the Krama Inggil word \"asta\"\n"
               "bad.tsv: 1 entry, 1 problem\n";
        // Only the labels and the rule are in Javanese; the sentence and its entry are the same in
        // any language.
        QTest::newRow("explained, Javanese")
            << QStringList{"krama", "--explain", "Lorvani.mdb", "omahe"} << "jv" << 0
            << "griyanipun\nomahe -> griyanipun  [entri 1: omah]  aturan: -e / -ne dadi -ipun / "
               "-nipun\n";
    }
    // The error stream must stay empty even where the check exits with 1: findings are the
    // command's result and go to standard output.
    void theCheckAndTheExplanationSpeakTheDesktopsLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        TestDictionary dictionary({{"omah", "griya", "dalem"}});
        // asta stands in both the second and the third column, so the Krama Madya field repeats
        // the Krama Inggil word, which is the one problem the check must report.
        writeTestFile(dictionary.folder() + "/bad.tsv", "tangan\tasta\tasta\n");
        const Run run = runTool(dictionary.folder(), arguments, language);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, exitCode);
    }

    void kramaRefusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no sentence") << QStringList{"krama", "Lorvani.mdb"} << 2 << "usage:";
        QTest::newRow("unknown option")
            << QStringList{"krama", "--inggil", "Lorvani.mdb", "aku"} << 2 << "usage:";
        QTest::newRow("no such dictionary")
            << QStringList{"krama", "Missing.mdb", "aku"} << 1 << "unable to open database file";
        QTest::newRow("not a dictionary")
            << QStringList{"krama", "other.db", "aku"} << 1 << "no such table: EngToMalay";
    }
    void kramaRefusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestDictionary dictionary(sample);
        // other.db is a real database with a table of its own, so opening it succeeds and the
        // refusal comes from the missing EngToMalay table.
        store::Connection::createNew((dictionary.folder() + "/other.db").toStdString())
            ->runScript("CREATE TABLE t(x)");
        const Run run = runTool(dictionary.folder(), arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The citations beside a word list are checked with it; --sources names another file.
    void checkReadsTheCitations() {
        QTemporaryDir dir;
        const QString folder = dir.path();
        writeTestFile(folder + "/words.tsv", "mangan\tnedha\tdhahar\nturu\ttilem\tsare\n");
        // Cites mangan but not turu, so the first check must report entry 2. all.tsv cites both
        // and must pass.
        writeTestFile(folder + "/sources.tsv", "mangan\tnedha / dhahar\tbook\n");
        writeTestFile(folder + "/all.tsv",
                      "mangan\tnedha / dhahar\tbook\nturu\ttilem / sare\tbook\n");
        const Run beside = runTool(folder, {"check", "words.tsv"});
        QCOMPARE(beside.exitCode, 1);
        QVERIFY2(beside.out.contains("entry 2, \"turu\": no line of sources.tsv cites the entry"),
                 qPrintable(beside.out));
        // The named file takes the place of sources.tsv; were both read, or only the one beside
        // the list, the result or the name in the summary would differ.
        const Run named = runTool(folder, {"check", "words.tsv", "--sources", "all.tsv"});
        QVERIFY2(named.exitCode == 0 &&
                     named.out.endsWith("2 entries with the citations of all.tsv, no problems "
                                        "found\n"),
                 qPrintable(named.out));
        // A file named by the option has to exist. Without the option a missing sources.tsv is no
        // problem, as the check of first.tsv in the round trip above shows.
        const Run missing = runTool(folder, {"check", "words.tsv", "--sources", "none.tsv"});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("there is no list of sources none.tsv"),
                 qPrintable(missing.err));
        QCOMPARE(runTool(folder, {"check", "words.tsv", "--sources"}).exitCode, 2);
    }

    void helpDescribesEveryCommand() {
        const Run run = runTool(QDir::tempPath(), {"--help"});
        QCOMPARE(run.exitCode, 0);
        // After a command, --help prints the same full text and the command itself does not run,
        // although its operands are missing.
        QCOMPARE(runTool(QDir::tempPath(), {"import", "--help"}).out, run.out);
        for (const char* command : {"create-if-missing", "import", "export", "export-tsv",
                                    "export-sql", "check", "convert", "krama", "aksara"}) {
            // The line break before the name and the blank after it make sure that the command
            // heads a line of its own; export, for instance, cannot be satisfied by export-tsv.
            QVERIFY2(run.out.contains("\n" + QString::fromLatin1(command) + " "), command);
        }
    }

    void helpAndMessagesSpeakTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("backupHelp");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("notOldFormat");
        const QString english = "unknown format \"xls\"; give --format tsv or csv";
        const QString englishNotOld = "is not a Jet database (an old Lorvani dictionary): its "
                                      "first bytes are not those of one.";
        const QString javanese =
            QString::fromUtf8("format \"xls\" ora dikenal; wènèhana --format tsv utawa csv");
        const QString javaneseNotOld =
            QString::fromUtf8("dudu basis data Jet (kamus Lorvani lawas): bita-bita wiwitané dudu "
                              "bitané basis data Jet.");
        QTest::newRow("English") << "en"
                                 << "usage:"
                                 << "Writes a consistent copy of a dictionary, also while the "
                                    "program has it open."
                                 << english << englishNotOld;
        QTest::newRow("Indonesian")
            << "id"
            << "penggunaan:"
            << "Menulis salinan kamus yang utuh, juga saat program sedang membukanya."
            << "format \"xls\" tidak dikenal; berikan --format tsv atau csv"
            << "bukan basis data Jet (kamus Lorvani lama): bita-bita awalnya bukan bita basis data "
               "Jet.";
        QTest::newRow("Javanese")
            << "jv"
            << "panganggo:"
            << QString::fromUtf8("Nulis salinan kamus sing wutuh, uga nalika program lagi mbukak.")
            << javanese << javaneseNotOld;
        // The first of the desktop's languages the command speaks; none of them: English.
        QTest::newRow("French, then Javanese")
            << "fr:jv_ID"
            << "panganggo:"
            << QString::fromUtf8("Nulis salinan kamus sing wutuh, uga nalika program lagi mbukak.")
            << javanese << javaneseNotOld;
        // No text exists for German, so the expectations are those of the English row.
        QTest::newRow("German") << "de"
                                << "usage:"
                                << "Writes a consistent copy of a dictionary, also while the "
                                   "program has it open."
                                << english << englishNotOld;
    }
    void helpAndMessagesSpeakTheDesktopsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, backupHelp);
        QFETCH(QString, refusal);
        const Run help = runTool(QDir::tempPath(), {"--help"}, language);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains("\n" + usage + " lorvani-dictionary create-if-missing"),
                 qPrintable(help.out));
        // The heading with the command and its operands is the same in every language; only the
        // indented sentence below it is translated.
        QVERIFY2(help.out.contains("\nbackup DATABASE COPY\n    " + backupHelp + "\n"),
                 qPrintable(help.out));
        // The commands and options keep their names in every language.
        QVERIFY(help.out.contains("--skip-rejected"));
        // A refusal is told in the language, with the exit codes as they always are.
        TestDictionary dictionary(sample);
        const Run refused =
            runTool(dictionary.folder(), {"export", "Lorvani.mdb", "list.xls", "--format", "xls"},
                    language);
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.err, "lorvani-dictionary: " + refusal + "\n");
        // So is an old dictionary that cannot be converted.
        QFETCH(QString, notOldFormat);
        // The sample is not a Jet database, whatever its .mdb ending suggests. The program goes by
        // the first bytes of the file, so the conversion is refused.
        const Run notOld =
            runTool(dictionary.folder(), {"convert", "Lorvani.mdb", "New.mdb"}, language);
        QCOMPARE(notOld.exitCode, 1);
        QCOMPARE(notOld.err, "lorvani-dictionary: Lorvani.mdb " + notOldFormat + "\n");
        const Run misunderstood = runTool(dictionary.folder(), {"export"}, language);
        QCOMPARE(misunderstood.exitCode, 2);
        // A command line that does not parse is answered with the usage text from the first
        // character on, without the program's name and colon that precede the two refusals above.
        QVERIFY2(misunderstood.err.startsWith(usage + " lorvani-dictionary"),
                 qPrintable(misunderstood.err));
    }

    void aksaraWritesEachArgumentOnALine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        // Each argument gives one line, so "matur nuwun" stays together, and its blank is not
        // written in the script. The capital of Dhahar makes no difference: the next row reads the
        // same letters back as dhahar.
        QTest::newRow("script") << QStringList{"aksara", "mangan", "matur nuwun", "Dhahar"}
                                << QString::fromUtf8("ꦩꦔꦤ꧀\nꦩꦠꦸꦂꦤꦸꦮꦸꦤ꧀\nꦝꦲꦂ\n");
        QTest::newRow("latin") << QStringList{"aksara", "--latin", "ꦩꦔꦤ꧀", "ꦝꦲꦂ", "ꦄꦒꦩ"}
                               << "mangan\ndhahar\nagama\n";
    }
    void aksaraWritesEachArgumentOnALine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const Run run = runTool(QDir::tempPath(), arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, out);
        QVERIFY(run.err.isEmpty());
    }

    // The message names the character that has no counterpart, not the whole word, and the exit
    // code is 1. A call without text or with an unknown option gives 2.
    void aksaraRefusesWhatItCannotWrite() {
        const Run run = runTool(QDir::tempPath(), {"aksara", "señor"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QString::fromUtf8("cannot write \"ñ\"")), qPrintable(run.err));
        QCOMPARE(runTool(QDir::tempPath(), {"aksara"}).exitCode, 2);
        QCOMPARE(runTool(QDir::tempPath(), {"aksara", "--fast", "a"}).exitCode, 2);
    }
};

// Supplies a main function with a QCoreApplication, so the tests need no display. The moc file has
// to be included below because the class with Q_OBJECT is declared in a source file, not in a
// header.
QTEST_GUILESS_MAIN(ToolTest)
#include "tst_tool.moc"
