#include "windows/toolkit/matrix_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "windows/toolkit/screen_reader.h"

namespace graphe {
namespace {

// Lines between the cells and between the header cells, as the grid of
// cells has always drawn them.
const QColor kCellLine(192, 192, 192);

// The header cells: the vertex numbers on the button colour, nothing
// pressed or highlighted, since a click on a header does nothing.
class VertexHeader final : public QHeaderView {
public:
    VertexHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(1);
        setDefaultSectionSize(MatrixGrid::kCellPixels);
        setSectionsClickable(false);
        setHighlightSections(false);
        setTextElideMode(Qt::ElideNone);
        if (orientation == Qt::Horizontal)
            setFixedHeight(MatrixGrid::kCellPixels);
        else
            setFixedWidth(MatrixGrid::kCellPixels);
    }

protected:
    // Past the last vertex the header shows the grid's background.
    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        const int end = count() == 0 ? 0 : sectionViewportPosition(count() - 1) + sectionSize(count() - 1);
        QPainter p(viewport());
        const QRect beyond = orientation() == Qt::Horizontal ? QRect(end, 0, viewport()->width() - end, height())
                                                             : QRect(0, end, width(), viewport()->height() - end);
        if (beyond.isValid()) p.fillRect(beyond, palette().color(QPalette::Dark));
    }

    void paintSection(QPainter* p, const QRect& rect, int section) const override {
        const QPalette& pal = palette();
        p->fillRect(rect, pal.color(QPalette::Button));
        p->setPen(pal.color(QPalette::Dark));
        p->drawLine(rect.topRight(), rect.bottomRight());
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
        p->setPen(pal.color(QPalette::Text));
        p->drawText(rect.adjusted(0, 0, -1, -1), Qt::AlignCenter,
                    model()->headerData(section, orientation(), Qt::DisplayRole).toString());
    }
};

// A cell in its own colour at all times: the current cell is shown by a
// focus frame, never by a selection colour painted over the arc blue.
class CellPainter final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect rect = option.rect;
        p->fillRect(rect, index.data(Qt::BackgroundRole).value<QColor>());
        p->setPen(kCellLine);
        p->drawLine(rect.topRight(), rect.bottomRight());
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
        const QColor text = option.palette.color(QPalette::Text);
        p->setPen(text);
        p->drawText(rect.adjusted(0, 0, -1, -1), Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            p->setPen(QPen(text, 1, Qt::DotLine));
            p->drawRect(rect.adjusted(1, 1, -2, -2));
        }
    }
};

}  // namespace

QVariant CellTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int i = index.row() + 1;
    const int j = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return text(i, j);
        case Qt::BackgroundRole:
            return marked(i, j) ? marked_colour_ : plain_colour_;
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        // The cell's name says its arc, so that a screen reader reading a
        // row says which arcs, not bare values; no description repeats it.
        case Qt::AccessibleTextRole:
            return arc_words(i, j, text(i, j));
        default:
            return {};
    }
}

QVariant CellTable::headerData(int section, Qt::Orientation, int role) const {
    if (role == Qt::DisplayRole) return QString::number(section + 1);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags CellTable::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void CellTable::load(int n, const std::vector<CellLook>& cells) {
    beginResetModel();
    n_ = std::max(n, 0);
    const std::size_t count = static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_);
    texts_.assign(count, QString());
    marked_.assign(count, 0);
    for (std::size_t k = 0; k < count && k < cells.size(); ++k) {
        texts_[k] = qs(cells[k].text);
        marked_[k] = cells[k].marked ? 1 : 0;
    }
    marked_colour_ = light_blue();
    plain_colour_ = window_background();
    endResetModel();
}

void CellTable::set_cell(int i, int j, const CellLook& look) {
    if (i < 1 || j < 1 || i > n_ || j > n_) return;
    texts_[at(i, j)] = qs(look.text);
    marked_[at(i, j)] = look.marked ? 1 : 0;
    const QModelIndex changed = index(i - 1, j - 1);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::BackgroundRole});
}

MatrixGrid::MatrixGrid(QWidget* parent) : QTableView(parent), table_(new CellTable(this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalHeader(new VertexHeader(Qt::Horizontal, this));
    setVerticalHeader(new VertexHeader(Qt::Vertical, this));
    setItemDelegate(new CellPainter(this));
    setModel(table_);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(qs("Lignes : origine de l'arc. Colonnes : sa fin."));
    // Past the last cell the grid shows its own background.
    QPalette p = palette();
    p.setColor(QPalette::Base, p.color(QPalette::Dark));
    setPalette(p);
}

void MatrixGrid::load(int n, const std::vector<CellLook>& cells) {
    table_->load(n, cells);
    // The grid opens on its first cells, the current one (n, n) perhaps out
    // of view: the item view would otherwise scroll to it when shown.
    setAutoScroll(false);
    if (n > 0) set_current(n, n);
    setAutoScroll(true);
}

void MatrixGrid::show_cell(int row, int col, const CellLook& look) { table_->set_cell(row, col, look); }

void MatrixGrid::set_current(int row, int col) {
    const QModelIndex index = table_->index(row - 1, col - 1);
    if (index.isValid()) setCurrentIndex(index);
}

QString MatrixGrid::cell_text(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols() || (row == 0 && col == 0)) return {};
    if (row == 0) return table_->headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    if (col == 0) return table_->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
    return table_->text(row, col);
}

QColor MatrixGrid::cell_back(int row, int col) const {
    const QModelIndex index = table_->index(row - 1, col - 1);
    return index.isValid() ? index.data(Qt::BackgroundRole).value<QColor>() : QColor();
}

int MatrixGrid::scroll_left_twips() const { return horizontalScrollBar()->value() * kCellTwips; }
int MatrixGrid::scroll_top_twips() const { return verticalScrollBar()->value() * kCellTwips; }

int MatrixGrid::measure_px(int twips) {
    int cells = twips / kCellTwips;
    int rest = twips % kCellTwips;
    if (rest < 0) {
        --cells;
        rest += kCellTwips;
    }
    return cells * kCellPixels + px(rest);
}

bool MatrixGrid::cell_in_view(int row, int col) const {
    const QModelIndex index = table_->index(row - 1, col - 1);
    return index.isValid() && visualRect(index).intersects(viewport()->rect());
}

void MatrixGrid::keyPressEvent(QKeyEvent* event) {
    QTableView::keyPressEvent(event);
    // A move key brings the current cell into view even when it stays where
    // it is (Ctrl+End on the cell the grid opened with).
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (currentIndex().isValid()) scrollTo(currentIndex());
            break;
        default:
            break;
    }
}

void MatrixGrid::mousePressEvent(QMouseEvent* event) {
    pressed_ = QPersistentModelIndex();
    // Only the left button makes a cell current; the item view keeps the
    // cell in place under the mouse instead of scrolling it into view.
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    QTableView::mousePressEvent(event);
    pressed_ = index;
}

void MatrixGrid::mouseMoveEvent(QMouseEvent* event) {
    // A drag neither selects nor moves the current cell: the pressed cell is
    // the one clicked.
    if (event->buttons() != Qt::NoButton) return;
    QTableView::mouseMoveEvent(event);
}

void MatrixGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    QTableView::mouseReleaseEvent(event);
    if (!pressed_.isValid()) return;
    pressed_ = QPersistentModelIndex();
    emit cellClicked();
}

// The second press of a double click is no new click.
void MatrixGrid::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = QPersistentModelIndex(); }

void MatrixGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    emit scrolled();
}

}  // namespace graphe
