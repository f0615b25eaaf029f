/*
 * Sizes a matrix window and its grid from the vertex count: the design's client area below 11,
 * growth up to 27, fixed sizes from 28.
 */
#include "entry/geometry.h"

#include <algorithm>

#include "model/graph_store.h"

namespace graphe {

GridSizes grid_sizes(int n, const MatrixWindowDesign& design) {
    // An Int16 holds this up to n = 129, which gives 250 * 130 + 100 = 32600.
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
    // With n = 11 the grid measures 3100, so the width drops by 1900; the control check below
    // widens it again where needed.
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

}  // namespace graphe
