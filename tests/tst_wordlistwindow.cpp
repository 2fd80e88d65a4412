#include "mainwindow/frmMain.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "support/MainWindowDriver.h"
#include "support/ProgramEndRecorder.h"
#include "support/TestDictionary.h"
#include "support/TestFiles.h"
#include "support/UnexpectedModalCloser.h"
#include "translations/UiLanguage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Answers the modal dialogs that come up, one step each, in order. A dialog no step expects
// is closed and recorded, so the test fails instead of hanging. A progress dialog is left to
// itself unless the step in turn asks for it.
class DialogScript : public QObject {
public:
    // Returns true once it is done with the dialog it was given.
    using Step = std::function<bool(QWidget* dialog)>;

    explicit DialogScript(QList<Step> steps)
        : steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &DialogScript::answer);
        // Often enough to act between two progress steps of a fast import.
        timer_.start(1);
        UnexpectedModalCloser::expectBoxes(true);
    }
    ~DialogScript() override { stop(); }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;
    bool finished() const { return steps_.isEmpty(); }
    void stop() {
        if (timer_.isActive()) {
            timer_.stop();
            UnexpectedModalCloser::expectBoxes(false);
        }
    }
    const QStringList& unexpected() const { return unexpected_; }

private:
    void answer() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        if (!steps_.isEmpty()) {
            if (steps_.first()(dialog)) {
                steps_.removeFirst();
            }
            return;
        }
        if (qobject_cast<QProgressDialog*>(dialog) == nullptr) {
            unexpected_ << dialog->windowTitle();
            dialog->close();
        }
    }

    QTimer timer_;
    QList<Step> steps_;
    QStringList unexpected_;
};

DialogScript::Step chooseFile(const QString& path, QString* title = nullptr, int nameFilter = -1) {
    return [=](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog == nullptr) {
            return false;
        }
        if (title != nullptr) {
            *title = dialog->windowTitle();
        }
        if (nameFilter >= 0) {
            // As a user picks a file type from the list.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            types->setCurrentIndex(nameFilter);
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QTest::keyClick(dialog, Qt::Key_Return);
        return true;
    };
}

struct SeenBox {
    QString text;
    QString informative;
    QString details;
};

DialogScript::Step pressInBox(const QString& button, SeenBox* seen) {
    return [=](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr) {
            return false;
        }
        *seen = {box->text(), box->informativeText(), box->detailedText()};
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == button) {
                QTest::mouseClick(candidate, Qt::LeftButton);
                return true;
            }
        }
        seen->text = "no button " + button + " on: " + seen->text;
        box->close();
        return true;
    };
}

void runMenu(MainWindowDriver& driver, const char* name, DialogScript& script) {
    auto* action = driver.window().findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY(action != nullptr);
    action->trigger();
    script.stop();
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), QStringList{});
}

QString statusText(MainWindowDriver& driver) {
    return driver.window().findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
}

const std::vector<TestEntry> sample = {
    {"turu", "tilem", "sare"},
    {"mangan", "nedha", "dhahar"},
    {"omah", "griya", "dalem"},
};

} // namespace

class WordListWindowTest : public QObject {
    Q_OBJECT

    ProgramEndRecorder ends_;

private slots:
    void init() { ends_.clear(); }
    void cleanup() {
        QCOMPARE(ends_.exitCodes(), QList<int>{});
        translations::useLanguage(QString());
    }

    void exportWritesAllEntriesOrTheListedOnes() {
        TestDictionary dictionary({{"turu", "tilem", "sare"}, {"tab\there", "two\nlines", "x"}});
        MainWindowDriver driver;
        QString title;
        const QString all = dictionary.folder() + "/all";
        DialogScript everything({chooseFile(all, &title)});
        runMenu(driver, "mnuExport", everything);
        QCOMPARE(title, QStringLiteral("Export all 2 words"));
        QCOMPARE(readTestFile(all + ".tsv"), QByteArray("ngoko\tkrama_madya\tkrama_inggil\n"
                                                        "tab\\there\ttwo\\nlines\tx\n"
                                                        "turu\ttilem\tsare\n"));
        QCOMPARE(statusText(driver), QStringLiteral("Exported 2 words to all.tsv."));

        QTest::keyClicks(driver.search(), "ab");
        const QString listed = dictionary.folder() + "/listed";
        DialogScript search({chooseFile(listed, &title, 1)});
        runMenu(driver, "mnuExport", search);
        QCOMPARE(title, QStringLiteral("Export the 1 word listed for \u201c"
                                       "ab\u201d"));
        QCOMPARE(readTestFile(listed + ".csv"),
                 QByteArray("\xEF\xBB\xBFngoko,krama_madya,krama_inggil"
                            "\r\ntab\there,\"two\nlines\",x\r\n"));
    }

    void importShowsWhatWillHappenAndAddsOnAgreement() {
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        QTest::keyClicks(driver.search(), "zzz");
        const QString path = dictionary.folder() + "/list.csv";
        writeTestFile(path, "\xEF\xBB\xBFngoko;krama madya;krama inggil\r\n"
                            "abang;abrit;abrit\r\n"
                            "turu;tilem;sare\r\n"
                            "ijo\r\n"
                            "\"kali\r\nlan segara\";lepen;lepen\r\n");
        SeenBox preview;
        DialogScript script({chooseFile(path), pressInBox("Import", &preview)});
        runMenu(driver, "mnuImport", script);
        QCOMPARE(preview.text,
                 QStringLiteral("list.csv: 2 rows to add, 1 duplicate to skip, 1 row rejected."));
        QCOMPARE(preview.informative, QStringLiteral("Add 2 words to the dictionary?"));
        QCOMPARE(preview.details,
                 QStringLiteral("Rejected, left out:\n"
                                "line 4: no Krama Madya and no Krama Inggil: a row needs three "
                                "forms\n\nAlready there, skipped:\n"
                                "line 3: turu (already in the dictionary)\n"));
        QCOMPARE(dictionary.rows(),
                 (std::vector<std::string>{"1|turu|tilem|sare", "2|mangan|nedha|dhahar",
                                           "3|omah|griya|dalem", "4|abang|abrit|abrit",
                                           "5|kali\r\nlan segara|lepen|lepen"}));
        QCOMPARE(statusText(driver), QStringLiteral("Added 2 words from list.csv."));
        // The search box's rows held none of the new words: it is emptied, and the whole list
        // shows them.
        QCOMPARE(driver.search()->text(), QString());
        QCOMPARE(driver.model()->rowCount(), 5);
        QVERIFY(driver.listed().contains("1|abang"));
    }

    void undoTakesBackAWholeImportAndRedoAddsItAgain() {
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        const std::vector<std::string> before = dictionary.rows();
        const QString path = dictionary.folder() + "/list.tsv";
        writeTestFile(path, "ngoko\tkrama_madya\tkrama_inggil\n"
                            "abang\tabrit\tabrit\n"
                            "ijo\tijem\tijem\n");
        SeenBox preview;
        DialogScript script({chooseFile(path), pressInBox("Import", &preview)});
        runMenu(driver, "mnuImport", script);
        const std::vector<std::string> imported = dictionary.rows();
        QCOMPARE(imported.size(), before.size() + 2);
        QAction* undo = driver.window().findChild<QAction*>("mnuUndo");
        QCOMPARE(undo->text().remove('&'), QStringLiteral("Undo Import 2 words"));

        // Ctrl+Z with the focus on a button, as after clicking it, once the boxes have gone.
        driver.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
        QPushButton* button = driver.button("cmdNew");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(dictionary.rows(), before);
        QCOMPARE(driver.model()->rowCount(), int(before.size()));
        QVERIFY(!driver.listed().join(' ').contains("abang"));

        // Redo puts both back under the keys they had.
        QTest::keyClick(button, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(dictionary.rows(), imported);
        QCOMPARE(driver.model()->rowCount(), int(imported.size()));
    }

    void nothingIsAddedWithoutAgreement_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::newRow("declined")
            << QByteArray("abang\tabrit\tabrit\n") << "Cancel"
            << "list.txt: 1 row to add, 0 duplicates to skip, 0 rows rejected."
            << "Import cancelled; nothing was added.";
        QTest::newRow("nothing new")
            << QByteArray("turu\ttilem\tsare\nmangan\n") << "OK"
            << "list.txt: 0 rows to add, 1 duplicate to skip, 1 row rejected."
            << "Import cancelled; nothing was added.";
        QTest::newRow("another encoding, not read")
            << QByteArray("sa\xE9\tx\ty\n") << "Cancel"
            << "list.txt cannot be read as UTF-8: the file is not in UTF-8 (line 1 holds a "
               "character in another encoding)"
            << "Import cancelled; nothing was added.";
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEt\0u\0", 6) << "OK"
                                << "list.txt cannot be imported: the file is in UTF-16, not UTF-8"
                                << "3 words";
    }
    void nothingIsAddedWithoutAgreement() {
        QFETCH(QByteArray, file);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, status);
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        const QString path = dictionary.folder() + "/list.txt";
        writeTestFile(path, file);
        SeenBox box;
        DialogScript script({chooseFile(path), pressInBox(button, &box)});
        runMenu(driver, "mnuImport", script);
        QVERIFY2(box.text.startsWith(text), qPrintable(box.text));
        QCOMPARE(dictionary.rows().size(), sample.size());
        QCOMPARE(statusText(driver), status);
    }

    // The preview counts, lists the rejected rows and the duplicates (the first 200 of each, then
    // how many more) in the language chosen while the window is up.
    void thePreviewSpeaksTheChosenLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detailsStart");
        QTest::addColumn<QString>("detailsEnd");
        QTest::newRow("English")
            << "en"
            << "list.txt: 2 rows to add (1 with an empty form), 2 duplicates to skip, 201 rows "
               "rejected."
            << "Rejected, left out:\nline 5: no Krama Madya and no Krama Inggil: a row needs three "
               "forms\nline 6: 4 fields: a row has three (Ngoko, Krama Madya, Krama Inggil)\n"
               "line 7: no Krama Inggil: a row needs three forms\n"
            << "line 204: no Krama Inggil: a row needs three forms\n\u2026 and 1 more\n\n"
               "Already there, skipped:\nline 3: turu (already in the dictionary)\n"
               "line 4: abang (same as line 1)\n";
        QTest::newRow("Indonesian")
            << "id"
            << "list.txt: 2 baris akan ditambahkan (1 dengan bentuk kosong), 2 duplikat akan "
               "dilewati, 201 baris ditolak."
            << "Ditolak, tidak dimasukkan:\nbaris 5: tanpa Krama Madya dan tanpa Krama Inggil: "
               "satu baris perlu tiga bentuk\nbaris 6: 4 isian: satu baris berisi tiga (Ngoko, "
               "Krama Madya, Krama Inggil)\nbaris 7: tanpa Krama Inggil: satu baris perlu tiga "
               "bentuk\n"
            << "baris 204: tanpa Krama Inggil: satu baris perlu tiga bentuk\n\u2026 dan 1 lagi\n\n"
               "Sudah ada, dilewati:\nbaris 3: turu (sudah ada di kamus)\n"
               "baris 4: abang (sama dengan baris 1)\n";
    }
    void thePreviewSpeaksTheChosenLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, detailsStart);
        QFETCH(QString, detailsEnd);
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        translations::useLanguage(language);
        QByteArray file = "abang\tabrit\tabrit\n" // to add
                          "kosong\t\t\n"          // to add, with empty forms
                          "turu\ttilem\tsare\n"   // in the dictionary
                          "abang\tabrit\tabrit\n" // same as line 1
                          "ijo\n"                 // rejected from here on
                          "a\tb\tc\td\n";
        for (int i = 0; i < 199; ++i) {
            file += "a\tb\n";
        }
        const QString path = dictionary.folder() + "/list.txt";
        writeTestFile(path, file);
        SeenBox preview;
        // Qt's own Cancel may be translated too: Esc presses it in any language.
        DialogScript script(
            {chooseFile(path), [&preview](QWidget* widget) {
                 auto* box = qobject_cast<QMessageBox*>(widget);
                 if (box == nullptr) {
                     return false;
                 }
                 preview = {box->text(), box->informativeText(), box->detailedText()};
                 QTest::keyClick(box, Qt::Key_Escape);
                 return true;
             }});
        runMenu(driver, "mnuImport", script);
        QCOMPARE(preview.text, text);
        QVERIFY2(preview.details.startsWith(detailsStart), qPrintable(preview.details));
        QVERIFY2(preview.details.endsWith(detailsEnd), qPrintable(preview.details));
        QCOMPARE(dictionary.rows().size(), sample.size());
    }

    // A file that is not UTF-8 is offered as Windows-1252, with its rows read so, before
    // anything else; the preview then counts a row with an empty form among the rows to add.
    void aWindows1252FileIsReadOnceTheUserHasSeenItsRows() {
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        const QString path = dictionary.folder() + "/list.csv";
        writeTestFile(path, "sa\xE9;\x93"
                            "apik\x94;sae\r\nkosong;;\r\n");
        SeenBox question;
        SeenBox preview;
        DialogScript script({chooseFile(path), pressInBox("Read as Windows-1252", &question),
                             pressInBox("Import", &preview)});
        runMenu(driver, "mnuImport", script);
        QVERIFY2(
            question.informative.contains(QString::fromUtf8("sa\xC3\xA9 \xE2\x80\x93 \xE2\x80\x9C"
                                                            "apik\xE2\x80\x9D \xE2\x80\x93 sae")),
            qPrintable(question.informative));
        QCOMPARE(preview.text, QStringLiteral("list.csv: 2 rows to add (1 with an empty form), "
                                              "0 duplicates to skip, 0 rows rejected."));
        QCOMPARE(dictionary.rows().at(3), "4|sa\xC3\xA9|\xE2\x80\x9C"
                                          "apik\xE2\x80\x9D|sae");
        QCOMPARE(dictionary.rows().at(4), "5|kosong||");
    }

    // Details come in by their column names; those of an entry already there fill only its empty
    // details, when the user keeps the offer, and Undo takes back the filling with the adding.
    void importFillsEmptyDetailsAndUndoTakesThemBack() {
        TestDictionary dictionary(sample);
        {
            store::DictionaryTable table(dictionary.inspect());
            store::EntryForms mangan = *table.find(2);
            mangan.details.english = "eat";
            QVERIFY(table.updateIfUnchanged(2, *table.find(2), mangan));
        }
        MainWindowDriver driver;
        const QString path = dictionary.folder() + "/list.tsv";
        writeTestFile(path, "ngoko\tkrama_madya\tkrama_inggil\tenglish\tindonesian\n"
                            "mangan\tnedha\tdhahar\tto eat\tmakan\n"
                            "abang\tabrit\tabrit\tred\tmerah\n");
        QString offer;
        bool offered = false;
        DialogScript script({chooseFile(path), [&](QWidget* widget) {
                                 auto* box = qobject_cast<QMessageBox*>(widget);
                                 if (box == nullptr) {
                                     return false;
                                 }
                                 offer = box->text();
                                 offered = box->checkBox() != nullptr &&
                                           box->checkBox()->isChecked() &&
                                           box->checkBox()->text().contains("1 entry ");
                                 for (QAbstractButton* button : box->buttons()) {
                                     if (button->text() == QStringLiteral("Import")) {
                                         QTest::mouseClick(button, Qt::LeftButton);
                                     }
                                 }
                                 return true;
                             }});
        runMenu(driver, "mnuImport", script);
        QCOMPARE(offer, QStringLiteral("list.tsv: 1 row to add, 1 duplicate to skip (1 brings "
                                       "details its entry lacks), 0 rows rejected."));
        QVERIFY(offered);
        store::DictionaryTable table(dictionary.inspect());
        const store::EntryForms filled = *table.find(2);
        QCOMPARE(filled.details.english, std::string("eat"));
        QCOMPARE(filled.details.indonesian, std::string("makan"));
        QCOMPARE(table.find(4)->details.english, std::string("red"));
        QVERIFY2(statusText(driver).endsWith("Filled the empty details of 1 entry."),
                 qPrintable(statusText(driver)));

        driver.window().findChild<QAction*>("mnuUndo")->trigger();
        QCOMPARE(table.find(2)->details.indonesian, std::string());
        QCOMPARE(table.find(2)->details.english, std::string("eat"));
        QCOMPARE(table.find(4), std::nullopt);
        driver.window().findChild<QAction*>("mnuRedo")->trigger();
        QCOMPARE(table.find(2), std::optional(filled));
        QCOMPARE(table.find(4)->details.indonesian, std::string("merah"));
    }

    void exportWritesTheDetailsOfTheListedEntries() {
        TestDictionary dictionary({{"turu", "tilem", "sare"}, {"mangan", "nedha", "dhahar"}});
        {
            store::DictionaryTable table(dictionary.inspect());
            store::EntryForms mangan = *table.find(2);
            mangan.details.kramaAndhap = "nedha";
            mangan.details.source = "a\tb";
            QVERIFY(table.updateIfUnchanged(2, *table.find(2), mangan));
        }
        MainWindowDriver driver;
        const QString all = dictionary.folder() + "/all";
        DialogScript everything({chooseFile(all)});
        runMenu(driver, "mnuExport", everything);
        QCOMPARE(readTestFile(all + ".tsv"),
                 QByteArray("ngoko\tkrama_madya\tkrama_inggil\tkrama_andhap\tindonesian\tenglish\t"
                            "example\texample_krama\tnote\tsource\n"
                            "mangan\tnedha\tdhahar\tnedha\t\t\t\t\t\ta\\tb\n"
                            "turu\ttilem\tsare\t\t\t\t\t\t\t\n"));
    }

    void cancellingTheProgressAddsNothingWhileTheWindowRepaints() {
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        const QString path = dictionary.folder() + "/big.tsv";
        QByteArray file;
        for (int i = 1; i <= 30'000; ++i) {
            file += "tembung" + QByteArray::number(i) + "\tmadya\tinggil\n";
        }
        writeTestFile(path, file);

        // The list is asked to repaint while words are being added; the progress dialog is
        // cancelled only once it has.
        int paints = 0;
        int paintsWhenAsked = -1;
        struct PaintCounter : QObject {
            int* count;
            explicit PaintCounter(int* c)
                : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                *count += event->type() == QEvent::Paint;
                return false;
            }
        } counter(&paints);
        driver.list()->viewport()->installEventFilter(&counter);
        int valueWhenCancelled = -1;
        const auto cancelAfterRepaint = [&](QWidget* widget) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress == nullptr || progress->value() <= 0) {
                return false;
            }
            if (paintsWhenAsked < 0) {
                paintsWhenAsked = paints;
                driver.list()->viewport()->update();
                return false;
            }
            if (paints == paintsWhenAsked) {
                return false;
            }
            valueWhenCancelled = progress->value();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            return true;
        };
        SeenBox preview;
        DialogScript script({chooseFile(path), pressInBox("Import", &preview), cancelAfterRepaint});
        runMenu(driver, "mnuImport", script);
        QVERIFY(valueWhenCancelled > 0 && valueWhenCancelled < 30'000);
        QCOMPARE(dictionary.rows().size(), sample.size());
        QCOMPARE(statusText(driver), QStringLiteral("Import cancelled; nothing was added."));
        QCOMPARE(driver.model()->rowCount(), 3);
    }

    void aDictionaryThatRefusesAddsNothingAndTheProgramGoesOn() {
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        dictionary.inspect().runScript(
            "CREATE TRIGGER refuse BEFORE INSERT ON EngToMalay WHEN NEW.Istilah = 'rusak' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const QString path = dictionary.folder() + "/list.tsv";
        writeTestFile(path, "abang\tabrit\tabrit\nrusak\tx\ty\n");
        SeenBox preview;
        SeenBox failure;
        DialogScript script(
            {chooseFile(path), pressInBox("Import", &preview), pressInBox("OK", &failure)});
        runMenu(driver, "mnuImport", script);
        QVERIFY2(failure.text.startsWith("The dictionary did not take the words, so nothing was "
                                         "added.\nrefused"),
                 qPrintable(failure.text));
        QCOMPARE(dictionary.rows().size(), sample.size());
        QCOMPARE(statusText(driver), QStringLiteral("Import failed; nothing was added."));
    }
};

QTEST_MAIN(WordListWindowTest)
#include "tst_wordlistwindow.moc"
