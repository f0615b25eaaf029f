#pragma once

#include <span>

namespace graphe {

// Places and sizes as the windows are designed, in twips (1440 an inch).

// Every row and column of the two matrix grids, headers included.
inline constexpr int kCellTwips = 250;

// A rectangle in twips: a control's place from the corner of its parent's
// client area, or the value box's place over a cell.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    bool operator==(const TwipsRect&) const = default;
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

}  // namespace graphe
