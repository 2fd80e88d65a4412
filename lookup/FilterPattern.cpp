#include "lookup/FilterPattern.h"

#include <sqlite3.h>

namespace lookup {

FilterPattern::FilterPattern(std::string_view foldedFilter) {
    likePattern_.reserve(foldedFilter.size() + 2);
    likePattern_.append(1, '%').append(foldedFilter).append(1, '%');
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= foldedFilter.size(); ++i) {
        if (i == foldedFilter.size() || foldedFilter[i] == '%' || foldedFilter[i] == '_') {
            if (i - runStart > literal_.size()) {
                literal_ = std::string(foldedFilter.substr(runStart, i - runStart));
            }
            runStart = i + 1;
            hasWildcards_ = hasWildcards_ || i < foldedFilter.size();
        }
    }
}

bool FilterPattern::confirms(const char* foldedText) const {
    // The engine's own LIKE, so every corner of its meaning is kept.
    return !hasWildcards_ || sqlite3_strlike(likePattern_.c_str(), foldedText, 0) == 0;
}

bool FilterPattern::matches(std::string_view foldedText) const {
    if (!literal_.empty() && foldedText.find(literal_) == std::string_view::npos) {
        return false;
    }
    return confirms(foldedText.data());
}

} // namespace lookup
