#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/geometry.h"
#include "model/graph_store.h"

namespace graphe {

// A grid cell as the user sees it: its text, and whether it is marked (light
// blue: an arc, or a value) or on the window background.
struct CellLook {
    std::string text;
    bool marked = false;

    bool operator==(const CellLook&) const = default;
};

// Form4's cell (i, j): the arc i -> j.
CellLook adjacency_cell(const GraphStore& g, int i, int j);
// Every cell of Form4's grid, row by row: (i, j) at (i - 1) * n + (j - 1).
std::vector<CellLook> adjacency_cells(const GraphStore& g);

// Click of Form4's grid on cell (row, col), which shows cell_text: the arc
// row -> col is switched and given the value 1 or 0. Returns the cell's new
// look, or nothing when the click changes nothing (the diagonal, a header).
std::optional<CellLook> toggle_arc(GraphStore& g, int row, int col, std::string_view cell_text);

}  // namespace graphe
