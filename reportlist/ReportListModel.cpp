#include "reportlist/ReportListModel.h"

#include <algorithm>
#include <climits>

namespace reportlist {
namespace {

// The list shows at most this many bytes of a value, cut at a character and marked with an
// ellipsis: laying out a value of a million characters would hold the window up, and no column
// is that wide. Only what is painted is cut; the row keeps the whole value.
constexpr std::size_t longestDisplayedBytes = 4096;

QString displayedText(std::string_view text) {
    if (text.size() <= longestDisplayedBytes) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    std::size_t end = longestDisplayedBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
        --end;
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(end)) + QChar(0x2026);
}

} // namespace

ReportListModel::ReportListModel(QStringList headers, std::size_t subItemsPerRow, QObject* parent)
    : QAbstractTableModel(parent)
    , headers_(std::move(headers))
    , rows_(subItemsPerRow) {}

void ReportListModel::setRows(ReportRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString ReportListModel::subItemText(int n, int k) const {
    if (n < 1 || n > rowCount() || k < 1 || static_cast<std::size_t>(k) > subItemsPerRow()) {
        return {};
    }
    const std::string_view text =
        rows_.subItem(static_cast<std::size_t>(n - 1), static_cast<std::size_t>(k));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // Qt counts rows in int; a list never holds more than that.
    return static_cast<int>(std::min<std::size_t>(rows_.rowCount(), INT_MAX));
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    if (index.column() == 0) {
        return QString::number(index.row() + 1);
    }
    if (static_cast<std::size_t>(index.column()) > subItemsPerRow()) {
        return {};
    }
    const std::string_view text = rows_.subItem(static_cast<std::size_t>(index.row()),
                                                static_cast<std::size_t>(index.column()));
    return displayedText(text);
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= headers_.size()) {
        return {};
    }
    return headers_.at(section);
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace reportlist
