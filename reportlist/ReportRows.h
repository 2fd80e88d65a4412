#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reportlist {

// The rows of a report list: a fixed number of texts ("sub-items") per row, kept in one
// buffer so that a list of a million rows costs a few allocations, not millions.
class ReportRows {
public:
    explicit ReportRows(std::size_t subItemsPerRow);

    std::size_t subItemsPerRow() const noexcept { return subItemsPerRow_; }
    std::size_t rowCount() const noexcept { return ends_.size() / subItemsPerRow_; }

    // Sub-items are appended row after row; a row is complete after subItemsPerRow of them.
    void appendSubItem(std::string_view text);

    // Sub-item k (1-based) of the row at a 0-based position.
    std::string_view subItem(std::size_t row, std::size_t k) const;

private:
    std::size_t subItemsPerRow_;
    std::string chars_;
    std::vector<std::size_t> ends_;
};

} // namespace reportlist
