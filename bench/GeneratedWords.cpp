#include "bench/GeneratedWords.h"

namespace bench {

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

} // namespace bench
