#include "support/JetTestFile.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswerer.h"
#include "support/ProgramEndRecorder.h"
#include "support/TestDictionary.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray readFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Puts an old Jet dictionary where the program looks for its own, whole or cut to a size.
QByteArray placeOldDictionary(const TestDictionary& dictionary, int cutTo = 0) {
    std::string content = JetTestFile::bytes(JetTestFile::sampleDictionary());
    if (cutTo > 0) {
        content.resize(static_cast<std::size_t>(cutTo));
    }
    QFile out(dictionary.databasePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("cannot write the old dictionary");
    }
    out.write(content.data(), static_cast<qint64>(content.size()));
    return QByteArray::fromStdString(content);
}

QStringList filesIn(const TestDictionary& dictionary) {
    return QDir(dictionary.folder()).entryList(QDir::Files, QDir::Name);
}

} // namespace

class OldFormatTest : public QObject {
    Q_OBJECT

private slots:
    void acceptingConvertsAndOpensTheDictionary() {
        TestDictionary dictionary;
        const QByteArray original = placeOldDictionary(dictionary);
        ModalAnswerer answerer(QMessageBox::Yes);
        ProgramEndRecorder ends;

        MainWindowDriver driver;
        QVERIFY(driver.started());
        QCOMPARE(answerer.seen().size(), 1);
        const QString offer = answerer.seen().front().text;
        for (const char* part :
             {"Lorvani.mdb adalah kamus dalam format lama", "iku kamus",
              "Jet 4 (Microsoft Access 2000-2003)", "Convert it", "kept as Lorvani.jet.mdb"}) {
            QVERIFY2(offer.contains(QString::fromUtf8(part)), qPrintable(offer));
        }
        QCOMPARE(answerer.seen().front().buttons, (QStringList{"Yes", "No"}));
        QVERIFY(ends.exitCodes().isEmpty());

        const JetTestFile::Table table = JetTestFile::sampleDictionary();
        QCOMPARE(dictionary.rows(), JetTestFile::expectedRows(table));
        QCOMPARE(driver.model()->rowCount(), static_cast<int>(table.rows.size()));
        QVERIFY(
            driver.listed().filter(QRegularExpression(QString::fromUtf8("^\\d+\\|ꦧꦱꦗꦮ$"))).size() ==
            1);
        QCOMPARE(readFile(QDir(dictionary.folder()).filePath("Lorvani.jet.mdb")), original);
        QCOMPARE(filesIn(dictionary), (QStringList{"Lorvani.jet.mdb", "Lorvani.mdb"}));
    }

    // Declined, or accepted for a file that cannot be read: the program ends as it always has
    // on a dictionary it cannot open, and the file is as it was.
    void otherwiseNothingChangesAndTheProgramEnds_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("cutTo");
        QTest::addColumn<QString>("failure");
        QTest::newRow("declined") << int(QMessageBox::No) << 0 << "file is not a database";
        QTest::newRow("accepted, but the file is cut short")
            << int(QMessageBox::Yes) << 5 * 4096 + 10 << "is cut short";
    }
    void otherwiseNothingChangesAndTheProgramEnds() {
        QFETCH(int, answer);
        QFETCH(int, cutTo);
        QFETCH(QString, failure);
        TestDictionary dictionary;
        const QByteArray original = placeOldDictionary(dictionary, cutTo);
        ModalAnswerer answerer(static_cast<QMessageBox::StandardButton>(answer));
        ProgramEndRecorder ends;

        MainWindowDriver driver;
        QVERIFY(!driver.started());
        QCOMPARE(ends.exitCodes(), QList<int>{EXIT_FAILURE});
        QCOMPARE(answerer.seen().size(), 2);
        QVERIFY(answerer.seen()[0].text.contains("Convert it"));
        QVERIFY2(answerer.seen()[1].text.contains(failure), qPrintable(answerer.seen()[1].text));
        QCOMPARE(readFile(dictionary.databasePath()), original);
        QCOMPARE(filesIn(dictionary), QStringList{"Lorvani.mdb"});
    }
};

QTEST_MAIN(OldFormatTest)
#include "tst_oldformat.moc"
