#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "entry/adjacency_matrix.h"
#include "model/graph_store.h"

namespace graphe {

// The value editor's last clicked cell, kept for the whole run, also while
// the editor is closed.
struct ValueEditorState {
    Int16 Derniere_Ligne = 0;
    Int16 Derniere_Colonne = 0;
};

// Where f_matrice's grid stands as designed.
inline constexpr TwipsRect kValueGrid{360, 1200, 2895, 1815};
// The box stands this far right of and below the corner of its cell.
inline constexpr int kBoxOffsetLeft = 50;
inline constexpr int kBoxOffsetTop = 30;

// f_matrice's cell (row, col): the value of the arc row -> col.
CellLook value_cell(const GraphStore& g, int row, int col);
// Every cell of f_matrice's grid, row by row: (i, j) at (i - 1) * n + (j - 1).
std::vector<CellLook> value_cells(const GraphStore& g);

struct CellUpdate {
    int row = 0;
    int col = 0;
    CellLook look;

    bool operator==(const CellUpdate&) const = default;
};

// What a commit of the box leaves on screen.
struct ValueClick {
    // The previously clicked cell, when the typed text changed it.
    std::optional<CellUpdate> committed;
    // Text1 is emptied (a cell had been clicked before).
    bool empty_box = false;
};

// The text typed in Text1 goes into the last clicked cell and into Mat_Val:
// a number other than 0 off the diagonal is stored, a 0 or a text that is
// no number clears the cell, an empty box or a number on the diagonal
// changes nothing. Before any click nothing is committed.
ValueClick commit_typed_value(GraphStore& g, const ValueEditorState& s, std::string_view box_text);

// Click of f_matrice's grid on cell (row, col), box_text being what Text1
// holds: the text typed for the previously clicked cell is committed, and
// the clicked cell is remembered.
ValueClick value_grid_click(GraphStore& g, ValueEditorState& s, int row, int col, std::string_view box_text);

// "Remise à &Zero": every pair of vertices takes its value from Mat_Adj.
void reset_values(GraphStore& g);

// Where Text1 goes over cell (row, col), in twips from the window's client
// area, the grid being scrolled by the given offsets (twips).
TwipsRect box_place(int row, int col, int scroll_left, int scroll_top);

}  // namespace graphe
