#pragma once

#include <string>
#include <string_view>

namespace lookup {

// A folded filter as the engine's LIKE reads it inside '%...%': '%' stands for any run of
// characters, '_' for exactly one, everything else (apostrophes, brackets) for itself.
class FilterPattern {
public:
    explicit FilterPattern(std::string_view foldedFilter);

    // The longest run of the filter without a wildcard: every match contains it.
    std::string_view literal() const noexcept { return literal_; }
    // Whether a text holding the literal needs the full LIKE test as well.
    bool hasWildcards() const noexcept { return hasWildcards_; }
    // The full test on a folded text, which must be followed by a NUL.
    bool matches(std::string_view foldedText) const;
    // The full test, for a text known to hold the literal.
    bool confirms(const char* foldedText) const;

private:
    std::string likePattern_;
    std::string literal_;
    bool hasWildcards_ = false;
};

} // namespace lookup
