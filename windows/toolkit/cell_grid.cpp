/*
 * Paints and scrolls a grid of square cells, held row by row in one vector. The scroll bars count
 * whole cells, and first_row() and first_col() turn their values into the first cell after the
 * fixed header; cell_rect() and cell_at() both build on these, so painting and clicking agree on
 * where a cell is. Changes of text, size, focus or scroll position only ask for a repaint, and
 * paintEvent() then draws the cells in view. A click is a left press on an ordinary cell, which
 * makes it current, and then the release.
 */
#include "windows/toolkit/cell_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "windows/toolkit/layout.h"

namespace graphe {

CellGrid::CellGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    viewport()->setAutoFillBackground(true);
    // Gives one header row, one header column and one ordinary cell, with (1, 1) current, so there
    // are cells to paint before the owner sets a size.
    set_size(2, 2);
}

void CellGrid::set_size(int rows, int cols) {
    rows_ = std::max(rows, 1);
    cols_ = std::max(cols, 1);
    cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), Cell{});
    // The current cell stays where it still fits and otherwise moves to the nearest ordinary cell:
    // shrinking from 10 rows to 4 turns row 8 into row 3. Only a grid with a single row or column
    // puts it on index 0, the header.
    row_ = std::min(std::max(row_, rows_ > 1 ? 1 : 0), rows_ - 1);
    col_ = std::min(std::max(col_, cols_ > 1 ? 1 : 0), cols_ - 1);
    update_scroll_bars();
    viewport()->update();
}

void CellGrid::set_current(int row, int col) {
    if (!inside(row, col) || (row == row_ && col == col_)) return;
    row_ = row;
    col_ = col;
    viewport()->update();
}

void CellGrid::set_cell(int row, int col, const QString& text, const QColor& back) {
    if (!inside(row, col)) return;
    Cell& c = cells_[static_cast<std::size_t>(row) * cols_ + col];
    c.text = text;
    c.back = back;
    viewport()->update();
}

QString CellGrid::cell_text(int row, int col) const {
    return inside(row, col) ? cells_[static_cast<std::size_t>(row) * cols_ + col].text : QString();
}

QColor CellGrid::cell_back(int row, int col) const {
    return inside(row, col) ? cells_[static_cast<std::size_t>(row) * cols_ + col].back : QColor();
}

int CellGrid::scroll_left_twips() const { return horizontalScrollBar()->value() * kCellTwips; }
int CellGrid::scroll_top_twips() const { return verticalScrollBar()->value() * kCellTwips; }

int CellGrid::measure_px(int twips) {
    int cells = twips / kCellTwips;
    int rest = twips % kCellTwips;
    // Integer division rounds toward zero, so a negative length borrows one cell to make the rest
    // positive: -100 twips becomes cell -1 with 150 twips left, which gives -16 + px(150).
    if (rest < 0) {
        --cells;
        rest += kCellTwips;
    }
    return cells * kCellPixels + px(rest);
}

int CellGrid::first_row() const { return 1 + verticalScrollBar()->value(); }
int CellGrid::first_col() const { return 1 + horizontalScrollBar()->value(); }

// Header cells ignore scrolling. With the vertical bar at 3, first_row() is 4 and row 4 is drawn
// at y = 16, just below the header; row 3 gets y = 0, under the header, and earlier rows get
// negative positions.
QRect CellGrid::cell_rect(int row, int col) const {
    const int y = row == 0 ? 0 : (row - first_row() + 1) * kCellPixels;
    const int x = col == 0 ? 0 : (col - first_col() + 1) * kCellPixels;
    return QRect(x, y, kCellPixels, kCellPixels);
}

bool CellGrid::cell_in_view(int row, int col) const {
    return inside(row, col) && row >= first_row() && col >= first_col() &&
           cell_rect(row, col).intersects(viewport()->rect());
}

bool CellGrid::cell_at(QPoint p, int& row, int& col) const {
    // Without this test a point at -5 would divide to 0 and count as the header. For a point past
    // the last cell, row and col are written even though the answer is false.
    if (p.x() < 0 || p.y() < 0) return false;
    const int r = p.y() / kCellPixels;
    const int c = p.x() / kCellPixels;
    row = r == 0 ? 0 : r - 1 + first_row();
    col = c == 0 ? 0 : c - 1 + first_col();
    return inside(row, col);
}

void CellGrid::update_scroll_bars() {
    // Worked out from the grid's own size, not the viewport's: a hidden grid
    // has not laid out its viewport yet, and a scroll bar shown on a stale
    // size would take room from cells that fit.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize inner = contentsRect().size();
    const int content_w = cols_ * kCellPixels;
    const int content_h = rows_ * kCellPixels;
    bool need_h = content_w > inner.width();
    bool need_v = content_h > inner.height() - (need_h ? bar : 0);
    // Each bar takes room from the other direction, so the width is judged again once it is known
    // whether a vertical bar stands beside the cells.
    need_h = content_w > inner.width() - (need_v ? bar : 0);
    const int view_w = inner.width() - (need_v ? bar : 0);
    const int view_h = inner.height() - (need_h ? bar : 0);
    // Scroll far enough to show the last row and column whole.
    const int shown_rows = std::max(0, (view_h - kCellPixels) / kCellPixels);
    const int shown_cols = std::max(0, (view_w - kCellPixels) / kCellPixels);
    // With 20 rows and a view 100 pixels high, (100 - 16) / 16 = 5 rows fit below the header and
    // the bar runs to 19 - 5 = 14, where rows 15 to 19 show. A range of 0 also brings a scrolled
    // grid back to its start when everything fits.
    verticalScrollBar()->setRange(0, need_v ? std::max(0, rows_ - 1 - shown_rows) : 0);
    verticalScrollBar()->setPageStep(std::max(1, shown_rows));
    horizontalScrollBar()->setRange(0, need_h ? std::max(0, cols_ - 1 - shown_cols) : 0);
    horizontalScrollBar()->setPageStep(std::max(1, shown_cols));
}

// The grid's own resize (viewportEvent only reports the viewport's).
bool CellGrid::event(QEvent* event) {
    if (event->type() == QEvent::Resize) update_scroll_bars();
    return QAbstractScrollArea::event(event);
}

void CellGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_bars();
}

void CellGrid::scrollContentsBy(int, int) {
    // Everything is repainted instead of shifting the pixels already drawn, because the headers
    // must stay in place while the cells move.
    viewport()->update();
    emit scrolled();
}

void CellGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CellGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void CellGrid::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    const QColor base = window_background();
    const QColor header = pal.color(QPalette::Button);
    const QColor text = pal.color(QPalette::Text);
    const QColor grid_line(192, 192, 192);
    const QColor header_line = pal.color(QPalette::Dark);
    const QRect dirty = event->rect();
    const int view_w = viewport()->width();
    const int view_h = viewport()->height();

    // Cells in view: the header, then the scrolled ones.
    const int last_row = std::min(rows_ - 1, first_row() + view_h / kCellPixels);
    const int last_col = std::min(cols_ - 1, first_col() + view_w / kCellPixels);
    auto visit = [&](int r, int c) {
        const QRect rect = cell_rect(r, c);
        if (!rect.intersects(dirty)) return;
        const Cell& cell = cells_[static_cast<std::size_t>(r) * cols_ + c];
        const bool fixed = r == 0 || c == 0;
        p.fillRect(rect, cell.back.isValid() ? cell.back : fixed ? header : base);
        p.setPen(fixed ? header_line : grid_line);
        // Only the right and bottom edges are drawn, so neighbouring cells share one line; the
        // text is centred in what remains of the square.
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        if (!cell.text.isEmpty()) {
            p.setPen(text);
            p.drawText(rect.adjusted(0, 0, -1, -1), Qt::AlignCenter, cell.text);
        }
    };
    const int end_row = std::max(last_row, 0);
    const int end_col = std::max(last_col, 0);
    // The step after the header jumps to the first scrolled row: with the bar at 3 the rows
    // visited are 0, 4, 5 and so on. Columns go the same way.
    for (int r = 0; r <= end_row; r = r == 0 ? first_row() : r + 1)
        for (int c = 0; c <= end_col; c = c == 0 ? first_col() : c + 1) visit(r, c);

    // Past the last cell the grid shows its own background.
    const int used_w = (std::max(last_col - first_col() + 1, 0) + 1) * kCellPixels;
    // The added 1 is the header: 5 rows that all fit give (4 - 1 + 1) + 1 = 5, so the background
    // starts at 80 pixels.
    const int used_h = (std::max(last_row - first_row() + 1, 0) + 1) * kCellPixels;
    p.fillRect(QRect(used_w, 0, view_w - used_w, view_h), pal.color(QPalette::Dark));
    p.fillRect(QRect(0, used_h, used_w, view_h - used_h), pal.color(QPalette::Dark));

    // A current cell scrolled away has a rectangle on or above the header, so its focus mark must
    // be left out or it would be drawn over the header cells.
    if (hasFocus() && row_ > 0 && col_ > 0 && row_ >= first_row() && col_ >= first_col()) {
        QPen focus(text, 1, Qt::DotLine);
        p.setPen(focus);
        p.drawRect(cell_rect(row_, col_).adjusted(1, 1, -2, -2));
    }
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    // Forgetting the earlier press first means that a press on a header or with another button
    // leaves nothing for the release to report.
    pressed_row_ = pressed_col_ = -1;
    if (event->button() != Qt::LeftButton) return;
    int r = 0, c = 0;
    // A header click leaves the current cell as it is.
    if (!cell_at(event->position().toPoint(), r, c) || r == 0 || c == 0) return;
    set_current(r, c);
    pressed_row_ = r;
    pressed_col_ = c;
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_row_ < 0) return;
    // Cleared before the signal, so one press gives at most one click. The release position is not
    // looked at: the cell pressed stays the current one.
    pressed_row_ = pressed_col_ = -1;
    emit clicked();
}

}  // namespace graphe
