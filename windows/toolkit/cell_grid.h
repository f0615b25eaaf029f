#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <vector>

#include "windows/toolkit/layout.h"

namespace graphe {

// The grid of cells of the two matrix windows: one fixed header row and
// column, every row and column 250 twips (16 pixels), a current cell, text and
// background per cell. It paints only the cells in view, so 100 x 100 cells
// open at once. It scrolls by whole cells, the headers staying in place.
class CellGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kCellTwips = 250;
    static constexpr int kCellPixels = px(kCellTwips);

    explicit CellGrid(QWidget* parent);

    // Rows and Cols: every cell empty, on the default background.
    void set_size(int rows, int cols);
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    // The current cell (Row, Col).
    int Row() const { return row_; }
    int Col() const { return col_; }
    void set_current(int row, int col);

    // An invalid colour is the default: the header style, or the window
    // background for the other cells. Cells outside the grid are ignored.
    void set_cell(int row, int col, const QString& text, const QColor& back = QColor());
    QString cell_text(int row, int col) const;
    QColor cell_back(int row, int col) const;

    // How far the cells are scrolled, in twips (whole cells).
    int scroll_left_twips() const;
    int scroll_top_twips() const;

    // A length in twips as this grid measures it: whole cells of 16 pixels,
    // the rest rounded down to pixels.
    static int measure_px(int twips);

    // Cell (row, col) in viewport coordinates as it is drawn now.
    QRect cell_rect(int row, int col) const;
    // Whether some of cell (row, col), a cell below and right of the
    // headers, is in view now: scrolled under a header or out of the
    // viewport, it is not.
    bool cell_in_view(int row, int col) const;

signals:
    // A cell other than a header was clicked; it is now the current cell.
    void clicked();
    void scrolled();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Cell {
        QString text;
        QColor back;
    };

    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // The cell under a viewport point, or false for a point outside every cell.
    bool cell_at(QPoint p, int& row, int& col) const;
    // First scrolled row / column shown after the header.
    int first_row() const;
    int first_col() const;
    void update_scroll_bars();

    int rows_ = 0;
    int cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    std::vector<Cell> cells_;
    int pressed_row_ = -1;
    int pressed_col_ = -1;
};

}  // namespace graphe
