/*
 * Shows arc values as cells and commits typed text one click late. A click first stores the box's
 * text in the cell clicked before, then remembers the new cell in ValueEditorState, where 0 means
 * that no cell was clicked yet. Only Mat_Val is written here.
 */
#include "entry/value_editor.h"

#include <string>

#include "model/valeur_texte.h"

namespace graphe {

CellLook value_cell(const GraphStore& g, int row, int col) {
    const Int16 v = g.Mat_Val[row][col];
    if (v > 0) return {integer_text(v), true};
    return {"0", false};
}

std::vector<CellLook> value_cells(const GraphStore& g) {
    std::vector<CellLook> cells;
    cells.reserve(static_cast<std::size_t>(g.Nb_Sommets) * static_cast<std::size_t>(g.Nb_Sommets));
    for (int i = 1; i <= g.Nb_Sommets; ++i)
        for (int j = 1; j <= g.Nb_Sommets; ++j) cells.push_back(value_cell(g, i, j));
    return cells;
}

ValueClick commit_typed_value(GraphStore& g, const ValueEditorState& s, std::string_view box_text) {
    ValueClick out;
    const int last_row = s.Derniere_Ligne;
    const int last_col = s.Derniere_Colonne;
    if (last_row == 0 || last_col == 0) return out;
    const double typed = Valeur_Texte(box_text);
    if (last_row != last_col && typed != 0) {
        // Text1 holds two characters at most, so the value fits an Int16.
        g.Mat_Val[last_row][last_col] = static_cast<Int16>(round_half_even(typed));
        out.committed = CellUpdate{last_row, last_col, {std::string(box_text), true}};
    } else if (typed == 0 && !box_text.empty()) {
        // This runs on the diagonal too: a 0 clears a loop's value there, though no other number
        // can replace it.
        g.Mat_Val[last_row][last_col] = 0;
        out.committed = CellUpdate{last_row, last_col, {"0", false}};
    }
    // Set even when nothing was stored, so that text ignored on the diagonal does not carry over
    // to the next cell.
    out.empty_box = true;
    return out;
}

ValueClick value_grid_click(GraphStore& g, ValueEditorState& s, int row, int col, std::string_view box_text) {
    if (row < 1 || col < 1) return {};  // a header is no cell (B-HEADER-CLICK)
    // The commit must come first, while the state still names the previous cell; otherwise the
    // text would land in the cell just clicked.
    const ValueClick out = commit_typed_value(g, s, box_text);
    s.Derniere_Ligne = static_cast<Int16>(row);
    s.Derniere_Colonne = static_cast<Int16>(col);
    return out;
}

void reset_values(GraphStore& g) {
    for (int i = 1; i <= g.Nb_Sommets; ++i)
        for (int j = 1; j <= g.Nb_Sommets; ++j) g.Mat_Val[i][j] = g.Mat_Adj[i][j];
}

// Cell (2, 3) without scrolling lies at left 360 + 50 + 750 = 1160 and top 1200 + 30 + 500 = 1730.
TwipsRect box_place(int row, int col, int scroll_left, int scroll_top) {
    // A whole cell in size, moved with the grid's scrolling (B-VALUE-BOX-COVERS-CELL).
    return {kValueGrid.left + kBoxOffsetLeft + col * kCellTwips - scroll_left,
            kValueGrid.top + kBoxOffsetTop + row * kCellTwips - scroll_top, kCellTwips, kCellTwips};
}

}  // namespace graphe
