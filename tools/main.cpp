// lorvani-dictionary: makes and reads dictionary files without the window.
//
//   lorvani-dictionary create-if-missing DATABASE TSV   new dictionary from a TSV file, unless
//                                                       DATABASE exists already
//   lorvani-dictionary export-tsv DATABASE              every entry as TSV on standard output
//   lorvani-dictionary export-sql DATABASE              every entry as SQL INSERT statements
//   lorvani-dictionary check DATABASE|TSV               reports duplicates, mixed spellings,
//                                                       forms in the wrong field and blanks
//   lorvani-dictionary backup DATABASE COPY             a consistent copy of DATABASE, also while
//                                                       the program has it open
//   lorvani-dictionary restore DATABASE COPY            DATABASE's entries replaced by COPY's; the
//                                                       old DATABASE is kept as a dated copy
//   lorvani-dictionary convert OLD.mdb NEW.mdb          a dictionary kept in the old Jet format
//                                                       as a new dictionary; OLD is not changed

#include "legacy/JetConversion.h"
#include "store/Backup.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "store/Module1.h"
#include "store/StarterDictionary.h"
#include "tools/DictionaryCheck.h"

#include <filesystem>
#include <iostream>

namespace tools {
namespace {

int usage() {
    std::cerr << "usage: lorvani-dictionary create-if-missing DATABASE TSV\n"
                 "       lorvani-dictionary export-tsv DATABASE\n"
                 "       lorvani-dictionary export-sql DATABASE\n"
                 "       lorvani-dictionary check DATABASE|TSV\n"
                 "       lorvani-dictionary backup DATABASE COPY\n"
                 "       lorvani-dictionary restore DATABASE COPY\n"
                 "       lorvani-dictionary convert OLD.mdb NEW.mdb\n";
    return 2;
}

void createIfMissing(const std::filesystem::path& database, const std::filesystem::path& tsv) {
    if (const auto written = store::createDictionaryIfMissing(database, tsv)) {
        std::cout << "made " << database.string() << " with " << *written << " entries\n";
    } else {
        std::cout << database.string() << " is already there; left as it is\n";
    }
}

void exportEntries(const std::filesystem::path& database, bool asSql) {
    const auto connection = store::Connection::openExisting(database.string());
    store::DictionaryTable(*connection).forEachEntry("", [asSql](const store::EntryView& entry) {
        if (asSql) {
            std::cout << "INSERT INTO EngToMalay(Istilah, IstilahDesc, IstilahDes) VALUES ('"
                      << Module1::EscapeQuotes(entry.word) << "', '"
                      << Module1::EscapeQuotes(entry.kramaMadya) << "', '"
                      << Module1::EscapeQuotes(entry.kramaInggil) << "');\n";
        } else {
            std::cout << entry.word << '\t' << entry.kramaMadya << '\t' << entry.kramaInggil
                      << '\n';
        }
    });
}

void backUp(const std::string& database, const std::string& copy) {
    const auto connection = store::Connection::openExisting(database);
    store::DictionaryTable::checkIn(*connection);
    store::Backup::write(*connection, copy);
    std::cout << "copied " << database << " to " << copy << '\n';
}

void restore(const std::string& database, const std::string& copy) {
    const auto connection = store::Connection::openExisting(database);
    const std::string kept = store::Backup::restore(*connection, copy);
    std::cout << "kept the old dictionary as " << kept << "\nrestored " << database << " from "
              << copy << '\n';
}

} // namespace
} // namespace tools

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "create-if-missing") {
            tools::createIfMissing(arguments[1], arguments[2]);
        } else if (arguments.size() == 2 && arguments[0] == "export-tsv") {
            tools::exportEntries(arguments[1], false);
        } else if (arguments.size() == 2 && arguments[0] == "export-sql") {
            tools::exportEntries(arguments[1], true);
        } else if (arguments.size() == 3 && arguments[0] == "backup") {
            tools::backUp(arguments[1], arguments[2]);
        } else if (arguments.size() == 3 && arguments[0] == "restore") {
            tools::restore(arguments[1], arguments[2]);
        } else if (arguments.size() == 3 && arguments[0] == "convert") {
            const std::size_t entries =
                legacy::JetConversion::toNewFile(arguments[1], arguments[2]);
            std::cout << "made " << arguments[2] << " with " << entries << " entries from "
                      << arguments[1] << '\n';
        } else if (arguments.size() == 2 && arguments[0] == "check") {
            return tools::DictionaryCheck::run(arguments[1], std::cout);
        } else {
            return tools::usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "lorvani-dictionary: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
