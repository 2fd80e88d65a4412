// The language the window speaks: the desktop's (LANGUAGE), else the one chosen in View >
// Language; the window's drawn texts and its Save Alerts stay as drawn in every language.

#include "mainwindow/ProgramSettings.h"
#include "mainwindow/frmMain.h"
#include "services/UserLanguage.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswerer.h"
#include "support/ProgramEndRecorder.h"
#include "support/TestDictionary.h"
#include "translations/UiLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Set in the environment of a copy of this program that only shows the window and tells what
// it says.
const char* const showWindowVariable = "LORVANI_TEST_SHOW_WINDOW";

const std::vector<TestEntry> sample = {{"mangan", "nedha", "dhahar"}};

QStringList menuTitles(const frmMain& window) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions()) {
        titles << menu->text();
    }
    return titles;
}

QString statusOf(const frmMain& window) {
    return window.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
}

// Every text the window's face draws: its labels and the tool tips of its boxes and buttons.
QStringList drawnTexts(const frmMain& window) {
    QStringList texts;
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !label->objectName().startsWith(QLatin1String("Label_"))) {
            texts << label->objectName() + '=' + label->text();
        }
    }
    for (const char* name : {"txtSearch", "lstView", "cmdNew", "cmdSave", "cmdDelete"}) {
        texts << QString::fromLatin1(name) + '=' +
                     window.findChild<QWidget*>(QString::fromLatin1(name))->toolTip();
    }
    return texts;
}

// What the window started with the given desktop language says, one "key=value" per line.
QMap<QString, QString> windowSays(const QString& language) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QString::fromLatin1(showWindowVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        qWarning() << "the window did not start in" << language << process.readAllStandardError();
    }
    QMap<QString, QString> said;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.contains('=')) {
            said.insert(line.section('=', 0, 0), line.section('=', 1).replace("\\n", "\n"));
        }
    }
    return said;
}

// The copy's part: the window as the program starts it, and the Alert of Save with empty fields.
int showWindow() {
    TestDictionary dictionary(sample);
    MainWindowDriver driver;
    if (!driver.started()) {
        return 1;
    }
    const auto say = [](const char* key, const QString& value) {
        std::fputs(qPrintable(QString::fromLatin1(key) + '=' +
                              QString(value).replace('\n', QLatin1String("\\n")) + '\n'),
                   stdout);
    };
    say("menus", menuTitles(driver.window()).join('|'));
    say("language", driver.window().findChild<QMenu*>(QStringLiteral("mnuLanguage"))->title());
    say("status", statusOf(driver.window()));
    say("drawn", drawnTexts(driver.window()).join('|'));
    driver.fill(QString(), QString(), QString());
    ModalAnswerer answerer;
    driver.button("cmdSave")->click();
    say("saveAlert", answerer.texts().join('|'));
    return 0;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    ProgramEndRecorder ends_;

    void choose(MainWindowDriver& driver, const char* action) {
        driver.window().findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }

    QTemporaryDir settings_;

private slots:
    // The settings the tests change are their own, also before a window has started.
    void initTestCase() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }

    void cleanup() {
        QCOMPARE(ends_.exitCodes(), QList<int>{});
        // The next test starts with the desktop's language again.
        mainwindow::ProgramSettings::setLanguage(QString());
        translations::useLanguage(QString());
    }

    void theFirstLanguageSpokenOfTheDesktopsIsChosen_data() {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Indonesian") << QStringList{"id-ID"} << "id";
        QTest::newRow("Javanese, with a script") << QStringList{"jv-Latn-ID"} << "jv";
        QTest::newRow("Javanese, POSIX form") << QStringList{"jv_ID"} << "jv";
        QTest::newRow("Indonesian's old code") << QStringList{"in"} << "id";
        QTest::newRow("French, then Javanese") << QStringList{"fr-FR", "jv"} << "jv";
        QTest::newRow("English before Indonesian") << QStringList{"en-GB", "id"} << "en";
        QTest::newRow("none spoken") << QStringList{"de-DE", "nl"} << "en";
        QTest::newRow("nothing named") << QStringList{} << "en";
    }
    void theFirstLanguageSpokenOfTheDesktopsIsChosen() {
        QFETCH(QStringList, desktop);
        QFETCH(QString, chosen);
        QCOMPARE(translations::languageFor(desktop), chosen);
    }

    void theWindowSpeaksTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("menus");
        QTest::addColumn<QString>("languageMenu");
        QTest::addColumn<QString>("status");
        QTest::newRow("English") << "en"
                                 << "&File|&Edit|&View|G&o|&Tools|&Help"
                                 << "Lan&guage"
                                 << "1 word";
        QTest::newRow("Indonesian") << "id"
                                    << "&Berkas|&Sunting|&Tampilan|&Pergi|&Alat|Ba&ntuan"
                                    << "Ba&hasa"
                                    << "1 kata";
        QTest::newRow("Javanese") << "jv"
                                  << "&Berkas|&Owahi|&Tampilan|Tu&muju|Pira&nti|Pit&ulung"
                                  << "&Basa"
                                  << "1 tembung";
        QTest::newRow("French, then Indonesian")
            << "fr_FR:id_ID"
            << "&Berkas|&Sunting|&Tampilan|&Pergi|&Alat|Ba&ntuan"
            << "Ba&hasa"
            << "1 kata";
        QTest::newRow("German") << "de"
                                << "&File|&Edit|&View|G&o|&Tools|&Help"
                                << "Lan&guage"
                                << "1 word";
    }
    void theWindowSpeaksTheDesktopsLanguage() {
        QFETCH(QString, desktop);
        QFETCH(QString, menus);
        QFETCH(QString, languageMenu);
        QFETCH(QString, status);
        const QMap<QString, QString> said = windowSays(desktop);
        QCOMPARE(said.value("menus"), menus);
        QCOMPARE(said.value("language"), languageMenu);
        QCOMPARE(said.value("status"), status);
    }

    void theDrawnTextsAndSaveAlertsAreTheSameInEveryLanguage() {
        const QMap<QString, QString> english = windowSays(QStringLiteral("en"));
        QVERIFY(english.value("drawn").contains("Label3=Golek/Cari/Search:"));
        QVERIFY(english.value("drawn").contains("cmdSave=Simpan"));
        QCOMPARE(english.value("saveAlert"), QStringLiteral("Masukkan Kata/Lebokno Tembunge "));
        for (const QString& language : {QStringLiteral("id"), QStringLiteral("jv")}) {
            const QMap<QString, QString> said = windowSays(language);
            QVERIFY2(said.value("menus") != english.value("menus"), qPrintable(language));
            QCOMPARE(said.value("drawn"), english.value("drawn"));
            QCOMPARE(said.value("saveAlert"), english.value("saveAlert"));
        }
    }

    // A window open while the language changes says its texts in the new one at once.
    void openWindowsFollowTheLanguageMenu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("element"); // empty: the window's title
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("indonesian");
        QTest::newRow("lesson lists") << "mnuLists"
                                      << "frmLessonLists"
                                      << "cmdNewList"
                                      << "&New list"
                                      << "Daftar &baru";
        QTest::newRow("practise") << "mnuPractise"
                                  << "frmPractise"
                                  << ""
                                  << "Practise"
                                  << "Latihan";
        QTest::newRow("sentence helper") << "mnuSentence"
                                         << "frmSentenceHelper"
                                         << ""
                                         << "Sentence helper"
                                         << "Pembantu kalimat";
        QTest::newRow("script") << "mnuAksara"
                                << "frmAksara"
                                << "lblNothingShown"
                                << "Pick a word in the list to see it in Javanese script."
                                << "Pilih kata di daftar untuk melihatnya dalam aksara Jawa.";
        QTest::newRow("about") << "mnuAbout"
                               << "frmAbout"
                               << "Label2"
                               << "Help: F1"
                               << "Bantuan: F1";
    }
    void openWindowsFollowTheLanguageMenu() {
        QFETCH(QString, menu);
        QFETCH(QString, window);
        QFETCH(QString, element);
        QFETCH(QString, english);
        QFETCH(QString, indonesian);
        TestDictionary dictionary(sample);
        MainWindowDriver driver;
        driver.window().findChild<QAction*>(menu)->trigger();
        QPointer<QWidget> opened;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == window && widget->isWindow()) {
                opened = widget;
            }
        }
        QVERIFY(opened != nullptr && opened->isVisible());
        const auto says = [&] {
            if (element.isEmpty()) {
                return opened->windowTitle();
            }
            if (auto* button = opened->findChild<QAbstractButton*>(element)) {
                return button->text();
            }
            return opened->findChild<QLabel*>(element)->text();
        };
        QCOMPARE(says(), english);
        choose(driver, "mnuLanguageIndonesian");
        QVERIFY(opened != nullptr && opened->isVisible());
        QCOMPARE(says(), indonesian);
        choose(driver, "mnuLanguageEnglish");
        QCOMPARE(says(), english);
        opened->close();
    }

    void theLanguageMenuSwitchesAtOnceAndIsRemembered() {
        TestDictionary dictionary(sample);
        QStringList drawnInEnglish;
        {
            MainWindowDriver driver;
            frmMain& window = driver.window();
            QVERIFY(window.findChild<QAction*>("mnuLanguageSystem")->isChecked());
            QCOMPARE(menuTitles(window).first(), QStringLiteral("&File"));
            drawnInEnglish = drawnTexts(window);
            // Undo names the change it takes back.
            driver.clickRow(1);
            {
                ModalAnswerer yes(QMessageBox::Yes);
                driver.button("cmdDelete")->click();
            }
            QCOMPARE(window.findChild<QAction*>("mnuUndo")->text(),
                     QStringLiteral("&Undo Delete 'mangan'"));

            choose(driver, "mnuLanguageIndonesian");
            QCOMPARE(menuTitles(window), (QStringList{"&Berkas", "&Sunting", "&Tampilan", "&Pergi",
                                                      "&Alat", "Ba&ntuan"}));
            QVERIFY(window.findChild<QAction*>("mnuLanguageIndonesian")->isChecked());
            QVERIFY(!window.findChild<QAction*>("mnuLanguageSystem")->isChecked());
            // The deleted word's row stays in the list, struck through, until it is rebuilt.
            QCOMPARE(statusOf(window), QStringLiteral("1 kata"));
            QCOMPARE(window.findChild<QAction*>("mnuUndo")->text(),
                     QStringLiteral("&Urungkan Delete 'mangan'"));
            QCOMPARE(window.findChild<QLabel*>("Label_Indonesian")->text(),
                     QStringLiteral("Bahasa &Indonesia:"));
            QCOMPARE(drawnTexts(window), drawnInEnglish);
            // Qt's own buttons speak it too.
            QMessageBox question(QMessageBox::Question, QString(), QString(),
                                 QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ya"));

            // Undo brings the word back and says so in the language now spoken.
            window.findChild<QAction*>("mnuUndo")->trigger();
            QVERIFY2(statusOf(window).startsWith(QStringLiteral("Diurungkan: ")),
                     qPrintable(statusOf(window)));

            choose(driver, "mnuLanguageJavanese");
            QCOMPARE(menuTitles(window).last(), QStringLiteral("Pit&ulung"));
            // The help (F1) is opened in it too.
            QCOMPARE(services::userInterfaceLanguage(), QStringLiteral("jv"));
            QCOMPARE(statusOf(window), QStringLiteral("1 tembung"));
            QCOMPARE(drawnTexts(window), drawnInEnglish);
        }
        // The choice outlives the window, as it outlives a run of the program.
        QCOMPARE(mainwindow::ProgramSettings::language(), QStringLiteral("jv"));
        {
            MainWindowDriver driver;
            frmMain& window = driver.window();
            QVERIFY(window.findChild<QAction*>("mnuLanguageJavanese")->isChecked());
            QCOMPARE(menuTitles(window).last(), QStringLiteral("Pit&ulung"));
            QCOMPARE(statusOf(window), QStringLiteral("1 tembung"));

            choose(driver, "mnuLanguageEnglish");
            QCOMPARE(menuTitles(window).last(), QStringLiteral("&Help"));
            QCOMPARE(statusOf(window), QStringLiteral("1 word"));
            QCOMPARE(mainwindow::ProgramSettings::language(), QStringLiteral("en"));

            // System: the desktop's language again (English in the tests' environment).
            choose(driver, "mnuLanguageIndonesian");
            choose(driver, "mnuLanguageSystem");
            QCOMPARE(menuTitles(window).last(), QStringLiteral("&Help"));
            QCOMPARE(mainwindow::ProgramSettings::language(), QString());
            QVERIFY(window.findChild<QAction*>("mnuLanguageSystem")->isChecked());
            QCOMPARE(services::userInterfaceLanguage(), QStringLiteral("en"));
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(showWindowVariable)) {
        return showWindow();
    }
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
