#include "legacy/JetConversion.h"

#include "legacy/ConversionError.h"
#include "legacy/JetDictionaryReader.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <string>
#include <vector>

namespace legacy {
namespace {

namespace fs = std::filesystem;

QString q(const fs::path& path) {
    return QString::fromStdString(path.string());
}
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The first of "<stem><tag><extension>", "<stem><tag>-2<extension>", ... that is not taken.
fs::path unusedName(const fs::path& beside, const std::string& tag) {
    const std::string stem = (beside.parent_path() / beside.stem()).string() + tag;
    const std::string extension = beside.extension().string();
    fs::path candidate = stem + extension;
    for (int number = 2; fs::exists(candidate); ++number) {
        candidate = stem + "-" + std::to_string(number) + extension;
    }
    return candidate;
}

void writeDictionary(const fs::path& target, const JetDictionary& dictionary) {
    const auto connection = store::Connection::createNew(target.string());
    store::DictionaryTable::createIn(*connection);
    store::DictionaryTable table(*connection);
    store::Transaction transaction(*connection);
    for (const JetEntry& entry : dictionary.entries) {
        table.addWithId(entry.id, entry.word, entry.kramaMadya, entry.kramaInggil);
    }
    table.neverAssignBelow(dictionary.nextId);
    transaction.commit();
}

// Writes the entries under a name of its own beside `target`, so that the new dictionary only
// ever appears whole. Returns that name; on failure nothing is left behind.
fs::path writeBeside(const fs::path& target, const JetDictionary& dictionary) {
    const fs::path partial = unusedName(target, ".converting");
    try {
        writeDictionary(partial, dictionary);
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw ConversionError(
            QCoreApplication::translate("legacy::ConversionError",
                                        "The new dictionary cannot be written beside %1: %2")
                .arg(q(target), QString::fromUtf8(error.what())));
    }
    return partial;
}

} // namespace

std::size_t JetConversion::toNewFile(const fs::path& jetFile, const fs::path& target) {
    if (fs::exists(target)) {
        throw ConversionError(QCoreApplication::translate("legacy::ConversionError",
                                                          "%1 already exists; it is left as it is.")
                                  .arg(q(target)));
    }
    const JetDictionary old = JetDictionaryReader::readAll(jetFile);
    const fs::path partial = writeBeside(target, old);
    std::error_code error;
    fs::rename(partial, target, error);
    if (error) {
        fs::remove(partial, error);
        throw ConversionError(QCoreApplication::translate("legacy::ConversionError",
                                                          "The new dictionary cannot be named %1.")
                                  .arg(q(target)));
    }
    return old.entries.size();
}

JetConversion::InPlace JetConversion::inPlace(const fs::path& dictionary) {
    const JetDictionary old = JetDictionaryReader::readAll(dictionary);
    const fs::path partial = writeBeside(dictionary, old);

    // The original gets its second name before the new file takes the first, so at every moment
    // it can be found under one of them.
    const fs::path kept = keptOriginalName(dictionary);
    std::error_code error;
    fs::create_hard_link(dictionary, kept, error);
    if (error) {
        error.clear();
        fs::copy_file(dictionary, kept, fs::copy_options::none, error);
    }
    if (error) {
        const std::string reason = error.message();
        fs::remove(partial, error);
        throw ConversionError(
            QCoreApplication::translate(
                "legacy::ConversionError",
                "The old dictionary cannot be kept as %1 (%2); nothing was changed.")
                .arg(q(kept), q(reason)));
    }
    fs::rename(partial, dictionary, error);
    if (error) {
        const std::string reason = error.message();
        fs::remove(partial, error);
        throw ConversionError(
            QCoreApplication::translate(
                "legacy::ConversionError",
                "The new dictionary cannot take the name %1 (%2); the old one is still there.")
                .arg(q(dictionary), q(reason)));
    }
    return {old.entries.size(), kept};
}

fs::path JetConversion::keptOriginalName(const fs::path& dictionary) {
    return unusedName(dictionary, ".jet");
}

} // namespace legacy
