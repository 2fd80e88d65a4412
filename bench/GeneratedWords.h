#pragma once

#include <random>
#include <string>

namespace bench {

// A Javanese-looking word of two to four syllables.
std::string generatedWord(std::mt19937& random);

} // namespace bench
