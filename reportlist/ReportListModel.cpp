#include "reportlist/ReportListModel.h"

#include <algorithm>
#include <climits>

namespace reportlist {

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
    return subItemText(index.row() + 1, index.column());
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
