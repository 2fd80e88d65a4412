#include "tools/DictionaryCheck.h"

#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "store/LeftoverJournal.h"
#include "store/Utf8.h"
#include "wordlists/RejectionText.h"
#include "wordlists/WordListReader.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace tools {

namespace {

// The catalogues' context for the findings and the summary.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tools::DictionaryCheck)
};

// A translated text, as the check writes it.
std::string said(const QString& text) {
    return text.toStdString();
}

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

constexpr std::string_view noBreakSpace = "\xC2\xA0";
constexpr std::string_view andhapMark = "(andhap:";

struct Field {
    const char* name;
    std::string DictionaryCheck::Entry::*member;
};

constexpr std::array<Field, 3> fields{{
    {"Ngoko", &DictionaryCheck::Entry::word},
    {"Krama Madya", &DictionaryCheck::Entry::kramaMadya},
    {"Krama Inggil", &DictionaryCheck::Entry::kramaInggil},
}};

// The texts whose vowels are checked: the forms, the humble form and the examples.
struct WrittenText {
    const char* name;
    const std::string& (*of)(const DictionaryCheck::Entry&);
};

constexpr std::array<WrittenText, 6> writtenTexts{{
    {"Ngoko",
     [](const DictionaryCheck::Entry& e) -> const std::string& {
         return e.word;
     }},
    {"Krama Madya",
     [](const DictionaryCheck::Entry& e) -> const std::string& {
         return e.kramaMadya;
     }},
    {"Krama Inggil",
     [](const DictionaryCheck::Entry& e) -> const std::string& {
         return e.kramaInggil;
     }},
    {QT_TRANSLATE_NOOP("tools::DictionaryCheck", "humble form"),
     [](const DictionaryCheck::Entry& e) -> const std::string& {
         return e.details.kramaAndhap;
     }},
    {QT_TRANSLATE_NOOP("tools::DictionaryCheck", "example"),
     [](const DictionaryCheck::Entry& e) -> const std::string& {
         return e.details.example;
     }},
    {QT_TRANSLATE_NOOP("tools::DictionaryCheck", "Krama example"),
     [](const DictionaryCheck::Entry& e) -> const std::string& {
         return e.details.exampleKrama;
     }},
}};

// The first of the letters that the text holds, or nothing.
std::string_view firstLetterIn(std::string_view text,
                               std::initializer_list<std::string_view> letters) {
    for (const std::string_view letter : letters) {
        if (text.find(letter) != std::string_view::npos) {
            return letter;
        }
    }
    return {};
}

// é, è and their capitals in UTF-8: a dictionary holding none of them writes every e plain,
// an older spelling that is consistent in itself.
bool marksTaling(std::string_view text) {
    return !firstLetterIn(text, {"\xC3\xA9", "\xC3\xA8", "\xC3\x89", "\xC3\x88"}).empty();
}

// ê and ě (and capitals): marks some Javanese spellings use for pepet or taling, which the
// dictionary writes as plain e and as é or è.
std::string_view otherVowelSign(std::string_view text) {
    return firstLetterIn(text, {"\xC3\xAA", "\xC3\x8A", "\xC4\x9B", "\xC4\x9A"});
}

std::size_t blankAt(std::string_view text, std::size_t at) {
    if (at < text.size() && std::string_view(" \t\n\r\v\f").find(text[at]) != std::string::npos) {
        return 1;
    }
    return text.substr(at).starts_with(noBreakSpace) ? noBreakSpace.size() : 0;
}

std::string_view trimmed(std::string_view text) {
    while (const std::size_t width = blankAt(text, 0)) {
        text.remove_prefix(width);
    }
    // Blanks are one byte, or the two bytes of a no-break space.
    while (!text.empty()) {
        if (blankAt(text, text.size() - 1) != 0) {
            text.remove_suffix(1);
        } else if (text.size() >= 2 && text.ends_with(noBreakSpace)) {
            text.remove_suffix(noBreakSpace.size());
        } else {
            break;
        }
    }
    return text;
}

// Letters, digits, hyphens and apostrophes make words; bytes of other scripts and of accented
// letters count as letters.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string current;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || std::isalnum(byte) || c == '-' || c == '\'') {
            current += c;
        } else if (!current.empty()) {
            words.push_back(KnownWords::folded(current));
            current.clear();
        }
    }
    if (!current.empty()) {
        words.push_back(KnownWords::folded(current));
    }
    return words;
}

// The Krama Madya field may name a humble form as "(andhap: nyuwun)"; that part is not the
// Krama Madya form itself.
std::string withoutAndhapNote(std::string_view text) {
    std::string result = KnownWords::folded(text);
    for (std::size_t start; (start = result.find(andhapMark)) != std::string::npos;) {
        const std::size_t end = result.find(')', start);
        if (end == std::string::npos) {
            break;
        }
        result.erase(start, end - start + 1);
    }
    return result;
}

// One code point in UTF-8 means a letter is compared; anything longer, whole words.
bool isSingleLetter(std::string_view text) {
    return !text.empty() && store::utf8::decode(text).length == text.size();
}

bool isLetterPair(const SpellingChoice& choice) {
    return isSingleLetter(choice.chosen) && isSingleLetter(choice.variant);
}

bool holds(std::string_view form, const std::string& spelling, bool letter) {
    const std::string folded = KnownWords::folded(form);
    if (letter) {
        return folded.find(spelling) != std::string::npos;
    }
    const auto words = wordsOf(folded);
    return std::find(words.begin(), words.end(), spelling) != words.end();
}

std::string inQuotes(std::string_view text) {
    // Built piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal + std::string.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

QString quotedText(std::string_view text) {
    return q(inQuotes(text));
}

// The name of a checked text: the speech levels keep their names in every language.
QString nameOf(const char* name) {
    return QCoreApplication::translate("tools::DictionaryCheck", name);
}

bool isDatabase(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(said(Texts::tr("cannot read %1").arg(pathText(path))));
    }
    constexpr std::string_view signature{"SQLite format 3\0", 16};
    std::string start(signature.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return in.gcount() == static_cast<std::streamsize>(signature.size()) && start == signature;
}

} // namespace

DictionaryCheck::DictionaryCheck(const KnownWords& known)
    : known_(known) {}

std::vector<DictionaryCheck::Finding> DictionaryCheck::check(const std::vector<Entry>& entries,
                                                             const SourceList* sources) const {
    const std::vector<const SpellingChoice*> choices = choicesInUse(entries);
    // A list that gives no meaning at all is a list of forms; once it gives meanings, each entry
    // needs both.
    const bool givesMeanings = std::any_of(entries.begin(), entries.end(), [](const Entry& e) {
        return !e.details.indonesian.empty() || !e.details.english.empty();
    });
    const bool marksVowels = std::any_of(entries.begin(), entries.end(), [](const Entry& e) {
        return std::any_of(writtenTexts.begin(), writtenTexts.end(),
                           [&e](const WrittenText& text) { return marksTaling(text.of(e)); });
    });
    std::map<std::string, std::vector<const SourceList::Line*>, std::less<>> citations;
    // The Ngoko words the dictionary holds, and each with its forms as a citation writes them.
    std::set<std::string, std::less<>> heldWords;
    std::set<std::pair<std::string, std::string>> heldForms;
    if (sources != nullptr) {
        for (const SourceList::Line& line : sources->lines()) {
            citations[line.word].push_back(&line);
        }
        for (const Entry& entry : entries) {
            heldWords.insert(entry.word);
            heldForms.emplace(entry.word, SourceList::formsOf(entry.kramaMadya, entry.kramaInggil,
                                                              entry.details.kramaAndhap));
        }
    }
    std::vector<Finding> found;
    std::map<std::string, const Entry*, std::less<>> firstOfWord;
    for (const Entry& entry : entries) {
        const auto report = [&](Problem problem, const QString& detail) {
            found.push_back({entry.place, entry.word, problem, said(detail)});
        };
        for (const Field& field : fields) {
            const std::string& form = entry.*field.member;
            const std::string_view inner = trimmed(form);
            if (inner.empty()) {
                report(Problem::Empty, Texts::tr("%1 field is empty").arg(nameOf(field.name)));
            } else if (inner.size() != form.size()) {
                report(Problem::OuterBlanks, Texts::tr("%1 field %2 has blanks at its start or end")
                                                 .arg(nameOf(field.name), quotedText(form)));
            }
            for (const SpellingChoice* choice : choices) {
                if (holds(form, choice->variant, isLetterPair(*choice))) {
                    report(Problem::MixedSpelling,
                           Texts::tr("%1 field %2 writes %3 where the dictionary writes %4")
                               .arg(nameOf(field.name), quotedText(form),
                                    quotedText(choice->variant), quotedText(choice->chosen)));
                }
            }
        }
        const std::string key = KnownWords::folded(trimmed(entry.word));
        if (!key.empty()) {
            const auto [first, isNew] = firstOfWord.try_emplace(key, &entry);
            if (!isNew) {
                report(Problem::Duplicate,
                       Texts::tr("Ngoko word entered twice, also %1").arg(q(first->second->place)));
            }
        }
        for (const std::string& word : wordsOf(withoutAndhapNote(entry.kramaMadya))) {
            if (known_.isKramaInggil(word)) {
                report(Problem::KramaInggilInKramaMadya,
                       Texts::tr("Krama Madya field holds the Krama Inggil word %1")
                           .arg(quotedText(word)));
            }
        }
        for (const Field& field : fields) {
            const std::string& form = entry.*field.member;
            if (KnownWords::folded(form).find(andhapMark) != std::string::npos) {
                report(Problem::NoteInForm,
                       Texts::tr("%1 field %2 names a humble form in a note; it belongs in the "
                                 "humble form (krama_andhap)")
                           .arg(nameOf(field.name), quotedText(form)));
            } else if (form.find('(') != std::string::npos) {
                report(Problem::NoteInForm,
                       Texts::tr("%1 field %2 holds a note in brackets; it belongs in the note")
                           .arg(nameOf(field.name), quotedText(form)));
            }
        }
        for (const std::string& word : wordsOf(withoutAndhapNote(entry.kramaMadya))) {
            if (known_.isAndhap(word)) {
                report(Problem::AndhapInKramaMadya,
                       Texts::tr("Krama Madya field holds the humble (andhap) word %1; it belongs "
                                 "in the humble form (krama_andhap)")
                           .arg(quotedText(word)));
            }
        }
        for (const std::string& word : wordsOf(entry.kramaInggil)) {
            if (known_.isAndhap(word)) {
                report(Problem::AndhapInKramaInggil,
                       Texts::tr("Krama Inggil field holds the humble (andhap) word %1")
                           .arg(quotedText(word)));
            }
        }
        for (const WrittenText& text : writtenTexts) {
            const std::string& written = text.of(entry);
            if (const std::string_view sign = otherVowelSign(written); !sign.empty()) {
                report(Problem::VowelSign,
                       Texts::tr("%1 %2 writes %3; taling is written \"é\" or \"è\", pepet "
                                 "plain \"e\"")
                           .arg(nameOf(text.name), quotedText(written), quotedText(sign)));
            }
            if (!marksVowels) {
                continue;
            }
            std::set<std::string, std::less<>> reported;
            for (const std::string& word : wordsOf(written)) {
                const std::vector<std::string>& markings = known_.vowelsOf(word);
                if (markings.empty() ||
                    std::find(markings.begin(), markings.end(), word) != markings.end() ||
                    !reported.insert(word).second) {
                    continue;
                }
                report(Problem::VowelMarking,
                       Texts::tr("%1 %2 writes %3 where the dictionary writes %4")
                           .arg(nameOf(text.name), quotedText(written), quotedText(word),
                                quotedText(markings.front())));
            }
        }
        if (givesMeanings) {
            const bool indonesian = !trimmed(entry.details.indonesian).empty();
            const bool english = !trimmed(entry.details.english).empty();
            if (!indonesian || !english) {
                report(Problem::NoMeaning,
                       !indonesian && !english
                           ? Texts::tr("has no meaning, neither Indonesian nor English")
                       : !indonesian ? Texts::tr("has no Indonesian meaning")
                                     : Texts::tr("has no English meaning"));
            }
        }
        if (sources != nullptr) {
            const auto cited = citations.find(entry.word);
            if (cited == citations.end()) {
                // An entry known to await its citation is counted, not reported.
                if (!sources->awaiting().contains(entry.word)) {
                    report(Problem::NoSource, Texts::tr("no line of %1 cites the entry (its "
                                                        "Ngoko word written exactly as here)")
                                                  .arg(q(sources->name())));
                }
                continue;
            }
            const std::string forms =
                SourceList::formsOf(entry.kramaMadya, entry.kramaInggil, entry.details.kramaAndhap);
            for (const SourceList::Line* line : cited->second) {
                // A word entered twice is reported above; a citation of either entry fits.
                if (line->forms != forms && !heldForms.contains({entry.word, line->forms})) {
                    report(Problem::SourceFormsDiffer,
                           Texts::tr("%1, line %2 gives the forms %3 where the entry has %4")
                               .arg(q(sources->name()), QString::number(line->number),
                                    quotedText(line->forms), quotedText(forms)));
                }
            }
        }
    }
    if (sources != nullptr) {
        for (const SourceList::Line& line : sources->lines()) {
            if (!heldWords.contains(line.word)) {
                found.push_back(
                    {said(Texts::tr("%1, line %2")
                              .arg(q(sources->name()), QString::number(line.number))),
                     line.word, Problem::SourceWithoutEntry,
                     said(Texts::tr("cites a Ngoko word the dictionary does not hold"))});
            }
        }
        for (const std::string& word : sources->awaiting()) {
            if (citations.contains(word)) {
                found.push_back({sources->awaitingName(), word, Problem::AwaitingNoLonger,
                                 said(Texts::tr("is cited now: take it off the list of entries "
                                                "awaiting a citation"))});
            } else if (!heldWords.contains(word)) {
                found.push_back({sources->awaitingName(), word, Problem::AwaitingNoLonger,
                                 said(Texts::tr("is not in the dictionary: take it off the list of "
                                                "entries awaiting a citation"))});
            }
        }
    }
    return found;
}

std::vector<const SpellingChoice*>
DictionaryCheck::choicesInUse(const std::vector<Entry>& entries) const {
    // A dictionary that keeps to one spelling throughout is left alone, even when it is not
    // the one Lorvani chose; only the mixture is reported.
    std::vector<const SpellingChoice*> inUse;
    for (const SpellingChoice& choice : known_.spellings()) {
        const bool chosenUsed = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
            return std::any_of(fields.begin(), fields.end(), [&](const Field& field) {
                return holds(e.*field.member, choice.chosen, isLetterPair(choice));
            });
        });
        if (chosenUsed) {
            inUse.push_back(&choice);
        }
    }
    return inUse;
}

std::vector<DictionaryCheck::Entry> DictionaryCheck::readFile(const std::filesystem::path& path) {
    std::vector<Entry> entries;
    if (isDatabase(path)) {
        // The check only reads; a journal waiting to be played back is left to the program.
        if (store::LeftoverJournal::isHot(path.string())) {
            throw std::runtime_error(
                said(Texts::tr("a save to %1 was cut off and its journal is not played back yet; "
                               "start Lorvani on it first, then check it")
                         .arg(pathText(path))));
        }
        const auto connection = store::Connection::openReadOnly(path.string());
        store::DictionaryTable::checkIn(*connection);
        const store::DictionaryTable table(*connection);
        std::map<std::int64_t, store::EntryDetails> details;
        table.forEachDetails([&details](std::int64_t id, const store::EntryDetails& found) {
            details.emplace(id, found);
        });
        table.forEachEntry("", [&](const store::EntryView& e) {
            const auto found = details.find(std::stoll(std::string(e.id)));
            entries.push_back({"Id " + std::string(e.id), std::string(e.word),
                               std::string(e.kramaMadya), std::string(e.kramaInggil),
                               found == details.end() ? store::EntryDetails{} : found->second});
        });
        return entries;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    wordlists::WordListContents contents =
        wordlists::readWordList(bytes.str(), wordlists::Format::Tsv);
    if (!contents.rejected.empty()) {
        const wordlists::RejectedRow& first = contents.rejected.front();
        throw std::runtime_error(said(Texts::tr("%1, line %2: %3")
                                          .arg(pathText(path), QString::number(first.line),
                                               wordlists::rejectionText(first))));
    }
    for (wordlists::ReadRow& row : contents.rows) {
        entries.push_back({said(Texts::tr("entry %1").arg(entries.size() + 1)),
                           std::move(row.entry.word), std::move(row.entry.kramaMadya),
                           std::move(row.entry.kramaInggil), std::move(row.entry.details)});
    }
    return entries;
}

std::filesystem::path DictionaryCheck::sourcesBeside(const std::filesystem::path& path) {
    return path.parent_path() / "sources.tsv";
}

int DictionaryCheck::run(const std::filesystem::path& path, std::ostream& out,
                         const std::optional<std::filesystem::path>& sourcesPath) {
    const std::vector<Entry> entries = readFile(path);
    std::optional<SourceList> sources;
    if (sourcesPath) {
        sources = SourceList::readIfPresent(*sourcesPath);
        if (!sources) {
            throw std::runtime_error(
                said(Texts::tr("there is no list of sources %1").arg(pathText(*sourcesPath))));
        }
    } else {
        sources = SourceList::readIfPresent(sourcesBeside(path));
    }
    const std::vector<Finding> found =
        DictionaryCheck(KnownWords::builtIn()).check(entries, sources ? &*sources : nullptr);
    for (const Finding& finding : found) {
        out << finding.place << ", " << inQuotes(finding.word) << ": " << finding.detail << '\n';
    }
    QString summary =
        Texts::tr("%1: %n entries", nullptr, static_cast<int>(entries.size())).arg(pathText(path));
    if (sources) {
        summary += QLatin1Char(' ') + Texts::tr("with the citations of %1").arg(q(sources->name()));
        const auto awaiting = static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [&sources](const Entry& entry) {
                return sources->awaiting().contains(entry.word);
            }));
        if (awaiting > 0) {
            summary += QLatin1Char(' ') + Texts::tr("(%n awaiting a citation, listed in %1)",
                                                    nullptr, static_cast<int>(awaiting))
                                              .arg(q(sources->awaitingName()));
        }
    }
    summary += QStringLiteral(", ") +
               (found.empty() ? Texts::tr("no problems found")
                              : Texts::tr("%n problems", nullptr, static_cast<int>(found.size())));
    out << said(summary) << '\n';
    return found.empty() ? 0 : 1;
}

} // namespace tools
