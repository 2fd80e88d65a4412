// The Aksara Jawa window, driven as a user does: an entry shown, its labels read, a copy button
// pressed and the clipboard read; and the window without its font.

#include "aksaraview/AksaraWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using aksaraview::AksaraWindow;
using aksaraview::ShownEntry;

namespace {

bool fontThere(const QString&) {
    return true;
}

bool fontMissing(const QString&) {
    return false;
}

QLabel* label(const QWidget& window, const char* name) {
    auto* found = window.findChild<QLabel*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no label %s", name);
    }
    return found;
}

QPushButton* button(const QWidget& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no button %s", name);
    }
    return found;
}

const ShownEntry mangan{QStringLiteral("mangan"),           QStringLiteral("nedha"),
                        QStringLiteral("dhahar"),           QString(),
                        QStringLiteral("Aku mangan sega."), QStringLiteral("Kula nedha sekul.")};

} // namespace

class AksaraWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsEachFormInScriptBesideItsLatin_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("latin");
        QTest::newRow("ngoko") << "Ngoko" << QString::fromUtf8("ꦩꦔꦤ꧀") << "mangan";
        QTest::newRow("krama madya") << "KramaMadya" << QString::fromUtf8("ꦤꦼꦝ") << "nedha";
        QTest::newRow("krama inggil") << "KramaInggil" << QString::fromUtf8("ꦝꦲꦂ") << "dhahar";
        // A sentence keeps its blanks so that it can wrap.
        QTest::newRow("example") << "Example" << QString::fromUtf8("ꦲꦏꦸ ꦩꦔꦤ꧀ ꦱꦼꦒ꧉")
                                 << "Aku mangan sega.";
        QTest::newRow("example in krama")
            << "ExampleKrama" << QString::fromUtf8("ꦏꦸꦭ ꦤꦼꦝ ꦱꦼꦏꦸꦭ꧀꧉") << "Kula nedha sekul.";
    }
    void showsEachFormInScriptBesideItsLatin() {
        QFETCH(QString, row);
        QFETCH(QString, script);
        QFETCH(QString, latin);
        AksaraWindow window(nullptr, fontThere);
        window.show();
        window.showEntry(mangan);
        const QByteArray scriptName = "lblScript" + row.toLatin1();
        const QByteArray latinName = "lblLatin" + row.toLatin1();
        QCOMPARE(label(window, scriptName)->text(), script);
        QVERIFY(label(window, scriptName)->isVisible());
        QCOMPARE(label(window, scriptName)->font().family(), QStringLiteral("Noto Sans Javanese"));
        QVERIFY(label(window, scriptName)->font().pointSize() >= 28);
        QCOMPARE(label(window, latinName)->text(), latin);
        QVERIFY(!label(window, "lblFontMissing")->isVisible());
        QVERIFY(!label(window, "lblNothingShown")->isVisible());
    }

    void humbleFormOnlyWhenThereIsOne() {
        AksaraWindow window(nullptr, fontThere);
        window.show();
        window.showEntry(mangan);
        QVERIFY(!label(window, "lblScriptKramaAndhap")->isVisible());
        QVERIFY(!button(window, "cmdCopyKramaAndhap")->isVisible());
        window.showEntry({QStringLiteral("aku"), QStringLiteral("kula"), QStringLiteral("kula"),
                          QStringLiteral("dalem"), QString(), QString()});
        QVERIFY(label(window, "lblScriptKramaAndhap")->isVisible());
        QCOMPARE(label(window, "lblScriptKramaAndhap")->text(), QString::fromUtf8("ꦢꦊꦩ꧀"));
        QCOMPARE(label(window, "lblLatinKramaAndhap")->text(), QStringLiteral("dalem"));
        QVERIFY(!label(window, "lblScriptExample")->isVisible());
    }

    void copyPutsTheScriptOnTheClipboard_data() {
        QTest::addColumn<bool>("fontInstalled");
        QTest::newRow("with the font") << true;
        QTest::newRow("without it") << false;
    }
    void copyPutsTheScriptOnTheClipboard() {
        QFETCH(bool, fontInstalled);
        AksaraWindow window(nullptr, fontInstalled ? fontThere : fontMissing);
        window.show();
        window.showEntry(mangan);
        QApplication::clipboard()->clear();
        QTest::mouseClick(button(window, "cmdCopyKramaInggil"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("ꦝꦲꦂ"));
        QTest::mouseClick(button(window, "cmdCopyNgoko"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("ꦩꦔꦤ꧀"));
    }

    void withoutTheFontItNamesThePackage() {
        AksaraWindow window(nullptr, fontMissing);
        window.show();
        window.showEntry(mangan);
        QLabel* message = label(window, "lblFontMissing");
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(QStringLiteral("fonts-noto-core")),
                 qPrintable(message->text()));
        QVERIFY(message->text().contains(QStringLiteral("Noto Sans Javanese")));
        // No boxes: the script is not drawn, the Latin forms still are.
        QVERIFY(!label(window, "lblScriptNgoko")->isVisible());
        QVERIFY(label(window, "lblLatinNgoko")->isVisible());
    }

    void theSystemsFontCheckFindsInstalledFontsOnly() {
        QVERIFY(aksaraview::fontIsInstalled(QStringLiteral("Noto Sans Javanese")));
        QVERIFY(!aksaraview::fontIsInstalled(QStringLiteral("No Such Font Family Anywhere")));
    }

    void clearingLeavesAHint() {
        AksaraWindow window(nullptr, fontThere);
        window.show();
        QVERIFY(label(window, "lblNothingShown")->isVisible());
        window.showEntry(mangan);
        window.clearEntry();
        QVERIFY(label(window, "lblNothingShown")->isVisible());
        QVERIFY(!label(window, "lblScriptNgoko")->isVisible());
        QVERIFY(!button(window, "cmdCopyNgoko")->isVisible());
    }

    void formsKeptInScriptOrUnwritable() {
        AksaraWindow window(nullptr, fontThere);
        window.show();
        window.showEntry({QStringLiteral("anak"), QStringLiteral("anak"), QString::fromUtf8("ꦥꦸꦠꦿ"),
                          QString(), QStringLiteral("señor"), QString()});
        // Kept in script: shown as it is, its reading beside it.
        QCOMPARE(label(window, "lblScriptKramaInggil")->text(), QString::fromUtf8("ꦥꦸꦠꦿ"));
        QCOMPARE(label(window, "lblLatinKramaInggil")->text(), QStringLiteral("putra"));
        // A letter the script has none for: said so, and nothing to copy.
        QVERIFY(label(window, "lblScriptExample")->text().contains(QStringLiteral("cannot")));
        QCOMPARE(label(window, "lblScriptExample")->toolTip(),
                 QString::fromUtf8("Javanese script cannot write \u201C\u00F1\u201D"));
        QVERIFY(!button(window, "cmdCopyExample")->isEnabled());
        QVERIFY(button(window, "cmdCopyNgoko")->isEnabled());
    }

    void oneWindowPerOwnerClosedByEscape() {
        QWidget owner;
        owner.show();
        AksaraWindow* first = AksaraWindow::showFor(&owner);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowType(), Qt::Tool);
        QCOMPARE(first->windowTitle(), QStringLiteral("Aksara Jawa"));
        QTest::keyClick(first, Qt::Key_Escape);
        QVERIFY(!first->isVisible());
        QCOMPARE(AksaraWindow::showFor(&owner), first);
        QVERIFY(first->isVisible());
    }
};

QTEST_MAIN(AksaraWindowTest)
#include "tst_aksarawindow.moc"
