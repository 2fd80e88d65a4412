#include "reportlist/ReportRows.h"

#include <cassert>

namespace reportlist {

ReportRows::ReportRows(std::size_t subItemsPerRow)
    : subItemsPerRow_(subItemsPerRow) {
    assert(subItemsPerRow_ > 0);
}

void ReportRows::appendSubItem(std::string_view text) {
    chars_.append(text);
    ends_.push_back(chars_.size());
}

std::string_view ReportRows::subItem(std::size_t row, std::size_t k) const {
    const std::size_t index = row * subItemsPerRow_ + (k - 1);
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(chars_).substr(begin, ends_[index] - begin);
}

} // namespace reportlist
