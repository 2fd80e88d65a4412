#pragma once

#include <stdexcept>
#include <string>

namespace aksara {

// Latin text holds a letter that Javanese script has no way to write (such as "ñ" or "ø").
class TransliterationError : public std::runtime_error {
public:
    explicit TransliterationError(std::string letter)
        : std::runtime_error("cannot write \"" + letter + "\" in Javanese script")
        , letter_(std::move(letter)) {}

    // The letter, so that a window can say it in the user's language.
    const std::string& letter() const noexcept { return letter_; }

private:
    std::string letter_;
};

} // namespace aksara
