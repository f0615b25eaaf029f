#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The window's client area and the grid's size, in twips, once a matrix
// window has loaded with n vertices.
struct GridSizes {
    int client_width = 0;
    int client_height = 0;
    int grid_width = 0;
    int grid_height = 0;

    bool operator==(const GridSizes&) const = default;
};

// The sizing rule states outer window sizes, Qt sets client sizes: a typical
// border and title bar, taken as constant (B-OUTER-SIZES).
inline constexpr int kFrameAllowanceWidth = 120;
inline constexpr int kFrameAllowanceHeight = 405;

GridSizes grid_sizes(int n, int design_client_width, int design_client_height);

// Form4's cell (i, j): the arc i -> j.
CellLook adjacency_cell(const GraphStore& g, int i, int j);

// Click of Form4's grid on cell (row, col), which shows cell_text: the arc
// row -> col is switched and given the value 1 or 0. Returns the cell's new
// look, or nothing when the click changes nothing (the diagonal, a header).
std::optional<CellLook> toggle_arc(GraphStore& g, int row, int col, std::string_view cell_text);

}  // namespace graphe
