#include "reportlist/ReportListView.h"

#include "forms/Twips.h"
#include "reportlist/ReportHeaderView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace reportlist {

ReportListView::ReportListView(QWidget* parent)
    : QTableView(parent) {
    setHorizontalHeader(new ReportHeaderView(this));
    horizontalHeader()->setHighlightSections(false);
    // Rows of one fixed height: a refill of a million rows then lays out none of them.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    // Tab leaves the list for the next control rather than moving from cell to cell.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    fitRowHeight();
}

void ReportListView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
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

void ReportListView::pickRow(int rowNumber) {
    const QModelIndex index = model()->index(rowNumber - 1, 0);
    // Picking the row already picked changes no selection, yet it is a pick all the same.
    const bool alreadyPicked = selectionModel()->isRowSelected(index.row(), index.parent());
    setCurrentIndex(index);
    scrollTo(index);
    if (alreadyPicked) {
        emit itemClick(rowNumber);
    }
}

void ReportListView::setColumnWidthsInTwips(std::initializer_list<int> widths) {
    int column = 0;
    for (const int twips : widths) {
        horizontalHeader()->resizeSection(column++, forms::twipsToPixels(twips));
    }
}

void ReportListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

void ReportListView::mousePressEvent(QMouseEvent* event) {
    // A click on the row already picked changes no selection, yet it is a pick all the same.
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool alreadyPicked = pressed.isValid() && selectionModel() != nullptr &&
                               selectionModel()->isRowSelected(pressed.row(), pressed.parent());
    QTableView::mousePressEvent(event);
    if (alreadyPicked && event->button() == Qt::LeftButton) {
        emit itemClick(pressed.row() + 1);
    }
}

void ReportListView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitRowHeight();
    }
}

void ReportListView::fitRowHeight() {
    // As high as one line of text in the list's font, as the item delegate draws it.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = QStringLiteral("0");
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    verticalHeader()->setDefaultSectionSize(std::max(size.height(), fontMetrics().height()));
}

} // namespace reportlist
