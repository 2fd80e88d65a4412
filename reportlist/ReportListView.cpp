#include "reportlist/ReportListView.h"

#include "forms/Twips.h"
#include "reportlist/ReportHeaderView.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace reportlist {

ReportListView::ReportListView(QWidget* parent)
    : QTreeView(parent) {
    setHeader(new ReportHeaderView(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
}

void ReportListView::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    if (selectionModel() == nullptr) {
        return;
    }
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                const QModelIndexList indexes = selected.indexes();
                if (!indexes.isEmpty()) {
                    emit itemClick(indexes.first().row() + 1);
                }
            });
}

void ReportListView::setColumnWidthsInTwips(std::initializer_list<int> widths) {
    int column = 0;
    for (const int twips : widths) {
        header()->resizeSection(column++, forms::twipsToPixels(twips));
    }
}

void ReportListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

void ReportListView::mousePressEvent(QMouseEvent* event) {
    // A click on the row already picked changes no selection, yet it is a pick all the same.
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool alreadyPicked = pressed.isValid() && selectionModel() != nullptr &&
                               selectionModel()->isRowSelected(pressed.row(), pressed.parent());
    QTreeView::mousePressEvent(event);
    if (alreadyPicked && event->button() == Qt::LeftButton) {
        emit itemClick(pressed.row() + 1);
    }
}

} // namespace reportlist
