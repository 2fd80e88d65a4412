// Latin written in Javanese script, checked against forms printed in public sources, and script
// read back into the search key.
//
// Sources of the rows (each row names its own):
//   WP-JS   English Wikipedia, "Javanese script"
//   WP-HA   English Wikipedia, "Ha (Javanese)"
//   WP-RA   English Wikipedia, "Ra (Javanese)"
//   WP-NUM  English Wikipedia, "Javanese numerals"
//   WP-ID   Indonesian Wikipedia, "Aksara Jawa"
//   R12A    Richard Ishida, "Javanese orthography notes" and its sample text (UDHR art. 1-2)
//   CNN-ID  CNN Indonesia, "Angka aksara Jawa: bentuk, aturan dan contoh penulisan" (2025)
//   GENT    gentara.top, aksara wilangan (2020)
//   SCH     Indonesian school material on Aksara Jawa (text-id.123dok.com, Setya Amrih Prasaja,
//           "Pengenalan Aksara Jawa"; naraaksara.com "Falsafah di balik pa cerek & nga lelet")
//   WP-ML   English Wikipedia, "Malang Regency" (its name in Javanese script)
//   WP-DL   English Wikipedia, "Dalang" (dhalang in Javanese script)
//   IME     the Wikimedia Javanese input method (jquery.ime, jv-transliteration)

#include "aksara/CodePoints.h"
#include "aksara/OwnKeys.h"
#include "aksara/SearchKey.h"
#include "aksara/TransliterationError.h"
#include "aksara/Writing.h"

#include <QFile>
#include <QTest>
#include <random>

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class AksaraTest : public QObject {
    Q_OBJECT

private slots:
    // Latin as the school writes it in script; the row's name is the rule, then the source.
    void publishedForms_data() {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("script");
        const auto row = [](const char* name, const char* latin, const char* script) {
            QTest::newRow(name) << QString::fromUtf8(latin) << QString::fromUtf8(script);
        };
        // Nglegena, and the digraphs dh, th, ny, ng as one letter each.
        row("nglegena hanacaraka (WP-JS)", "hanacaraka", "ꦲꦤꦕꦫꦏ");
        row("nglegena aksara jawa (WP-JS)", "aksara jawa", "ꦲꦏ꧀ꦱꦫꦗꦮ");
        row("digraph dh: dhalang (WP-DL)", "dhalang", "ꦝꦭꦁ");
        row("pepet, pangkon, pasangan across words: kabupaten Malang (WP-ML)", "kabupaten Malang",
            "ꦏꦧꦸꦥꦠꦼꦤ꧀ꦩꦭꦁ");
        row("nglegena, wignyan: kasih (R12A)", "kasih", "ꦏꦱꦶꦃ");
        row("nglegena: kayata (R12A)", "kayata", "ꦏꦪꦠ");
        row("digraph th, pasangan: kanthi (R12A)", "kanthi", "ꦏꦤ꧀ꦛꦶ");
        row("digraph ny, nya before j: wyanjana (WP-JS)", "aksara wyanjana", "ꦲꦏ꧀ꦱꦫꦮꦾꦚ꧀ꦗꦤ");
        // Sandhangan swara: wulu, suku, taling, pepet, taling tarung.
        row("wulu: siji (WP-NUM)", "siji", "ꦱꦶꦗꦶ");
        row("taling tarung: loro (WP-NUM)", "loro", "ꦭꦺꦴꦫꦺꦴ");
        row("pepet, suku: telu (WP-NUM)", "telu", "ꦠꦼꦭꦸ");
        row("taling and wignyan: kabèh (R12A)", "kabèh", "ꦏꦧꦺꦃ");
        row("taling, cecak: bédabédaning ras (R12A)", "bédabédaning ras", "ꦧꦺꦢꦧꦺꦢꦤꦶꦁꦫꦱ꧀");
        row("taling, layar: darbé (R12A)", "darbé", "ꦢꦂꦧꦺ");
        row("pepet and cecak: setunggal (WP-NUM)", "setunggal", "ꦱꦼꦠꦸꦁꦒꦭ꧀");
        row("pepet, pangkon: sewelas (WP-NUM)", "sewelas", "ꦱꦼꦮꦼꦭꦱ꧀");
        row("taling tarung: wadon (R12A)", "wadon", "ꦮꦢꦺꦴꦤ꧀");
        // Sandhangan panyigeg: cecak, layar, wignyan; pangkon at the end.
        row("cecak: tanggal (WP-JS)", "tanggal", "ꦠꦁꦒꦭ꧀");
        row("wignyan: gajah (WP-HA)", "gajah", "ꦒꦗꦃ");
        row("wignyan: sepuluh (WP-NUM)", "sepuluh", "ꦱꦼꦥꦸꦭꦸꦃ");
        row("wignyan before wa: kalihwelas (WP-NUM)", "kalihwelas", "ꦏꦭꦶꦃꦮꦼꦭꦱ꧀");
        row("layar: selikur (WP-NUM)", "selikur", "ꦱꦼꦭꦶꦏꦸꦂ");
        row("cecak before pa: rongpuluh (WP-NUM)", "rongpuluh", "ꦫꦺꦴꦁꦥꦸꦭꦸꦃ");
        row("cecak before wa: tigangwelas (WP-NUM)", "tigangwelas", "ꦠꦶꦒꦁꦮꦼꦭꦱ꧀");
        row("layar inside: mardika (R12A)", "mardika", "ꦩꦂꦢꦶꦏ");
        row("pangkon: umum (R12A)", "umum", "ꦲꦸꦩꦸꦩ꧀");
        row("pangkon: adil (R12A)", "adil", "ꦲꦢꦶꦭ꧀");
        row("pangkon: carakan (WP-JS)", "carakan", "ꦕꦫꦏꦤ꧀");
        // Pasangan inside a word and across words, where the words run together.
        row("pasangan across words: mangan sega (WP-ID)", "mangan sega", "ꦩꦔꦤ꧀ꦱꦼꦒ");
        row("pasangan across words: tanpa pilih (R12A)", "tanpa pilih", "ꦠꦤ꧀ꦥꦥꦶꦭꦶꦃ");
        row("pasangan across words: hak lan (R12A)", "hak lan", "ꦲꦏ꧀ꦭꦤ꧀");
        row("pasangan ra across words: anak raja (WP-RA)", "anak raja", "ꦲꦤꦏ꧀ꦫꦗ");
        row("no pasangan after cecak: kang tinulis (R12A)", "kang tinulis", "ꦏꦁꦠꦶꦤꦸꦭꦶꦱ꧀");
        row("no pasangan after cecak: lanang lan (R12A)", "lanang lan", "ꦭꦤꦁꦭꦤ꧀");
        row("no pasangan after layar: matur nuwun (WP-ID rule)", "matur nuwun", "ꦩꦠꦸꦂꦤꦸꦮꦸꦤ꧀");
        row("pasangan ha before a vowel word: saben uwong (R12A)", "saben uwong", "ꦱꦧꦼꦤ꧀ꦲꦸꦮꦺꦴꦁ");
        row("pasangan ha: warnaning awak (R12A)", "warnaning awak", "ꦮꦂꦤꦤꦶꦁꦲꦮꦏ꧀");
        row("pasangan wa at a word's start: dwi (WP-NUM)", "dwi", "ꦢ꧀ꦮꦶ");
        row("nya before c: kanca (WP-ID rule)", "kanca", "ꦏꦚ꧀ꦕ");
        row("nya before j: panjenengan (WP-ID rule)", "panjenengan", "ꦥꦚ꧀ꦗꦼꦤꦼꦔꦤ꧀");
        // Cakra, keret, pengkal.
        row("cakra: tri (WP-NUM)", "tri", "ꦠꦿꦶ");
        row("cakra: griya (WP-RA)", "griya", "ꦒꦿꦶꦪ");
        row("cakra across a syllable's end: tumrap (R12A)", "tumrap", "ꦠꦸꦩꦿꦥ꧀");
        row("cakra after cecak: ing pranyatan (R12A)", "ing pranyatan", "ꦲꦶꦁꦥꦿꦚꦠꦤ꧀");
        row("keret: tresna (SCH rule)", "tresna", "ꦠꦽꦱ꧀ꦤ");
        row("pengkal: kyai (IME; no printed form found)", "kyai", "ꦏꦾꦲꦶ");
        // Ha for vowel-initial words and between vowels.
        row("ha at the start: aku (WP-HA)", "aku", "ꦲꦏꦸ");
        row("ha at the start: ora (WP-HA)", "ora", "ꦲꦺꦴꦫ");
        row("ha at the start: ilang (WP-HA)", "ilang", "ꦲꦶꦭꦁ");
        row("ha at the start: enem (SCH)", "enem", "ꦲꦼꦤꦼꦩ꧀");
        row("ha in a loanword: haji (WP-HA)", "haji", "ꦲꦗꦶ");
        row("ha in a loanword: hotèl (WP-HA)", "hotèl", "ꦲꦺꦴꦠꦺꦭ꧀");
        row("ha inside: tahu (WP-HA)", "tahu", "ꦠꦲꦸ");
        row("ha between vowels: maos (WP-HA)", "maos", "ꦩꦲꦺꦴꦱ꧀");
        row("ha between vowels: kaos (WP-HA)", "kaos", "ꦏꦲꦺꦴꦱ꧀");
        row("ha between vowels: kalairaké (R12A)", "kalairaké", "ꦏꦭꦲꦶꦫꦏꦺ");
        row("reduplication: ali-ali (WP-HA rule)", "ali-ali", "ꦲꦭꦶꦲꦭꦶ");
        row("ha, no swara: agama (school form; R12A writes swara)", "agama", "ꦲꦒꦩ");
        // Pa cêrêk and nga lêlêt for re and le; ra and la with pepet as pasangan.
        row("pa cerek: rembug (SCH rule)", "rembug", "ꦉꦩ꧀ꦧꦸꦒ꧀");
        row("nga lelet: lemah (SCH rule)", "lemah", "ꦊꦩꦃ");
        row("la with pepet as pasangan: anak lemah (SCH rule)", "anak lemah", "ꦲꦤꦏ꧀ꦭꦼꦩꦃ");
        // Numbers between pada pangkat.
        row("number in text: tanggal 17 Juni (WP-JS)", "tanggal 17 Juni", "ꦠꦁꦒꦭ꧀꧇꧑꧗꧇ꦗꦸꦤꦶ");
        row("number: 2020 (GENT)", "2020", "꧇꧒꧐꧒꧐꧇");
        row("number: 2025 (CNN-ID)", "2025", "꧇꧒꧐꧒꧕꧇");
        row("number after a word: bab 2 (R12A)", "bab 2", "ꦧꦧ꧀꧇꧒꧇");
        // No murda; capitals change nothing.
        row("capitals: Aksara Jawa (WP-JS)", "AKSARA Jawa", "ꦲꦏ꧀ꦱꦫꦗꦮ");
        row("capitals: Wilangan Jawa (WP-NUM, without the doubled nga)", "Wilangan Jawa",
            "ꦮꦶꦭꦔꦤ꧀ꦗꦮ");
    }
    void publishedForms() {
        QFETCH(QString, latin);
        QFETCH(QString, script);
        QCOMPARE(QString::fromStdString(aksara::toAksara(utf8(latin))), script);
        // Read back, the script is the Latin's search key.
        QCOMPARE(q(aksara::searchKeyOfAksara(utf8(script))),
                 q(aksara::searchKeyOfLatin(utf8(latin))));
    }

    // Where sources write a word otherwise, the program writes the school form above; the other
    // spelling still finds the word.
    void otherSpellingsFoldToTheSameKey_data() {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("otherSpelling");
        const auto row = [](const char* name, const char* latin, const char* other) {
            QTest::newRow(name) << QString::fromUtf8(latin) << QString::fromUtf8(other);
        };
        row("swara a: agama (R12A)", "agama", "ꦄꦒꦩ");
        row("swara a: aksara jawa (WP-JS lede)", "aksara jawa", "ꦄꦏ꧀ꦱꦫꦗꦮ");
        row("doubled nga before a suffix: wilangan (WP-NUM)", "wilangan jawa", "ꦮꦶꦭꦁꦔꦤ꧀ꦗꦮ");
        row("doubled ha before a suffix: kalungguhan (R12A)", "kalungguhan", "ꦏꦭꦸꦁꦒꦸꦃꦲꦤ꧀");
        row("doubled nga: pasrawungan (R12A)", "pasrawungan", "ꦥꦱꦿꦮꦸꦁꦔꦤ꧀");
        row("doubled sa: kabebasan (R12A)", "kabebasan", "ꦏꦧꦼꦧꦱ꧀ꦱꦤ꧀");
        row("layar before ya as ra with pengkal: surya (IME)", "surya", "ꦱꦸꦫꦾ");
        row("bare cecak for initial ngg: nggawa (IME)", "nggawa", "ꦁꦒꦮ");
        row("dirga mure for ai: kalairaké (IME)", "kalairaké", "ꦏꦭꦻꦫꦏꦺ");
        row("bare digits: 2020 (IME)", "2020", "꧒꧐꧒꧐");
        row("zero-width spaces between words (R12A)", "saben uwong", "ꦱꦧꦼꦤ꧀\u200Bꦲꦸꦮꦺꦴꦁ");
        row("spaces between words", "mangan sega", "ꦩꦔꦤ꧀ ꦱꦼꦒ");
        row("ra with pepet for pa cerek (keyboards)", "rembug", "ꦫꦼꦩ꧀ꦧꦸꦒ꧀");
        row("cakra with pepet for keret (keyboards)", "tresna", "ꦠꦿꦼꦱ꧀ꦤ");
        row("nga with pangkon for cecak", "tanggal", "ꦠꦔ꧀ꦒꦭ꧀");
        row("murda na, ka, ta, sa, pa (honorific names)", "nakatasapa", "ꦟꦑꦡꦯꦦ");
        row("taling for an unmarked e", "sampéyan", "ꦱꦩ꧀ꦥꦼꦪꦤ꧀");
        row("na for nya before ja (BL)", "panjenengan", "ꦥꦤ꧀ꦗꦼꦤꦼꦔꦤ꧀");
    }
    void otherSpellingsFoldToTheSameKey() {
        QFETCH(QString, latin);
        QFETCH(QString, otherSpelling);
        QCOMPARE(q(aksara::searchKeyOfAksara(utf8(otherSpelling))),
                 q(aksara::searchKeyOfLatin(utf8(latin))));
    }

    void keysSpellTheSoundsInLatin_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("key");
        QTest::newRow("mangan") << "ꦩꦔꦤ꧀"
                                << "mangan";
        QTest::newRow("dhahar") << "ꦝꦲꦂ"
                                << "dhahar";
        QTest::newRow("initial ha dropped") << "ꦲꦏꦸ"
                                            << "aku";
        QTest::newRow("ha between vowels kept") << "ꦩꦲꦺꦴꦱ꧀"
                                                << "mahos";
        QTest::newRow("taling and pepet are e") << "ꦱꦼꦏꦺ"
                                                << "seke";
        QTest::newRow("f with cecak telu") << "ꦥ꦳ꦶꦏꦶꦂ"
                                           << "fikir";
        QTest::newRow("digits") << "꧇꧑꧗꧇"
                                << "17";
        QTest::newRow("no script at all") << "abc"
                                          << "";
    }
    void keysSpellTheSoundsInLatin() {
        QFETCH(QString, script);
        QFETCH(QString, key);
        QCOMPARE(q(aksara::searchKeyOfAksara(utf8(script))), key);
    }

    // While a search is typed, the last letter's vowel is not known yet.
    void queryLeavesTheLastVowelOpen() {
        QCOMPARE(q(aksara::queryKeyOfAksara("ꦩꦔꦤ")), "mangan");
        QCOMPARE(q(aksara::queryKeyOfAksara("ꦩꦔꦤ꧀")), "mangan");
        QCOMPARE(q(aksara::queryKeyOfAksara("ꦝꦲꦂ")), "dhahar");
        QCOMPARE(q(aksara::searchKeyOfAksara("ꦩꦔꦤ")), "mangana");
    }

    void formsInEitherScriptHaveOneKey() {
        QCOMPARE(q(aksara::searchKeyOfForm("Dhahar")), "dhahar");
        QCOMPARE(q(aksara::searchKeyOfForm("ꦝꦲꦂ")), "dhahar");
        // A letter the script cannot write does not stop a stored form from having a key: it
        // parts the text like a blank.
        QCOMPARE(q(aksara::searchKeyOfForm("señor")), "sehor");
    }

    void spacesOnlyWhenAsked() {
        const aksara::WritingOptions spaced{.spacesBetweenWords = true};
        QCOMPARE(QString::fromStdString(aksara::toAksara("mangan  sega ", spaced)),
                 QString::fromUtf8("ꦩꦔꦤ꧀ ꦱꦼꦒ"));
        QCOMPARE(QString::fromStdString(aksara::toAksara(" mangan sega")),
                 QString::fromUtf8("ꦩꦔꦤ꧀ꦱꦼꦒ"));
    }

    void punctuationHasItsPada() {
        QCOMPARE(QString::fromStdString(aksara::toAksara("aken (andhap: ngaturi), iya.")),
                 QString::fromUtf8("ꦲꦏꦼꦤ꧀꧌ꦲꦤ꧀ꦝꦥ꧀꧇ꦔꦠꦸꦫꦶ꧍꧈ꦲꦶꦪ꧉"));
    }

    void lettersTheScriptCannotWriteAreRefused() {
        QVERIFY_THROWS_EXCEPTION(aksara::TransliterationError, aksara::toAksara("señor"));
        try {
            aksara::toAksara("señor");
        } catch (const aksara::TransliterationError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QString::fromUtf8("cannot write \"ñ\" in Javanese script"));
            QCOMPARE(error.letter(), std::string("ñ"));
        }
        QVERIFY(aksara::toAksara("").empty());
    }

    // A text the test of a block leaves out is its own key, wherever it lies in the block (the
    // wide test reads 64 bytes at a time, the rest one by one): random texts of the letters and
    // signs that change a key (vowels side by side, doubles of every digraph, ha at the start, nya
    // before c and j, q, x, blanks, hyphens, digits, capitals, letters outside ASCII).
    void textsLeftOutAreTheirOwnKey() {
        const char* const pieces[] = {"a",  "e",  "i",  "o",  "u",   "h",  "n",  "g",  "y",
                                      "d",  "t",  "c",  "j",  "k",   "m",  "r",  "b",  "q",
                                      "x",  " ",  "-",  "7",  "K",   "é",  "ñ",  "ng", "ny",
                                      "dh", "th", "ha", "ka", "nga", "sa", "wi", "\t"};
        std::mt19937 random(23);
        std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
        std::uniform_int_distribution<int> length(0, 7);
        for (int round = 0; round < 300; ++round) {
            std::vector<std::string> texts;
            std::string block;
            for (int i = 0; i < 40; ++i) {
                std::string text;
                for (int n = length(random); n > 0; --n) {
                    text += pieces[piece(random)];
                }
                block += text;
                block += '\0';
                texts.push_back(std::move(text));
            }
            std::vector<std::uint32_t> listed;
            aksara::appendTextsNotTheirOwnKey(block, listed);
            QVERIFY(std::is_sorted(listed.begin(), listed.end()));
            QVERIFY(std::adjacent_find(listed.begin(), listed.end()) == listed.end());
            for (std::uint32_t at = 0; at < texts.size(); ++at) {
                if (!std::binary_search(listed.begin(), listed.end(), at)) {
                    QCOMPARE(q(aksara::searchKeyOfLatin(texts[at])), q(texts[at]));
                }
            }
        }
    }

    // The test is of use only if ordinary words pass it: each row's texts, alone and among others.
    void ownKeysOfOrdinaryWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("listed");
        const auto row = [](const char* text, bool listed) {
            QTest::newRow(text) << QString::fromUtf8(text) << listed;
        };
        row("mangan", false);
        row("dhahar", false);
        row("ngombe", false);
        row("kanca", false);
        row("panjenengan", false);
        row("wilangan", false);
        row("wilangngan", true);
        row("maos", true);
        row("haji", true);
        row("mangan sega", true);
        row("ꦩꦔꦤ꧀", true);
    }
    void ownKeysOfOrdinaryWords() {
        QFETCH(QString, text);
        QFETCH(bool, listed);
        const std::string word = utf8(text);
        for (const std::size_t before : {0, 1, 31, 62, 63, 64, 100}) {
            std::string block;
            for (std::size_t i = 0; i < before; ++i) {
                block += i % 3 == 2 ? '\0' : 'a';
            }
            block += '\0';
            const auto number =
                static_cast<std::uint32_t>(std::count(block.begin(), block.end(), '\0'));
            block += word;
            block += '\0';
            block += "kabeh";
            block += '\0';
            std::vector<std::uint32_t> texts;
            aksara::appendTextsNotTheirOwnKey(block, texts);
            QCOMPARE(std::count(texts.begin(), texts.end(), number) == 1, listed);
        }
    }

    // Every Latin form of the starter dictionary is written without a failure, in the Javanese
    // block only (no space, no zero-width character), and its script reads back to its key.
    void starterDictionaryRoundTrips() {
        QFile file(QStringLiteral(LORVANI_SOURCE_DIR "/data/starter-dictionary.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        int forms = 0;
        bool first = true;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            // A header line may come first; only the first three columns are forms.
            if (std::exchange(first, false) && line.startsWith("ngoko\t")) {
                continue;
            }
            if (line.isEmpty()) {
                continue;
            }
            const QList<QByteArray> columns = line.split('\t');
            for (qsizetype column = 0; column < std::min<qsizetype>(3, columns.size()); ++column) {
                const std::string latin = columns[column].toStdString();
                std::string script;
                try {
                    script = aksara::toAksara(latin);
                } catch (const std::exception& error) {
                    QFAIL(qPrintable(QString::fromStdString(latin + ": " + error.what())));
                }
                for (std::size_t at = 0; at < script.size();) {
                    const aksara::CodePoint read = aksara::codePointAt(script, at);
                    QVERIFY2(aksara::isJavanese(read.value), (latin + " -> " + script).c_str());
                    at += read.length;
                }
                QVERIFY2(!script.empty(), latin.c_str());
                QCOMPARE(q(aksara::searchKeyOfAksara(script)), q(aksara::searchKeyOfLatin(latin)));
                ++forms;
            }
        }
        QVERIFY(forms > 2000);
    }
};

QTEST_GUILESS_MAIN(AksaraTest)
#include "tst_aksara.moc"
