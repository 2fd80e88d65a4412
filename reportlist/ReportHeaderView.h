#pragma once

#include <QHeaderView>

namespace reportlist {

// Column headers of a report list. Like the classic list view, a column of zero width stays
// reachable: dragging the divider in front of it widens it.
class ReportHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit ReportHeaderView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The zero-width section whose divider lies at this position, or -1.
    int collapsedSectionAt(int position) const;

    int revealedSection_ = -1;
};

} // namespace reportlist
