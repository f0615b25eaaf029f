#include "entry/adjacency_matrix.h"

#include <algorithm>

#include "model/valeur_texte.h"

namespace graphe {

GridSizes grid_sizes(int n, const MatrixWindowDesign& design) {
    const Int16 Larg_Grille = static_cast<Int16>(kCellTwips * (n + 1) + 100);
    const Int16 Haut_Grille = static_cast<Int16>(kCellTwips * (n + 1) + 100);
    GridSizes s{design.client_width, design.client_height, Larg_Grille, Haut_Grille};
    if (n >= 28) {
        // The window's outer size; the frame is the window manager's, known
        // once the window is shown (B-OUTER-SIZES).
        return {8000, 8000, 7000, 6500, true};
    }
    if (n < 11) return s;
    s.client_height += Haut_Grille - 3000;
    s.client_width += Larg_Grille - 5000;
    int right = design.grid.left + s.grid_width;
    int bottom = design.grid.top + s.grid_height;
    for (const TwipsRect& c : design.controls) {
        right = std::max(right, c.right());
        bottom = std::max(bottom, c.bottom());
    }
    if (right > s.client_width) s.client_width = right + kSpareTwips;
    if (bottom > s.client_height) s.client_height = bottom + kSpareTwips;
    return s;
}

CellLook adjacency_cell(const GraphStore& g, int i, int j) {
    if (g.Mat_Adj[i][j] == 1) return {"1", true};
    return {"0", false};
}

std::vector<CellLook> adjacency_cells(const GraphStore& g) {
    std::vector<CellLook> cells;
    cells.reserve(static_cast<std::size_t>(g.Nb_Sommets) * static_cast<std::size_t>(g.Nb_Sommets));
    for (int i = 1; i <= g.Nb_Sommets; ++i)
        for (int j = 1; j <= g.Nb_Sommets; ++j) cells.push_back(adjacency_cell(g, i, j));
    return cells;
}

std::optional<CellLook> toggle_arc(GraphStore& g, int row, int col, std::string_view cell_text) {
    // A header cell is no arc (B-HEADER-CLICK); the diagonal (a loop) cannot
    // be changed here.
    if (row < 1 || col < 1 || row == col) return std::nullopt;
    const CellLook look = cell_text == "0" ? CellLook{"1", true} : CellLook{"0", false};
    const auto value = static_cast<Int16>(round_half_even(Valeur_Texte(look.text)));
    g.Mat_Adj[row][col] = value;
    g.Mat_Val[row][col] = value;
    return look;
}

}  // namespace graphe
