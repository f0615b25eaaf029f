#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "entry/adjacency_matrix.h"
#include "entry/value_editor.h"
#include "tests/support/case_rows.h"

namespace graphe::testing {
namespace {

// The two matrix windows as designed: Form4's Label1 and return button, the
// editor's return and reset buttons and Label1, each beside its grid.
const TwipsRect kForm4Controls[] = {{120, 240, 2295, 375}, {3120, 240, 1455, 375}};
const MatrixWindowDesign kForm4{5985, 3930, {240, 840, 3855, 2175}, kForm4Controls};
const TwipsRect kEditorControls[] = {{2880, 360, 1455, 375}, {4440, 360, 1455, 375}, {240, 360, 2055, 375}};
const MatrixWindowDesign kEditor{6990, 6525, {360, 1200, 2895, 1815}, kEditorControls};

struct SizeCase {
    const char* window;
    const MatrixWindowDesign& design;
    int n;
    GridSizes sizes;
};

class MatrixGridSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MatrixGridSizes, FollowTheVertexCountAndCutNoControl) {
    EXPECT_EQ(grid_sizes(GetParam().n, GetParam().design), GetParam().sizes);
}

std::string matrix_grid_sizes_row_name(const ::testing::TestParamInfo<SizeCase>& row) {
    return std::string(row.param.window) + '_' + std::to_string(row.param.n);
}

const SizeCase size_cases[] = {
    {"Form4", kForm4, 10, {5985, 3930, 2850, 2850}},              // window unchanged
    {"Form4", kForm4, 11, {4575 + 240, 3930 + 100, 3100, 3100}},  // 1900 narrower would cut the button
    {"Form4", kForm4, 12, {4575 + 240, 3930 + 350, 3350, 3350}},
    {"Form4", kForm4, 13, {5985 - 1400, 3930 + 600, 3600, 3600}},  // the button fits: as the table says
    {"Form4", kForm4, 27, {5985 + 2100, 3930 + 4100, 7100, 7100}},
    {"Form4", kForm4, 28, {8000, 8000, 7000, 6500, true}},  // outer 8000 x 8000, grid scrolls
    {"Form4", kForm4, 99, {8000, 8000, 7000, 6500, true}},
    {"Form4", kForm4, 0, {5985, 3930, 350, 350}},
    {"f_matrice", kEditor, 10, {6990, 6525, 2850, 2850}},
    {"f_matrice", kEditor, 11, {5895 + 240, 6525 + 100, 3100, 3100}},  // the reset button
    {"f_matrice", kEditor, 14, {5895 + 240, 6525 + 850, 3850, 3850}},
    {"f_matrice", kEditor, 15, {6990 - 900, 6525 + 1100, 4100, 4100}},
    {"f_matrice", kEditor, 27, {6990 + 2100, 6525 + 4100, 7100, 7100}},
    {"f_matrice", kEditor, 30, {8000, 8000, 7000, 6500, true}},  // outer, the grid's foot not heightened
};

INSTANTIATE_TEST_SUITE_P(Rows, MatrixGridSizes, ::testing::ValuesIn(size_cases), matrix_grid_sizes_row_name);

TEST(AdjacencyCell, ShowsTheArcs) {
    GraphStore g;
    g.Nb_Sommets = 3;
    g.Mat_Adj[1][2] = 1;
    g.Mat_Val[2][1] = 5;  // a value without an arc is no arc
    EXPECT_EQ(adjacency_cell(g, 1, 2), (CellLook{"1", true}));
    EXPECT_EQ(adjacency_cell(g, 2, 1), (CellLook{"0", false}));
    // The whole grid row by row: (1, 2) second, (2, 1) fourth.
    const std::vector<CellLook> cells = adjacency_cells(g);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[1], (CellLook{"1", true}));
    EXPECT_EQ(cells[3], (CellLook{"0", false}));
}

TEST(ToggleArc, SwitchesTheArcAndItsValue) {
    GraphStore g;
    g.Nb_Sommets = 4;
    g.Mat_Val[2][3] = 9;

    EXPECT_EQ(toggle_arc(g, 2, 3, "0"), (CellLook{"1", true}));
    EXPECT_EQ(g.Mat_Adj[2][3], 1);
    EXPECT_EQ(g.Mat_Val[2][3], 1);  // whatever value it had
    EXPECT_EQ(g.Mat_Adj[3][2], 0);

    g.Mat_Val[2][3] = 7;  // a value given in the editor meanwhile
    EXPECT_EQ(toggle_arc(g, 2, 3, "1"), (CellLook{"0", false}));
    EXPECT_EQ(g.Mat_Adj[2][3], 0);
    EXPECT_EQ(g.Mat_Val[2][3], 0);

    // Any text but "0" counts as an arc to remove.
    g.Mat_Adj[1][4] = 1;
    EXPECT_EQ(toggle_arc(g, 1, 4, " 0"), (CellLook{"0", false}));
    EXPECT_EQ(g.Mat_Adj[1][4], 0);
}

struct OffCell {
    int row, col;
    const char* text;
};

class ToggleArc : public ::testing::TestWithParam<OffCell> {};

TEST_P(ToggleArc, LeavesTheDiagonalAndTheHeadersAlone) {
    const OffCell& c = GetParam();
    GraphStore g;
    g.Nb_Sommets = 4;
    g.Mat_Adj[3][3] = 1;  // a loop entered by successor lists
    g.Mat_Val[3][3] = 4;
    const GraphStore before = g;
    EXPECT_EQ(toggle_arc(g, c.row, c.col, c.text), std::nullopt);
    EXPECT_EQ(g.Mat_Adj, before.Mat_Adj);
    EXPECT_EQ(g.Mat_Val, before.Mat_Val);
}

std::string toggle_arc_row_name(const ::testing::TestParamInfo<OffCell>& row) {
    return "cell_" + std::to_string(row.param.row) + '_' + std::to_string(row.param.col);
}

INSTANTIATE_TEST_SUITE_P(Rows, ToggleArc,
                         ::testing::Values(OffCell{3, 3, "1"}, OffCell{2, 2, "0"}, OffCell{0, 2, "2"},
                                           OffCell{2, 0, "2"}, OffCell{0, 0, ""}),
                         toggle_arc_row_name);

TEST(ValueCell, MarksPositiveValuesOnly) {
    GraphStore g;
    g.Mat_Val[1][2] = 12;
    g.Mat_Val[2][1] = -4;
    EXPECT_EQ(value_cell(g, 1, 2), (CellLook{"12", true}));
    EXPECT_EQ(value_cell(g, 2, 1), (CellLook{"0", false}));
    EXPECT_EQ(value_cell(g, 3, 3), (CellLook{"0", false}));
    g.Nb_Sommets = 2;
    EXPECT_EQ(value_cells(g), (std::vector<CellLook>{{"0", false}, {"12", true}, {"0", false}, {"0", false}}));
}

// One click after another cell (2, 3) was clicked, or the diagonal (3, 3).
struct CommitCase {
    const char* name;
    int last_row, last_col;
    const char* typed;
    Int16 before;  // Mat_Val at the last cell
    std::optional<CellLook> look;
    Int16 after;
};

// A click on another cell and the commit of the box alone (the editor closing,
// the analysis window about to read the values) follow the same rules; only
// the click moves the remembered cell.
const CommitCase commit_cases[] = {
    {"a value", 2, 3, "7", 0, CellLook{"7", true}, 7},
    {"shown as typed, stored rounded", 2, 3, "7a", 0, CellLook{"7a", true}, 7},
    {"half to even", 2, 3, "2.5", 0, CellLook{"2.5", true}, 2},
    {"a fraction that rounds to 0", 2, 3, ".5", 3, CellLook{".5", true}, 0},
    {"negative, shown marked", 2, 3, "-4", 0, CellLook{"-4", true}, -4},
    {"a typed 0", 2, 3, "0", 6, CellLook{"0", false}, 0},
    {"not a number", 2, 3, "x", 6, CellLook{"0", false}, 0},
    {"blanks", 2, 3, " ", 6, CellLook{"0", false}, 0},
    {"empty box", 2, 3, "", 6, std::nullopt, 6},
    {"diagonal, a value", 3, 3, "5", 2, std::nullopt, 2},
    {"diagonal, a 0", 3, 3, "0", 2, CellLook{"0", false}, 0},
    {"diagonal, not a number", 3, 3, "x", 2, CellLook{"0", false}, 0},
};

// By a click on cell (4, 1), or by a commit.
class ValueGridClick : public ::testing::TestWithParam<std::tuple<CommitCase, bool>> {};

TEST_P(ValueGridClick, CommitsWhatWasTypedIntoTheCellClickedBefore) {
    const auto& [c, by_click] = GetParam();
    GraphStore g;
    g.Nb_Sommets = 5;
    g.Mat_Val[c.last_row][c.last_col] = c.before;
    ValueEditorState s{static_cast<Int16>(c.last_row), static_cast<Int16>(c.last_col)};

    const ValueClick click = by_click ? value_grid_click(g, s, 4, 1, c.typed) : commit_typed_value(g, s, c.typed);

    EXPECT_TRUE(click.empty_box);
    if (c.look)
        EXPECT_EQ(click.committed, (CellUpdate{c.last_row, c.last_col, *c.look}));
    else
        EXPECT_EQ(click.committed, std::nullopt);
    EXPECT_EQ(g.Mat_Val[c.last_row][c.last_col], c.after);
    EXPECT_EQ(g.Mat_Val[4][1], 0);  // the clicked cell is not written
    EXPECT_EQ(s.Derniere_Ligne, by_click ? 4 : c.last_row);
    EXPECT_EQ(s.Derniere_Colonne, by_click ? 1 : c.last_col);
}

std::string value_grid_click_row_name(const ::testing::TestParamInfo<std::tuple<CommitCase, bool>>& row) {
    return test_name(std::get<0>(row.param).name) + (std::get<1>(row.param) ? "_by_a_click" : "_by_a_commit");
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueGridClick, ::testing::Combine(::testing::ValuesIn(commit_cases), ::testing::Bool()),
                         value_grid_click_row_name);

TEST(ValueGridClick, FirstClickOfTheRunStoresNothing) {
    GraphStore g;
    g.Nb_Sommets = 5;
    ValueEditorState s;
    EXPECT_EQ(commit_typed_value(g, s, "7").committed, std::nullopt);
    const ValueClick click = value_grid_click(g, s, 2, 3, "7");
    EXPECT_EQ(click.committed, std::nullopt);
    EXPECT_FALSE(click.empty_box);
    EXPECT_EQ(g.Mat_Val, VertexTable{});
    EXPECT_EQ(s.Derniere_Ligne, 2);
    EXPECT_EQ(s.Derniere_Colonne, 3);

    // Clicking the same cell again commits into it.
    EXPECT_EQ(value_grid_click(g, s, 2, 3, "7").committed, (CellUpdate{2, 3, {"7", true}}));
    EXPECT_EQ(g.Mat_Val[2][3], 7);
}

TEST(ValueGridClick, HeaderClickChangesNothing) {
    GraphStore g;
    g.Nb_Sommets = 5;
    ValueEditorState s{2, 3};
    for (auto [row, col] : {std::pair{0, 2}, {2, 0}, {0, 0}}) {
        const ValueClick click = value_grid_click(g, s, row, col, "7");
        EXPECT_EQ(click.committed, std::nullopt);
        EXPECT_FALSE(click.empty_box);
    }
    EXPECT_EQ(g.Mat_Val[2][3], 0);
    EXPECT_EQ(s.Derniere_Ligne, 2);
    EXPECT_EQ(s.Derniere_Colonne, 3);
}

TEST(ResetValues, CopiesTheArcsOfTheGraphOnly) {
    GraphStore g;
    g.Nb_Sommets = 3;
    g.Mat_Adj[1][2] = 1;
    g.Mat_Adj[2][3] = 1;
    g.Mat_Val[1][2] = 8;
    g.Mat_Val[3][1] = 5;
    g.Mat_Val[4][4] = 9;  // outside the graph
    reset_values(g);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(g.Mat_Val[i][j], g.Mat_Adj[i][j]) << i << "," << j;
    EXPECT_EQ(g.Mat_Val[4][4], 9);
}

TEST(BoxPlace, CoversTheCellAsShown) {
    EXPECT_EQ(box_place(2, 3, 0, 0), (TwipsRect{1160, 1730, 250, 250}));
    EXPECT_EQ(box_place(1, 1, 0, 0), (TwipsRect{660, 1480, 250, 250}));
    // Scrolled by 12 rows and 5 columns of 250 twips.
    EXPECT_EQ(box_place(20, 10, 1250, 3000), (TwipsRect{1660, 3230, 250, 250}));
}

}  // namespace
}  // namespace graphe::testing
