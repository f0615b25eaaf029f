#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPersistentModelIndex>
#include <QString>
#include <QTableView>
#include <vector>

#include "entry/adjacency_matrix.h"
#include "windows/toolkit/layout.h"

namespace graphe {

// The cells of a matrix grid below and right of its headers, row and column
// k standing for vertex k: their texts and whether they are marked. They are
// the grid's own data, filled from the store when the window loads and then
// changed by the window after each click (the value editor shows a value as
// it was typed until the next load).
class CellTable final : public QAbstractTableModel {
public:
    explicit CellTable(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : n_; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : n_; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // n vertices, their cells row by row.
    void load(int n, const std::vector<CellLook>& cells);
    // Vertices i and j, from 1.
    void set_cell(int i, int j, const CellLook& look);
    const QString& text(int i, int j) const { return texts_[at(i, j)]; }
    bool marked(int i, int j) const { return marked_[at(i, j)] != 0; }

private:
    std::size_t at(int i, int j) const {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(j - 1);
    }

    int n_ = 0;
    std::vector<QString> texts_;
    std::vector<char> marked_;
    QColor marked_colour_;
    QColor plain_colour_;
};

// The grid of the two matrix windows, on Qt's item view: the vertex numbers
// in a fixed header row and column, every row and column 250 twips (16
// pixels), scrolling by whole cells with the headers in place, each cell in
// its own colour with the current one in a focus frame. Screen readers see a
// table with its headers; the keys of every spreadsheet move the current
// cell. Rows and columns are numbered as designed: 0 is the header.
class MatrixGrid final : public QTableView {
    Q_OBJECT
public:
    static constexpr int kCellPixels = px(kCellTwips);

    explicit MatrixGrid(QWidget* parent);

    // Rows and Cols become n + 1; the current cell is (n, n).
    void load(int n, const std::vector<CellLook>& cells);
    // Cell (row, col) below and right of the headers.
    void show_cell(int row, int col, const CellLook& look);

    int Rows() const { return table_->rowCount() + 1; }
    int Cols() const { return table_->columnCount() + 1; }
    // The current cell; (0, 0) when the grid has no cell.
    int Row() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }
    int Col() const { return currentIndex().isValid() ? currentIndex().column() + 1 : 0; }
    void set_current(int row, int col);

    // What cell (row, col) shows; a header shows its vertex number, (0, 0)
    // nothing.
    QString cell_text(int row, int col) const;
    // A header has no colour of its own (an invalid colour).
    QColor cell_back(int row, int col) const;

    // How far the cells are scrolled, in twips (whole cells).
    int scroll_left_twips() const;
    int scroll_top_twips() const;
    // A length in twips as this grid measures it: whole cells of 16 pixels,
    // the rest rounded down to pixels.
    static int measure_px(int twips);
    // Whether some of cell (row, col), below and right of the headers, is in
    // view now.
    bool cell_in_view(int row, int col) const;

signals:
    // A cell other than a header was clicked; it is now the current cell.
    void cellClicked();
    void scrolled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Typing is the window's to handle, not a search among the cells.
    void keyboardSearch(const QString&) override {}

private:
    CellTable* table_;
    QPersistentModelIndex pressed_;
};

}  // namespace graphe
