#include "GeneratedDictionary.h"

#include "store/StarterDictionary.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A Javanese-looking word of two to four syllables.
std::string generatedWord(std::mt19937& random) {
    static const char* const syllables[] = {"ka", "nga", "ma",  "ngu", "ta", "dha", "ru",  "lu",
                                            "sa", "wi",  "nyo", "pe",  "gi", "bo",  "tha", "re"};
    std::uniform_int_distribution<int> syllable(0, std::size(syllables) - 1);
    std::uniform_int_distribution<int> length(2, 4);
    std::string word;
    for (int i = length(random); i > 0; --i) {
        word += syllables[syllable(random)];
    }
    return word;
}

} // namespace

const QString& GeneratedDictionary::folder(int entries) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[entries];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        std::vector<store::TsvEntry> generated;
        generated.reserve(std::size_t(entries));
        std::mt19937 random(entries);
        for (int i = 0; i < entries; ++i) {
            const std::string word = generatedWord(random);
            generated.push_back({word, word + "-madya", word + "-inggil"});
        }
        store::writeNewDictionary(QDir(folder->path()).filePath("Lorvani.mdb").toStdString(),
                                  generated);
    }
    static QString path;
    path = folder->path();
    return path;
}
