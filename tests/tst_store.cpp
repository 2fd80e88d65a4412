#include "store/Connection.h"
#include "store/DatabaseError.h"
#include "store/DictionaryTable.h"
#include "store/Module1.h"
#include "store/StarterDictionary.h"
#include "store/TsvDictionary.h"
#include "support/TestDictionary.h"

#include <QFile>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

using store::Connection;
using store::DatabaseError;
using store::DictionaryTable;

namespace {

std::vector<std::string> words(DictionaryTable& table, std::string_view filter) {
    std::vector<std::string> found;
    table.forEachEntry(filter, [&](const store::EntryView& e) { found.emplace_back(e.word); });
    return found;
}

} // namespace

class StoreTest : public QObject {
    Q_OBJECT

private slots:
    void escapeQuotes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no apostrophe") << "mangan"
                                       << "mangan";
        QTest::newRow("one") << "ta'at"
                             << "ta''at";
        QTest::newRow("two alone") << "''"
                                   << "''''";
        QTest::newRow("at both ends") << "'a'"
                                      << "''a''";
        QTest::newRow("others untouched") << " \"x\"\t%_\n "
                                          << " \"x\"\t%_\n ";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("ꦲꦏ꧀ꦱꦫ'é'è") << QString::fromUtf8("ꦲꦏ꧀ꦱꦫ''é''è");
    }
    void escapeQuotes() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        const std::string original = text.toStdString();
        QCOMPARE(QString::fromStdString(Module1::EscapeQuotes(original)), escaped);
        QCOMPARE(QString::fromStdString(original), text);
    }

    void openingFailsWithNumberAndPath_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("missing") << QByteArray() << false << 14 << "unable to open database file";
        QTest::newRow("not a database")
            << QByteArray(4096, 'x') << true << 26 << "file is not a database";
        QTest::newRow("empty file, no table") << QByteArray() << true << 1 << "no such table";
    }
    void openingFailsWithNumberAndPath() {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(int, number);
        QFETCH(QString, description);
        QTemporaryDir dir;
        const QString path = dir.filePath("Lorvani.mdb");
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        try {
            auto connection = Connection::openExisting(path.toStdString());
            DictionaryTable::checkIn(*connection);
            QFAIL("opening should have failed");
        } catch (const DatabaseError& error) {
            QCOMPARE(error.number() & 0xff, number);
            const QString what = QString::fromUtf8(error.what());
            QVERIFY2(what.contains(description), qPrintable(what));
            QVERIFY2(what.contains(path), qPrintable(what));
        }
        // Opening never creates the file.
        QCOMPARE(QFile::exists(path), present);
    }

    void textsAreStoredExactly() {
        TestDictionary dictionary;
        const auto connection = Connection::openExisting(dictionary.databasePath().toStdString());
        DictionaryTable table(*connection);
        const std::string texts[] = {"ta'at",        "''",        " lead and trail  ",
                                     "two\nlines\n", "tab\there", "saé, ènggal",
                                     "ꦧꦱꦗꦮ",         "%_[x]"};
        for (const std::string& text : texts) {
            table.add(text, text + "-m", text + "-i");
        }
        std::vector<std::string> stored;
        connection->runQuery("SELECT * FROM EngToMalay ORDER BY Id", {},
                             {"Istilah", "IstilahDesc", "IstilahDes"}, [&](auto values) {
                                 QCOMPARE(std::string(values[1]), std::string(values[0]) + "-m");
                                 QCOMPARE(std::string(values[2]), std::string(values[0]) + "-i");
                                 stored.emplace_back(values[0]);
                             });
        QCOMPARE(stored, std::vector<std::string>(std::begin(texts), std::end(texts)));
    }

    void listIsOrderedByWordIgnoringCaseThenById() {
        TestDictionary dictionary({{"turu", "tilem", "sare"},
                                   {"Omah", "griya", "dalem"},
                                   {"abang", "abrit", "abrit"},
                                   {"omah", "second", "second"},
                                   {"Bapak", "bapak", "rama"}});
        const auto connection = Connection::openExisting(dictionary.databasePath().toStdString());
        DictionaryTable table(*connection);
        std::vector<std::string> ids;
        table.forEachEntry("", [&](const store::EntryView& e) {
            ids.push_back(std::string(e.word) + "#" + std::string(e.id));
        });
        QCOMPARE(ids,
                 (std::vector<std::string>{"abang#3", "Bapak#5", "Omah#2", "omah#4", "turu#1"}));
    }

    void searchIsASubstringMatchWithWildcards_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("anywhere") << "ng" << QStringList{"mangan", "ngombe", "tangan"};
        QTest::newRow("narrower") << "nga" << QStringList{"mangan", "tangan"};
        QTest::newRow("case of A-Z ignored") << "NGO" << QStringList{"ngombe"};
        QTest::newRow("nothing") << "xyz" << QStringList{};
        QTest::newRow("apostrophe is a character") << "'" << QStringList{"omah'an", "ta'at"};
        QTest::newRow("percent is a wildcard") << "m%n" << QStringList{"mangan", "omah'an"};
        QTest::newRow("underscore is one character") << "t_ng" << QStringList{"tangan"};
        QTest::newRow("brackets are characters") << "[x" << QStringList{"a[x"};
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("é") << QStringList{QString::fromUtf8("saé")};
    }
    void searchIsASubstringMatchWithWildcards() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        TestDictionary dictionary({{"mangan", "nedha", "dhahar"},
                                   {"ngombe", "ngombe", "ngunjuk"},
                                   {"tangan", "tangan", "asta"},
                                   {"ta'at", "x", "x"},
                                   {"omah'an", "x", "x"},
                                   {"a[x", "x", "x"},
                                   {QString::fromUtf8("saé").toStdString(), "x", "x"},
                                   {"turu", "tilem", "sare"}});
        const auto connection = Connection::openExisting(dictionary.databasePath().toStdString());
        DictionaryTable table(*connection);
        QStringList found;
        for (const std::string& word : words(table, filter.toStdString())) {
            found << QString::fromStdString(word);
        }
        QCOMPARE(found, expected);
    }

    void deletedIdsAreNeverHandedOutAgain() {
        TestDictionary dictionary({{"a", "a", "a"}, {"b", "b", "b"}});
        const auto connection = Connection::openExisting(dictionary.databasePath().toStdString());
        DictionaryTable table(*connection);
        QCOMPARE(table.remove(2), 1);
        QCOMPARE(table.remove(2), 0);
        QCOMPARE(table.add("c", "c", "c"), std::int64_t{3});
        QCOMPARE(table.update(2, "x", "x", "x"), 0);
        QCOMPARE(table.update(3, "d", "d'", "d"), 1);
        QCOMPARE(dictionary.rows(), (std::vector<std::string>{"1|a|a|a", "3|d|d'|d"}));
    }

    void nullValuesArriveAsEmptyText() {
        TestDictionary dictionary;
        dictionary.inspect().runCommand(
            "INSERT INTO EngToMalay(Istilah, IstilahDesc, IstilahDes) VALUES (?1, NULL, NULL)",
            {std::string_view("kosong")});
        const auto connection = Connection::openExisting(dictionary.databasePath().toStdString());
        int count = 0;
        DictionaryTable(*connection).forEachEntry("", [&](const store::EntryView& e) {
            QCOMPARE(e.word, std::string_view("kosong"));
            QVERIFY(e.kramaMadya.empty() && e.kramaInggil.empty());
            QCOMPARE(e.id, std::string_view("1"));
            ++count;
        });
        QCOMPARE(count, 1);
    }

    void aWriterWaitsForAnotherCopysWrite() {
        TestDictionary dictionary;
        auto& other = dictionary.inspect();
        other.runScript("BEGIN IMMEDIATE");
        other.runCommand("INSERT INTO EngToMalay(Istilah) VALUES ('held')", {});
        std::thread finisher([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.runScript("COMMIT");
        });
        const auto connection = Connection::openExisting(dictionary.databasePath().toStdString());
        // Without a busy timeout this fails at once with "database is locked".
        DictionaryTable(*connection).add("waited", "x", "x");
        finisher.join();
        QCOMPARE(dictionary.rows().size(), std::size_t{2});
    }

    void tsvDictionaryIsRead() {
        std::istringstream in("mangan\tnedha\tdhahar\r\n\nturu\ttilem\tsare\n");
        const auto entries = store::readTsvDictionary(in);
        QCOMPARE(entries.size(), std::size_t{2});
        QCOMPARE(entries[1].kramaInggil, std::string("sare"));
        std::istringstream broken("mangan\tnedha\nturu\ttilem\tsare\n");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, store::readTsvDictionary(broken));
    }

    void starterDictionaryIsMadeOnlyWhereNoneIs() {
        QTemporaryDir dir;
        const std::filesystem::path database = dir.filePath("Lorvani.mdb").toStdString();
        const std::filesystem::path tsv = dir.filePath("starter.tsv").toStdString();
        std::ofstream(tsv) << "turu\ttilem\tsare\nmangan\tnedha\tdhahar\n";
        QCOMPARE(store::createDictionaryIfMissing(database, tsv), std::optional<std::size_t>(2));

        // A user's additions survive the next build.
        {
            const auto connection = Connection::openExisting(database.string());
            DictionaryTable(*connection).add("omah", "griya", "dalem");
        }
        QCOMPARE(store::createDictionaryIfMissing(database, tsv), std::nullopt);
        const auto connection = Connection::openExisting(database.string());
        DictionaryTable table(*connection);
        QCOMPARE(words(table, ""), (std::vector<std::string>{"mangan", "omah", "turu"}));

        // A broken source leaves no file behind.
        const std::filesystem::path other = dir.filePath("Other.mdb").toStdString();
        std::ofstream(tsv) << "turu\ttilem\n";
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, store::createDictionaryIfMissing(other, tsv));
        QVERIFY(!std::filesystem::exists(other));
        QVERIFY(!QFile::exists(dir.filePath("Other.mdb.partial")));
    }

    void theShippedStarterDictionaryIsWellFormed() {
        std::ifstream in(LORVANI_SOURCE_DIR "/data/starter-dictionary.tsv");
        QVERIFY(in.good());
        const auto entries = store::readTsvDictionary(in);
        QVERIFY(entries.size() >= 200);
        std::set<std::string> seen;
        for (const store::TsvEntry& entry : entries) {
            QVERIFY2(!entry.word.empty() && !entry.kramaMadya.empty() && !entry.kramaInggil.empty(),
                     entry.word.c_str());
            QVERIFY2(seen.insert(entry.word).second, entry.word.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(StoreTest)
#include "tst_store.moc"
