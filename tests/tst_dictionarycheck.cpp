#include "store/NewDictionary.h"
#include "tools/DictionaryCheck.h"
#include "tools/KnownWords.h"
#include "tools/SourceList.h"
#include "translations/UiLanguage.h"
#include "wordlists/WordListReader.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

using tools::DictionaryCheck;
using tools::KnownWords;
using tools::SourceList;
using Problem = DictionaryCheck::Problem;

namespace {

// A small list of its own, so the cases below do not move when the real list grows.
KnownWords fixtureWords() {
    std::istringstream in("# comment\n"
                          "krama-inggil\tasta\tfixture\n"
                          "krama-inggil\tdhahar\tfixture\n"
                          "andhap\tnyuwun\tfixture\n"
                          "spelling\te / \xC3\xA9\tfixture\n"
                          "spelling\tpunika / menika\tfixture\n");
    return KnownWords::read(in);
}

std::vector<store::EntryForms> formsOf(const std::string& tsv) {
    std::vector<store::EntryForms> forms;
    for (auto& row : wordlists::readWordList(tsv, wordlists::Format::Tsv).rows) {
        forms.push_back(std::move(row.entry));
    }
    return forms;
}

// A list that knows vowel markings and none of the letter pairs above.
KnownWords vowelWords() {
    std::istringstream in("krama-inggil\tdhahar\tfixture\n"
                          "andhap\tnyuwun\tfixture\n"
                          "vowels\tk\xC3\xA9n\xC3\xA9\tfixture\n" // kéné
                          "vowels\tnedha\tfixture\n");
    return KnownWords::read(in);
}

std::vector<DictionaryCheck::Entry> entriesOf(const std::string& tsv) {
    std::vector<DictionaryCheck::Entry> entries;
    for (const store::EntryForms& e : formsOf(tsv)) {
        entries.push_back({"entry " + std::to_string(entries.size() + 1), e.word, e.kramaMadya,
                           e.kramaInggil, e.details});
    }
    return entries;
}

// A word list with the forms, the humble form, the meanings and the examples.
const std::string detailsHeader = "ngoko\tkrama_madya\tkrama_inggil\tkrama_andhap\tindonesian\t"
                                  "english\texample\texample_krama\n";

SourceList sourcesOf(const std::string& text) {
    std::istringstream in(text);
    return SourceList::read(in, "sources.tsv");
}

QStringList summary(const std::vector<DictionaryCheck::Finding>& found) {
    QStringList lines;
    for (const auto& finding : found) {
        lines << QString::fromStdString(finding.place) + ": " +
                     QString::number(static_cast<int>(finding.problem));
    }
    return lines;
}

constexpr Problem citationProblems[] = {Problem::NoSource, Problem::SourceFormsDiffer,
                                        Problem::SourceWithoutEntry, Problem::AwaitingNoLonger};

QString at(const char* place, Problem problem) {
    return QString(place) + ": " + QString::number(static_cast<int>(problem));
}

std::filesystem::path writeFile(const QTemporaryDir& dir, const char* name,
                                const std::string& text) {
    const std::filesystem::path path = dir.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

} // namespace

class DictionaryCheckTest : public QObject {
    Q_OBJECT

private slots:
    // The summary's counts in English, with its plural forms, as the command writes them.
    void initTestCase() { translations::useLanguage(QStringLiteral("en")); }

    void theStarterDictionaryPassesTheCheck() {
        const std::filesystem::path starter = LORVANI_SOURCE_DIR "/data/starter-dictionary.tsv";
        const auto entries = DictionaryCheck::readFile(starter);
        QVERIFY(entries.size() >= 700);
        const auto sources = SourceList::readIfPresent(DictionaryCheck::sourcesBeside(starter));
        QVERIFY(sources.has_value());
        const auto found = DictionaryCheck(KnownWords::builtIn()).check(entries, &*sources);
        for (const auto& finding : found) {
            qWarning("%s %s: %s", finding.place.c_str(), finding.word.c_str(),
                     finding.detail.c_str());
        }
        QVERIFY(found.empty());
    }

    // The help's sources page lists every work the starter dictionary cites.
    void everyCitedWorkIsOnTheSourcesPage() {
        std::ifstream listFile(LORVANI_SOURCE_DIR "/data/sources.tsv", std::ios::binary);
        const SourceList sources = SourceList::read(listFile, "sources.tsv");
        QVERIFY(!sources.lines().empty());
        std::ifstream pageFile(LORVANI_SOURCE_DIR "/docs/help/sources.html", std::ios::binary);
        const std::string page{std::istreambuf_iterator<char>(pageFile),
                               std::istreambuf_iterator<char>()};
        QVERIFY(!page.empty());
        for (const SourceList::Line& line : sources.lines()) {
            std::string work = line.work;
            if (work.starts_with("derived: ")) {
                work.erase(0, 9);
            }
            // The address, or a printed work's title up to its description in brackets.
            std::string cited;
            for (const char c : work.substr(0, work.find(' '))) {
                cited += c == '&' ? std::string("&amp;") : std::string(1, c);
            }
            QVERIFY2(page.find(cited) != std::string::npos,
                     ("sources.tsv line " + std::to_string(line.number) + ": " + cited).c_str());
        }
    }

    void theBuiltInListIsTheDataFile() {
        std::ifstream in(LORVANI_SOURCE_DIR "/data/known-words.tsv");
        QVERIFY(in.good());
        const KnownWords fromFile = KnownWords::read(in);
        const KnownWords& builtIn = KnownWords::builtIn();
        QCOMPARE(builtIn.spellings().size(), fromFile.spellings().size());
        // Compared as the search compares: case and accents set aside.
        for (const char* word : {"asta", "dhahar", "tindak", "sare", "ASTA", "dh\xC3\xA0har"}) {
            QVERIFY2(builtIn.isKramaInggil(word) && fromFile.isKramaInggil(word), word);
        }
        for (const char* word : {"nyuwun", "matur", "sowan", "caos", "ndherek"}) {
            QVERIFY2(builtIn.isAndhap(word) && fromFile.isAndhap(word), word);
        }
    }

    void eachProblemIsReported_data() {
        QTest::addColumn<QString>("tsv");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Ngoko word twice, ignoring case")
            << "Omah\tgriya\tdalem\nmangan\tnedha\tdhahar\nomah\tgriya\tdalem\n"
            << QStringList{at("entry 3", Problem::Duplicate)};
        QTest::newRow("Krama Inggil word as Krama Madya")
            << "tangan\tasta\tasta\n"
            << QStringList{at("entry 1", Problem::KramaInggilInKramaMadya)};
        QTest::newRow("Krama Inggil word among other words")
            << "x\tpunika, Asta\ty\n"
            << QStringList{at("entry 1", Problem::KramaInggilInKramaMadya)};
        QTest::newRow("humble word as Krama Inggil")
            << "njaluk\tnedha\tnyuwun\n"
            << QStringList{at("entry 1", Problem::AndhapInKramaInggil)};
        QTest::newRow("empty field") << "x\t\ty\n" << QStringList{at("entry 1", Problem::Empty)};
        QTest::newRow("blanks only") << "x\ty\t  \n" << QStringList{at("entry 1", Problem::Empty)};
        QTest::newRow("leading blank") << " x\ty\tz\n"
                                       << QStringList{at("entry 1", Problem::OuterBlanks)};
        QTest::newRow("trailing no-break space")
            << "x\ty\xC2\xA0\tz\n"
            << QStringList{at("entry 1", Problem::OuterBlanks)};
        QTest::newRow("accent beside plain e")
            << "enak\teca\teca\napik\tsa\xC3\xA9\tsae\n"
            << QStringList{at("entry 2", Problem::MixedSpelling)};
        QTest::newRow("capital accent") << "enak\teca\teca\n\xC3\x89nggal\tx\ty\n"
                                        << QStringList{at("entry 2", Problem::MixedSpelling)};
        QTest::newRow("both variants of a word")
            << "iki\tpunika\tpunika\niku\tmenika\tmenika\n"
            << QStringList{at("entry 2", Problem::MixedSpelling),
                           at("entry 2", Problem::MixedSpelling)};
        QTest::newRow("one problem of each kind in one entry")
            << "a\tb\tc\n a\tasta\tnyuwun\n"
            << QStringList{at("entry 2", Problem::OuterBlanks), at("entry 2", Problem::Duplicate),
                           at("entry 2", Problem::KramaInggilInKramaMadya),
                           at("entry 2", Problem::AndhapInKramaInggil)};

        QTest::newRow("humble form noted in the Krama Madya field")
            << "njaluk\tnedha (Andhap: nyuwun)\tmundhut\nx\tnyambut (andhap: asta)\ty\n"
            << QStringList{at("entry 1", Problem::NoteInForm), at("entry 2", Problem::NoteInForm)};
        QTest::newRow("note in brackets in a form")
            << "x\ty\tz (kasar)\n"
            << QStringList{at("entry 1", Problem::NoteInForm)};
        QTest::newRow("humble word as Krama Madya")
            << "njaluk\tnyuwun\tmundhut\n"
            << QStringList{at("entry 1", Problem::AndhapInKramaMadya)};

        // What a careful dictionary may hold.
        QTest::newRow("one variant kept throughout") << "iku\tmenika\tmenika\nkae\tmenika\tmenika\n"
                                                     << QStringList{};
        QTest::newRow("known word inside a longer word")
            << "x\tastana\tnyuwunan\niku\tmenikanipun\tpunika\n"
            << QStringList{};
        QTest::newRow("inner blanks") << "telung puluh\ttigang  dasa\ttigang dasa\n"
                                      << QStringList{};
    }
    void eachProblemIsReported() {
        QFETCH(QString, tsv);
        QFETCH(QStringList, expected);
        const KnownWords known = fixtureWords();
        QCOMPARE(summary(DictionaryCheck(known).check(entriesOf(tsv.toStdString()))), expected);
    }

    void findingsNameTheFieldAndTheWord() {
        const KnownWords known = fixtureWords();
        const auto found = DictionaryCheck(known).check(
            entriesOf("omah\tgriya\tdalem\ntangan\tasta\tasta\nOmah\tx\ty\n"));
        QCOMPARE(found.size(), std::size_t(2));
        QCOMPARE(found[0].word, std::string("tangan"));
        QVERIFY(found[0].detail.find("Krama Madya field") != std::string::npos);
        QVERIFY(found[0].detail.find("\"asta\"") != std::string::npos);
        QVERIFY(found[1].detail.find("entry 1") != std::string::npos);
    }

    void vowelsAndMeaningsAreChecked_data() {
        QTest::addColumn<QString>("tsv");
        QTest::addColumn<QStringList>("expected");
        // kéné, mréné, sêkul, ěmbok: the marks are written out so the cases show them.
        const QString kene = "k\xC3\xA9n\xC3\xA9";
        QTest::newRow("circumflex in a form") << "sega\ts\xC3\xAAkul\tsekul\n"
                                              << QStringList{at("entry 1", Problem::VowelSign)};
        QTest::newRow("caron in the humble form and in the Krama example")
            << QString::fromStdString(detailsHeader) +
                   "njaluk\tnedha\tmundhut\tny\xC4\x9Bwun\t\t\t\tKula ny\xC4\x9A.\n"
            << QStringList{at("entry 1", Problem::VowelSign), at("entry 1", Problem::VowelSign)};
        QTest::newRow("a marked word left plain in an example")
            << QString::fromStdString(detailsHeader) + kene +
                   "\tngriki\tngriki\t\t\t\tAyo mrene, kene wae. Kene!\tMangga.\n"
            << QStringList{at("entry 1", Problem::VowelMarking)};
        QTest::newRow("a marked word with the other accent")
            << kene + "\tngriki\tngriki\nk\xC3\xA8n\xC3\xA8\tx\ty\n"
            << QStringList{at("entry 2", Problem::VowelMarking)};
        QTest::newRow("a pepet word given a taling mark")
            << kene + "\tngriki\tngriki\nmangan\tn\xC3\xA9"
                      "dha\tdhahar\n"
            << QStringList{at("entry 2", Problem::VowelMarking)};
        QTest::newRow("a list that marks no taling is left alone")
            << "kene\tngriki\tngriki\nmangan\tnedha\tdhahar\n"
            << QStringList{};
        QTest::newRow("a known word inside a longer word")
            << kene + "\tngriki\tngriki\nx\tkenemu\tnedhane\n"
            << QStringList{};
        QTest::newRow("an entry without one meaning or both")
            << QString::fromStdString(detailsHeader) + "mangan\tnedha\tdhahar\t\tmakan\teat\n"
                                                       "turu\ttilem\tsare\t\ttidur\t \n"
                                                       "omah\tgriya\tdalem\t\t\tmakan\n"
                                                       "lunga\tkesah\ttindak\n"
            << QStringList{at("entry 2", Problem::NoMeaning), at("entry 3", Problem::NoMeaning),
                           at("entry 4", Problem::NoMeaning)};
        QTest::newRow("a list that gives no meanings is left alone")
            << QString::fromStdString(detailsHeader) +
                   "mangan\tnedha\tdhahar\t\t\t\tAku mangan.\tKula nedha.\n"
            << QStringList{};
    }
    void vowelsAndMeaningsAreChecked() {
        QFETCH(QString, tsv);
        QFETCH(QStringList, expected);
        const KnownWords known = vowelWords();
        QCOMPARE(summary(DictionaryCheck(known).check(entriesOf(tsv.toStdString()))), expected);
    }

    void findingsNameWhatIsWrong() {
        const KnownWords known = vowelWords();
        const auto found = DictionaryCheck(known).check(
            entriesOf(detailsHeader + "k\xC3\xA9n\xC3\xA9\tngriki\tngriki\t\tsini\t\tKene.\t\n"));
        QCOMPARE(found.size(), std::size_t(2));
        QCOMPARE(found[0].detail,
                 std::string("example \"Kene.\" writes \"kene\" where the dictionary writes "
                             "\"k\xC3\xA9n\xC3\xA9\""));
        QCOMPARE(found[1].detail, std::string("has no English meaning"));
    }

    void citationsAreChecked_data() {
        QTest::addColumn<QString>("tsv");
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QStringList>("expected");
        const QString words = QString::fromStdString(detailsHeader) +
                              "mangan\tnedha\tdhahar\n"
                              "njaluk\tnedha\tmundhut\tnyuwun\n";
        QTest::newRow("every entry cited")
            << words
            << "# comment\nmangan\tnedha / dhahar\tbook A\nmangan\tnedha / dhahar\tpage B\n"
               "njaluk\tnedha / mundhut / nyuwun\tpage B\n"
            << QStringList{};
        QTest::newRow("an entry no line cites")
            << words << "njaluk\tnedha / mundhut / nyuwun\tpage B\n"
            << QStringList{at("entry 1", Problem::NoSource)};
        QTest::newRow("a line with another Krama Inggil")
            << words
            << "mangan\tnedha / dhahar\tA\nmangan\tnedha / nedha\tB\n"
               "njaluk\tnedha / mundhut / nyuwun\tpage B\n"
            << QStringList{at("entry 1", Problem::SourceFormsDiffer)};
        QTest::newRow("a line with other accents")
            << words
            << "mangan\tn\xC3\xA9"
               "dha / dhahar\tA\nnjaluk\tnedha / mundhut / nyuwun\tB\n"
            << QStringList{at("entry 1", Problem::SourceFormsDiffer)};
        QTest::newRow("a line without the humble form")
            << words << "mangan\tnedha / dhahar\tA\nnjaluk\tnedha / mundhut\tB\n"
            << QStringList{at("entry 2", Problem::SourceFormsDiffer)};
        QTest::newRow("a line for a word the list does not hold, counted with comments")
            << words
            << "# one\nmangan\tnedha / dhahar\tA\n\nnjaluk\tnedha / mundhut / nyuwun\tB\n"
               "Mangan\tnedha / dhahar\tC\n"
            << QStringList{at("sources.tsv, line 5", Problem::SourceWithoutEntry)};
        QTest::newRow("a word entered twice, each entry cited")
            << "mangan\tnedha\tdhahar\nmangan\ttedha\tdhahar\n"
            << "mangan\tnedha / dhahar\tA\nmangan\ttedha / dhahar\tB\nmangan\tneda / dhahar\tC\n"
            << QStringList{at("entry 1", Problem::SourceFormsDiffer),
                           at("entry 2", Problem::Duplicate),
                           at("entry 2", Problem::SourceFormsDiffer)};
        QTest::newRow("the Ngoko word written with other accents")
            << "k\xC3\xA9n\xC3\xA9\tngriki\tngriki\n"
            << "kene\tngriki / ngriki\tA\n"
            << QStringList{at("entry 1", Problem::NoSource),
                           at("sources.tsv, line 1", Problem::SourceWithoutEntry)};
    }
    void citationsAreChecked() {
        QFETCH(QString, tsv);
        QFETCH(QString, sources);
        QFETCH(QStringList, expected);
        const KnownWords known = vowelWords();
        const SourceList list = sourcesOf(sources.toStdString());
        QCOMPARE(summary(DictionaryCheck(known).check(entriesOf(tsv.toStdString()), &list)),
                 expected);
        // Without the citations, the citation findings are not reported; the others are.
        QStringList withoutCitations;
        for (const QString& finding : expected) {
            const bool aboutCitations = std::any_of(
                std::begin(citationProblems), std::end(citationProblems),
                [&finding](Problem problem) {
                    return finding.endsWith(": " + QString::number(static_cast<int>(problem)));
                });
            if (!aboutCitations) {
                withoutCitations << finding;
            }
        }
        QCOMPARE(summary(DictionaryCheck(known).check(entriesOf(tsv.toStdString()))),
                 withoutCitations);
    }

    // Entries still awaiting a citation are listed; the list may only shrink.
    void entriesAwaitingACitation_data() {
        QTest::addColumn<QString>("awaiting");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none listed") << "" << QStringList{at("entry 2", Problem::NoSource)};
        QTest::newRow("the uncited entry listed, with what was looked for")
            << "# waiting\nturu\tno page found yet\n"
            << QStringList{};
        QTest::newRow("a cited entry listed")
            << "turu\nmangan\n"
            << QStringList{at("awaiting-sources.tsv", Problem::AwaitingNoLonger)};
        QTest::newRow("a word the dictionary does not hold")
            << "turu\nngombe\n"
            << QStringList{at("awaiting-sources.tsv", Problem::AwaitingNoLonger)};
    }
    void entriesAwaitingACitation() {
        QFETCH(QString, awaiting);
        QFETCH(QStringList, expected);
        SourceList list = sourcesOf("mangan\tnedha / dhahar\tbook\n");
        std::istringstream in(awaiting.toStdString());
        list.readAwaiting(in, "awaiting-sources.tsv");
        const auto entries = entriesOf("mangan\tnedha\tdhahar\nturu\ttilem\tsare\n");
        QCOMPARE(summary(DictionaryCheck(vowelWords()).check(entries, &list)), expected);
    }
    // The command reads the list beside the citations and says how many entries still wait.
    void theCommandCountsTheEntriesAwaitingACitation() {
        QTemporaryDir dir;
        const auto words =
            writeFile(dir, "words.tsv", "mangan\tnedha\tdhahar\nturu\ttilem\tsare\n");
        writeFile(dir, "sources.tsv", "mangan\tnedha / dhahar\tbook\n");
        writeFile(dir, "awaiting-sources.tsv", "turu\n");
        std::ostringstream out;
        QCOMPARE(DictionaryCheck::run(words, out), 0);
        QVERIFY2(out.str().ends_with("2 entries with the citations of sources.tsv (1 awaiting a "
                                     "citation, listed in awaiting-sources.tsv), no problems "
                                     "found\n"),
                 out.str().c_str());
        writeFile(dir, "awaiting-sources.tsv", "turu\textra\tfield\n");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, DictionaryCheck::run(words, out));
    }

    void aBrokenSourceListIsRefusedWithItsLine_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("no cited work") << "# c\nmangan\tnedha / dhahar\n";
        QTest::newRow("one form") << "a\tb / c\tx\nmangan\tnedha\tA\n";
        QTest::newRow("an empty form") << "\nmangan\tnedha /  / dhahar\tA\n";
        QTest::newRow("four forms") << "\nmangan\ta / b / c / d\tA\n";
        QTest::newRow("no Ngoko word") << "\n\tnedha / dhahar\tA\n";
    }
    void aBrokenSourceListIsRefusedWithItsLine() {
        QFETCH(QString, list);
        try {
            sourcesOf(list.toStdString());
            QFAIL("the list should have been refused");
        } catch (const std::runtime_error& error) {
            QVERIFY2(std::string(error.what()).find("sources.tsv, line 2") != std::string::npos,
                     error.what());
        }
    }

    // The command reads sources.tsv beside the checked list, or the list it is given.
    void theCommandReadsTheCitationsBesideTheList() {
        QTemporaryDir dir;
        const auto words =
            writeFile(dir, "words.tsv", "mangan\tnedha\tdhahar\nturu\ttilem\tsare\n");
        std::ostringstream alone;
        QCOMPARE(DictionaryCheck::run(words, alone), 0);
        QVERIFY2(alone.str().ends_with("2 entries, no problems found\n"), alone.str().c_str());

        writeFile(dir, "sources.tsv", "mangan\tnedha / dhahar\tbook\n");
        std::ostringstream beside;
        QCOMPARE(DictionaryCheck::run(words, beside), 1);
        QVERIFY2(beside.str().find("entry 2, \"turu\": no line of sources.tsv cites the entry") !=
                     std::string::npos,
                 beside.str().c_str());
        QVERIFY2(beside.str().ends_with("2 entries with the citations of sources.tsv, 1 problem\n"),
                 beside.str().c_str());

        const auto named =
            writeFile(dir, "cited.tsv", "mangan\tnedha / dhahar\tbook\nturu\ttilem / sare\tbook\n");
        std::ostringstream given;
        QCOMPARE(DictionaryCheck::run(words, given, named), 0);
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            DictionaryCheck::run(words, given, dir.filePath("none.tsv").toStdString()));
    }

    void aDictionaryFileIsCheckedWithItsDetails() {
        QTemporaryDir dir;
        const std::string tsv = detailsHeader + "mangan\tnedha\tdhahar\t\tmakan\teat\n"
                                                "njaluk\tnedha\tmundhut\tny\xC3\xAAwun\tminta\n";
        const std::filesystem::path database = dir.filePath("Lorvani.mdb").toStdString();
        store::writeNewDictionary(database, formsOf(tsv));
        const auto found = DictionaryCheck(vowelWords()).check(DictionaryCheck::readFile(database));
        QCOMPARE(summary(found),
                 (QStringList{at("Id 2", Problem::VowelSign), at("Id 2", Problem::NoMeaning)}));
    }

    void aBrokenListIsRefusedWithItsLine_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("unknown kind") << "krama-inggil\tasta\tx\nkrama\tnedha\tx\n";
        QTest::newRow("no source") << "# c\nandhap\tnyuwun\n";
        QTest::newRow("spelling without its variant") << "\nspelling\tpunika\tx\n";
        QTest::newRow("spelling with an empty side") << "\nspelling\tpunika / \tx\n";
    }
    void aBrokenListIsRefusedWithItsLine() {
        QFETCH(QString, list);
        std::istringstream in(list.toStdString());
        try {
            KnownWords::read(in);
            QFAIL("the list should have been refused");
        } catch (const std::runtime_error& error) {
            QVERIFY2(std::string(error.what()).find("line 2") != std::string::npos, error.what());
        }
    }

    void aDictionaryFileAndItsTsvAreCheckedAlike() {
        QTemporaryDir dir;
        const std::string tsv = "tangan\tasta\tasta\nturu\ttilem\tsare\n turu\ttilem\tsare\n";
        const auto tsvPath = writeFile(dir, "words.tsv", tsv);
        const std::filesystem::path database = dir.filePath("Lorvani.mdb").toStdString();
        store::writeNewDictionary(database, formsOf(tsv));

        const DictionaryCheck check(KnownWords::builtIn());
        const auto fromTsv = check.check(DictionaryCheck::readFile(tsvPath));
        const auto fromDatabase = check.check(DictionaryCheck::readFile(database));
        QCOMPARE(fromTsv.size(), std::size_t(3));
        QCOMPARE(fromDatabase.size(), fromTsv.size());
        for (const auto& finding : fromDatabase) {
            QVERIFY2(finding.place.starts_with("Id "), finding.place.c_str());
        }
        std::multiset<Problem> tsvProblems;
        std::multiset<Problem> databaseProblems;
        for (std::size_t i = 0; i < fromTsv.size(); ++i) {
            tsvProblems.insert(fromTsv[i].problem);
            databaseProblems.insert(fromDatabase[i].problem);
        }
        QVERIFY(tsvProblems == databaseProblems);
    }

    void theCommandPrintsFindingsAndFailsOnThem() {
        QTemporaryDir dir;
        std::ostringstream out;
        QCOMPARE(DictionaryCheck::run(writeFile(dir, "bad.tsv", "tangan\tasta\tasta\n"), out), 1);
        QVERIFY2(out.str().find("entry 1, \"tangan\": Krama Madya field holds the Krama Inggil "
                                "word \"asta\"\n") != std::string::npos,
                 out.str().c_str());
        QVERIFY2(out.str().find("1 entry, 1 problem\n") != std::string::npos, out.str().c_str());

        // A word list's header line is not an entry, and its escapes are read as import reads them.
        std::ostringstream clean;
        QCOMPARE(DictionaryCheck::run(writeFile(dir, "good.tsv",
                                                "ngoko\tkrama_madya\tkrama_inggil\tnote\n"
                                                "tangan\ttangan\tasta\ta\\\\b\n"),
                                      clean),
                 0);
        QVERIFY2(clean.str().find("1 entry, no problems found") != std::string::npos,
                 clean.str().c_str());
    }

    void unreadableInputFailsWithAMessage() {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 DictionaryCheck::readFile(dir.filePath("none.tsv").toStdString()));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, DictionaryCheck::readFile(writeFile(
                                                         dir, "two.tsv", "mangan\tnedha\n")));
    }
};

QTEST_GUILESS_MAIN(DictionaryCheckTest)
#include "tst_dictionarycheck.moc"
