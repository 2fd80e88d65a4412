#pragma once

#include <QTableView>
#include <initializer_list>

namespace reportlist {

// A list view in report style: one row per item, columns with headers, no sorting and no editing
// in place. Every row has the height of one line, so showing a list costs the rows on screen,
// however many the list holds. It tells when the user picks a row, by mouse or keyboard.
class ReportListView : public QTableView {
    Q_OBJECT

public:
    explicit ReportListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Brings a row into view by scrolling up or down only: picking a row never shifts the columns
    // sideways.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Picks a row (1-based) as a click on it would, and brings it into view.
    void pickRow(int rowNumber);
    // Column widths, in twips, from the first column on.
    void setColumnWidthsInTwips(std::initializer_list<int> widths);

signals:
    // The user clicked a row (also the one already picked) or moved to it with the keyboard.
    // The row is given by its 1-based position.
    void itemClick(int rowNumber);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeight();
};

} // namespace reportlist
