#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/graph_store.h"

namespace graphe {

// Every row and column of the two matrix grids, headers included.
inline constexpr int kCellTwips = 250;  // twips

// A grid cell as the user sees it: its text, and whether it is marked (light
// blue: an arc, or a value) or on the window background.
struct CellLook {
    std::string text;
    bool marked = false;

    bool operator==(const CellLook&) const = default;
};

// A control's place as designed, in twips from the corner of its window's
// client area.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

// What the sizing of a matrix window needs of its design: its client area,
// where its grid stands (the grid's size follows the vertex count), and the
// other controls it shows.
struct MatrixWindowDesign {
    int client_width = 0;
    int client_height = 0;
    TwipsRect grid;
    std::span<const TwipsRect> controls;
};

// The window's size and the grid's size, in twips, once a matrix window has
// loaded with n vertices. The window's size is its client area, or its outer
// size, frame included, where `outer` says so (from 28 vertices).
struct GridSizes {
    int client_width = 0;
    int client_height = 0;
    int grid_width = 0;
    int grid_height = 0;
    bool outer = false;

    bool operator==(const GridSizes&) const = default;
};

// Where the sizing rule would cut a control (11 to 27 vertices), the client
// area grows until every control lies inside with this much to spare, Form4's
// margin left of its grid (B-NO-CONTROL-CUT).
inline constexpr int kSpareTwips = 240;

GridSizes grid_sizes(int n, const MatrixWindowDesign& design);

// Form4's cell (i, j): the arc i -> j.
CellLook adjacency_cell(const GraphStore& g, int i, int j);
// Every cell of Form4's grid, row by row: (i, j) at (i - 1) * n + (j - 1).
std::vector<CellLook> adjacency_cells(const GraphStore& g);

// Click of Form4's grid on cell (row, col), which shows cell_text: the arc
// row -> col is switched and given the value 1 or 0. Returns the cell's new
// look, or nothing when the click changes nothing (the diagonal, a header).
std::optional<CellLook> toggle_arc(GraphStore& g, int row, int col, std::string_view cell_text);

}  // namespace graphe
