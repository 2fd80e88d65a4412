#include "tools/SourceList.h"

#include "wordlists/TsvRecords.h"

#include <QCoreApplication>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tools {

namespace {

// The catalogues' context for why a list of citations is refused.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tools::SourceList)
};

constexpr std::string_view formSeparator = " / ";

// "sources.tsv, line 7: ...", the message of a line that cannot be read.
QString lineRefusal(const QString& file, std::size_t line, const QString& why) {
    return QCoreApplication::translate("tools::SourceList", "%1, line %2: %3")
        .arg(file, QString::number(line), why);
}

// The forms of a citation line, split at " / ".
std::vector<std::string_view> formsIn(std::string_view forms) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = forms.find(formSeparator)) != std::string_view::npos;) {
        parts.push_back(forms.substr(0, at));
        forms.remove_prefix(at + formSeparator.size());
    }
    parts.push_back(forms);
    return parts;
}

} // namespace

SourceList SourceList::read(std::istream& in, std::string name) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SourceList list;
    list.name_ = std::move(name);
    wordlists::forEachTsvRecord(text, [&list](std::size_t lineNumber, std::string_view raw,
                                              std::vector<std::string>& fields) {
        if (raw.front() == '#') {
            return;
        }
        const auto refuse = [&](const QString& why) {
            throw std::runtime_error(
                lineRefusal(QString::fromStdString(list.name_), lineNumber, why).toStdString());
        };
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
            refuse(Texts::tr(
                "expected the Ngoko word, the forms and the cited work separated by tabs"));
        }
        // Two forms, or three with the humble form; none of them empty.
        const auto forms = formsIn(fields[1]);
        if (forms.size() < 2 || forms.size() > 3 ||
            std::any_of(forms.begin(), forms.end(),
                        [](std::string_view form) { return form.empty(); })) {
            refuse(Texts::tr("the forms are written \"krama / krama inggil\", then \" / krama "
                             "andhap\" when there is a humble form"));
        }
        list.lines_.push_back(
            {lineNumber, std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
    });
    return list;
}

std::optional<SourceList> SourceList::readIfPresent(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) {
            return std::nullopt;
        }
        throw std::runtime_error(
            Texts::tr("cannot read %1").arg(QString::fromStdString(path.string())).toStdString());
    }
    SourceList list = read(in, path.filename().string());
    const std::filesystem::path awaitingPath = path.parent_path() / awaitingFileName;
    if (std::ifstream awaiting(awaitingPath, std::ios::binary); awaiting) {
        list.readAwaiting(awaiting, awaitingFileName);
    }
    return list;
}

void SourceList::readAwaiting(std::istream& in, std::string name) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    awaitingName_ = std::move(name);
    wordlists::forEachTsvRecord(text, [this](std::size_t lineNumber, std::string_view raw,
                                             std::vector<std::string>& fields) {
        if (raw.front() == '#') {
            return;
        }
        if (fields.empty() || fields[0].empty() || fields.size() > 2) {
            throw std::runtime_error(
                lineRefusal(QString::fromStdString(awaitingName_), lineNumber,
                            Texts::tr("expected a Ngoko word, then what was looked for"))
                    .toStdString());
        }
        awaiting_.insert(std::move(fields[0]));
    });
}

std::string SourceList::formsOf(const std::string& kramaMadya, const std::string& kramaInggil,
                                const std::string& kramaAndhap) {
    std::string forms = kramaMadya;
    forms.append(formSeparator).append(kramaInggil);
    if (!kramaAndhap.empty()) {
        forms.append(formSeparator).append(kramaAndhap);
    }
    return forms;
}

} // namespace tools
