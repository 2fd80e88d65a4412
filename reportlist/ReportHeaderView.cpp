#include "reportlist/ReportHeaderView.h"

#include <QMouseEvent>

namespace reportlist {
namespace {
// How far either side of a divider a press grabs the collapsed column behind it.
constexpr int gripWidth = 4;
} // namespace

ReportHeaderView::ReportHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {
    setMinimumSectionSize(0);
    setStretchLastSection(false);
    setSectionsClickable(false);
    setSortIndicatorShown(false);
    setSectionsMovable(false);
    setMouseTracking(true);
}

int ReportHeaderView::collapsedSectionAt(int position) const {
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical) || sectionSize(logical) != 0) {
            continue;
        }
        const int divider = sectionViewportPosition(logical);
        if (position >= divider - gripWidth && position < divider + gripWidth) {
            return logical;
        }
    }
    return -1;
}

void ReportHeaderView::mousePressEvent(QMouseEvent* event) {
    const int position = event->position().toPoint().x();
    // As in the classic list view, a divider with collapsed columns behind it opens the first of
    // them: dragging the last visible edge to the right shows the hidden columns. The edge may
    // lie at the very end of the list, so the press counts on either side of it.
    const int collapsed = collapsedSectionAt(position);
    if (event->button() == Qt::LeftButton && collapsed >= 0) {
        revealedSection_ = collapsed;
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void ReportHeaderView::mouseMoveEvent(QMouseEvent* event) {
    const int position = event->position().toPoint().x();
    if (revealedSection_ >= 0) {
        resizeSection(revealedSection_,
                      std::max(0, position - sectionViewportPosition(revealedSection_)));
        event->accept();
        return;
    }
    QHeaderView::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton && collapsedSectionAt(position) >= 0) {
        setCursor(Qt::SplitHCursor);
    }
}

void ReportHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    if (revealedSection_ >= 0) {
        revealedSection_ = -1;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace reportlist
