#include "reportlist/ReportHeaderView.h"

#include <QMouseEvent>

namespace reportlist {
namespace {
// How far right of a divider a press still grabs the collapsed column behind it.
constexpr int gripWidth = 5;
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
        if (position >= divider && position < divider + gripWidth) {
            return logical;
        }
    }
    return -1;
}

void ReportHeaderView::mousePressEvent(QMouseEvent* event) {
    const int position = event->position().toPoint().x();
    // The divider itself still belongs to the column in front of it; just right of it (where no
    // column is drawn) the press takes the first collapsed column behind it.
    const int collapsed = collapsedSectionAt(position);
    if (event->button() == Qt::LeftButton && collapsed >= 0 &&
        position >= sectionViewportPosition(collapsed) + 1) {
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
    if (event->buttons() == Qt::NoButton && collapsedSectionAt(position) >= 0 &&
        position >= sectionViewportPosition(collapsedSectionAt(position)) + 1) {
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
