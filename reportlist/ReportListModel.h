#pragma once

#include "reportlist/ReportRows.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace reportlist {

// A list in report view: the first column shows each row's number (its 1-based position), the
// next columns show sub-items 1, 2, ...; sub-items beyond the columns travel with the row unseen.
// Rows are never sorted and never edited in place.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ReportListModel(QStringList headers, std::size_t subItemsPerRow, QObject* parent = nullptr);

    // Replaces every row at once.
    void setRows(ReportRows rows);

    std::size_t subItemsPerRow() const noexcept { return rows_.subItemsPerRow(); }
    // Sub-item k (1-based) of the row at 1-based position n.
    QString subItemText(int n, int k) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList headers_;
    ReportRows rows_;
};

} // namespace reportlist
