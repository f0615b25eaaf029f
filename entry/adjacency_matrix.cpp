/*
 * Gives the adjacency matrix as cell looks for a grid and switches single arcs when a cell is
 * clicked. Vertices count from 1, and a switch writes Mat_Adj and Mat_Val together so that they
 * agree.
 */
#include "entry/adjacency_matrix.h"

#include "model/valeur_texte.h"

namespace graphe {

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
    // The switch goes by the text shown, not by Mat_Adj: "0" becomes an arc, whatever else is
    // shown clears it.
    const CellLook look = cell_text == "0" ? CellLook{"1", true} : CellLook{"0", false};
    const auto value = static_cast<Int16>(round_half_even(Valeur_Texte(look.text)));
    g.Mat_Adj[row][col] = value;
    g.Mat_Val[row][col] = value;
    return look;
}

}  // namespace graphe
