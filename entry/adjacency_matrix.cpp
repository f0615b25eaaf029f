#include "entry/adjacency_matrix.h"

#include "model/valeur_texte.h"

namespace graphe {

GridSizes grid_sizes(int n, int design_client_width, int design_client_height) {
    const Int16 Larg_Grille = static_cast<Int16>(kCellTwips * (n + 1) + 100);
    const Int16 Haut_Grille = static_cast<Int16>(kCellTwips * (n + 1) + 100);
    GridSizes s{design_client_width, design_client_height, Larg_Grille, Haut_Grille};
    if (n >= 28) {
        s.client_width = 8000 - kFrameAllowanceWidth;
        s.client_height = 8000 - kFrameAllowanceHeight;
        s.grid_width = 7000;
        s.grid_height = 6500;
    } else if (n >= 11) {
        s.client_height += Haut_Grille - 3000;
        s.client_width += Larg_Grille - 5000;
    }
    return s;
}

CellLook adjacency_cell(const GraphStore& g, int i, int j) {
    if (g.Mat_Adj[i][j] == 1) return {"1", true};
    return {"0", false};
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
