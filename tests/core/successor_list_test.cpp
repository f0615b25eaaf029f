/*
 * These tests drive the successor list without a window, on a GraphStore whose Noeud_Courant says
 * which vertex is shown. Opening sets that vertex to 1, the previous and next steps move it round
 * the range 1 to Nb_Sommets, and confirming a typed number adds an arc from it. Each operation
 * answers with the captions to show, or with a message in their place when the number is refused.
 * Tests that step or confirm therefore set the current vertex first, mostly by opening the list.
 */
#include "entry/successor_list.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_rows.h"

namespace graphe::testing {
namespace {

// Expected texts are compared character for character, so the spelling here has to stay exactly as
// the program shows it.
const Message not_positive{"vous devez entrez une valeure strictement positive !!!", "erreur", Icon::Warning,
                           Buttons::Ok};
const Message too_big{"le N° du noeud est > au nbr d'els !!!!", "attention...", Icon::Warning, Buttons::Ok};

// Gives n vertices and no arc; the tests that need arcs write them straight into Mat_Adj, row to
// column.
GraphStore graph(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    return g;
}

TEST(SuccessorCaptions, ListsInAscendingOrderWithTrailingSeparator) {
    GraphStore g = graph(4);
    // The arc to 3 is set before the arc to 1, yet the caption must read "X 1, X 3, ": the order
    // comes from the vertex numbers, not from the order of entry.
    g.Mat_Adj[2][3] = 1;
    g.Mat_Adj[2][1] = 1;
    g.Mat_Adj[4][2] = 1;
    g.Mat_Adj[1][2] = 1;
    g.Mat_Adj[3][4] = 1;  // not about vertex 2
    EXPECT_EQ(Affiche_info(g, 2), (VertexView{"X 2 ---------------------------------->", "X 1, X 3, ", "X 1, X 4, "}));
    EXPECT_EQ(Affiche_info(g, 1), (VertexView{"X 1 ---------------------------------->", "X 2, ", "X 2, "}));
}

TEST(SuccessorCaptions, EmptyListsAreEmptyCaptions) {
    GraphStore g = graph(3);
    g.Mat_Adj[2][0] = 1;  // column 0 and vertices past N are no vertices
    g.Mat_Adj[0][2] = 1;
    g.Mat_Adj[2][4] = 1;
    g.Mat_Adj[4][2] = 1;
    EXPECT_EQ(Affiche_info(g, 2), (VertexView{"X 2 ---------------------------------->", "", ""}));
}

TEST(SuccessorCaptions, TwoDigitVerticesAndLoops) {
    GraphStore g = graph(99);
    // A loop puts the vertex in both lists, as its own successor and its own predecessor.
    g.Mat_Adj[99][99] = 1;
    g.Mat_Adj[99][10] = 1;
    g.Mat_Adj[1][99] = 1;
    EXPECT_EQ(Affiche_info(g, 99),
              (VertexView{"X 99 ---------------------------------->", "X 10, X 99, ", "X 1, X 99, "}));
}

TEST(Navigation, OpeningShowsVertexOne) {
    GraphStore g = graph(3);
    // Starts away from 1, so that the final check shows opening really resets the current vertex.
    g.Noeud_Courant = 3;
    g.Mat_Adj[1][3] = 1;
    EXPECT_EQ(open_successor_list(g), (VertexView{"X 1 ---------------------------------->", "X 3, ", ""}));
    EXPECT_EQ(g.Noeud_Courant, 1);
}

struct StepCase {
    int n, from, previous, next;
};

// Parameterized rows run under the suite name Rows/Navigation, so they can share the name
// Navigation with the plain tests without mixing fixtures.
class Navigation : public ::testing::TestWithParam<StepCase> {};

TEST_P(Navigation, StepsWrapAtBothEnds) {
    const StepCase& c = GetParam();
    GraphStore g = graph(c.n);
    g.Noeud_Courant = static_cast<Int16>(c.from);
    auto v = previous_vertex(g);
    EXPECT_EQ(g.Noeud_Courant, c.previous);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Label1, "X " + std::to_string(c.previous) + " ---------------------------------->");
    // The step back has already moved the current vertex, so it is put back before the step
    // forward is tried.
    g.Noeud_Courant = static_cast<Int16>(c.from);
    v = next_vertex(g);
    EXPECT_EQ(g.Noeud_Courant, c.next);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Label1, "X " + std::to_string(c.next) + " ---------------------------------->");
}

std::string navigation_row_name(const ::testing::TestParamInfo<StepCase>& row) {
    return "N" + std::to_string(row.param.n) + "_from_" + std::to_string(row.param.from);
}

// With N = 4, going back from 1 lands on 4 and going on from 4 lands on 1; with N = 1 both steps
// stay on 1 and still return captions.
INSTANTIATE_TEST_SUITE_P(Rows, Navigation,
                         ::testing::Values(StepCase{1, 1, 1, 1}, StepCase{2, 1, 2, 2}, StepCase{2, 2, 1, 1},
                                           StepCase{4, 1, 4, 2}, StepCase{4, 3, 2, 4}, StepCase{4, 4, 3, 1},
                                           StepCase{99, 99, 98, 1}, StepCase{99, 1, 99, 2}),
                         navigation_row_name);

// Wrapping has no vertex to land on when N is 0: both steps return no view and leave the current
// vertex at the 1 that opening gave it.
TEST(Navigation, NoVerticesMeansNoMove) {
    GraphStore g = graph(0);
    open_successor_list(g);
    EXPECT_FALSE(previous_vertex(g));
    EXPECT_FALSE(next_vertex(g));
    EXPECT_EQ(g.Noeud_Courant, 1);
}

struct RejectedCase {
    const char* text;
    // A reference, so a row must name a message that outlives it; the two constants at the top
    // live as long as the program.
    const Message& message;
};

class ConfirmSuccessorRejection : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(ConfirmSuccessorRejection, ChangesNothing) {
    const RejectedCase& c = GetParam();
    GraphStore g = graph(4);
    open_successor_list(g);
    // A full copy taken after opening, so that the comparison of the whole table would reveal an
    // arc stored anywhere before the refusal.
    const GraphStore before = g;
    const ConfirmOutcome out = confirm_successor(g, c.text);
    ASSERT_TRUE(out.message);
    EXPECT_EQ(*out.message, c.message);
    EXPECT_FALSE(out.view);
    EXPECT_EQ(g.Mat_Adj, before.Mat_Adj);
    EXPECT_EQ(g.Noeud_Courant, 1);
}

// Two bounds apply with N = 4: the rounded number must be at least 1, so ".5" fails by rounding to
// 0, and the unrounded number must not exceed N, so "4.1" fails although it would round to 4.
// "&H10" is 16 and "9e" is read as 9.
INSTANTIATE_TEST_SUITE_P(Rows, ConfirmSuccessorRejection,
                         ::testing::Values(RejectedCase{"", not_positive}, RejectedCase{"  ", not_positive},
                                           RejectedCase{"0", not_positive}, RejectedCase{"-3", not_positive},
                                           RejectedCase{"a5", not_positive}, RejectedCase{".1", not_positive},
                                           RejectedCase{".5", not_positive},  // rounds to 0
                                           RejectedCase{"5", too_big}, RejectedCase{"9e", too_big},
                                           RejectedCase{"4.1", too_big},  // the bound is on the typed value
                                           RejectedCase{"1e9", too_big}, RejectedCase{"&H10", too_big}),
                         ByText{});

struct StoredCase {
    const char* text;
    int j;
    const char* successors;
};

class ConfirmSuccessor : public ::testing::TestWithParam<StoredCase> {};

TEST_P(ConfirmSuccessor, StoresTheRoundedSuccessorAndShowsTheListsAgain) {
    const StoredCase& c = GetParam();
    GraphStore g = graph(4);
    open_successor_list(g);
    next_vertex(g);  // vertex 2
    const ConfirmOutcome out = confirm_successor(g, c.text);
    EXPECT_FALSE(out.message);
    ASSERT_TRUE(out.view);
    EXPECT_EQ(out.view->Label2, c.successors);
    EXPECT_EQ(out.view->Label1, "X 2 ---------------------------------->");
    EXPECT_EQ(g.Mat_Adj[2][c.j], 1);
    // The sum runs over the whole table, row and column 0 included; together with the check of
    // cell (2, j) it proves that no other arc was stored.
    int arcs = 0;
    for (const auto& row : g.Mat_Adj)
        for (Int16 a : row) arcs += a;
    EXPECT_EQ(arcs, 1);
}

// The number is rounded half to even, hence "2.5" gives 2, and ".6" is accepted because it rounds
// up to 1.
INSTANTIATE_TEST_SUITE_P(Rows, ConfirmSuccessor,
                         ::testing::Values(StoredCase{"3", 3, "X 3, "}, StoredCase{"03", 3, "X 3, "},
                                           StoredCase{" 4", 4, "X 4, "}, StoredCase{".6", 1, "X 1, "},
                                           StoredCase{"2.5", 2, "X 2, "}, StoredCase{"3a", 3, "X 3, "},
                                           StoredCase{"+2", 2, "X 2, "}, StoredCase{"&H3", 3, "X 3, "}),
                         ByText{});

TEST(ConfirmSuccessor, LoopIsListedBothWaysAtOnce) {
    GraphStore g = graph(3);
    open_successor_list(g);
    next_vertex(g);
    // Set after the list was last shown: the answer can hold "X 1" only if confirming builds the
    // captions again from the store.
    g.Mat_Adj[1][2] = 1;
    const ConfirmOutcome out = confirm_successor(g, "2");
    ASSERT_TRUE(out.view);
    EXPECT_EQ(*out.view, (VertexView{"X 2 ---------------------------------->", "X 2, ", "X 1, X 2, "}));
    EXPECT_EQ(g.Mat_Adj[2][2], 1);
}

// An arc is a 0 or 1 cell, so confirming 3 again leaves the cell at 1 and the caption with one "X
// 3". The loop on 1 also appears among the predecessors.
TEST(ConfirmSuccessor, SameSuccessorTwiceIsListedOnce) {
    GraphStore g = graph(3);
    open_successor_list(g);
    confirm_successor(g, "3");
    confirm_successor(g, "1");
    const ConfirmOutcome out = confirm_successor(g, "3");
    ASSERT_TRUE(out.view);
    EXPECT_EQ(out.view->Label2, "X 1, X 3, ");
    EXPECT_EQ(out.view->Label3, "X 1, ");
    EXPECT_EQ(g.Mat_Adj[1][3], 1);
}

TEST(ConfirmSuccessor, KeepsArcValues) {
    GraphStore g = graph(3);
    open_successor_list(g);
    // The value is written before its arc exists; confirming the arc must neither clear it nor
    // give the other new arc a value.
    g.Mat_Val[1][2] = 7;
    confirm_successor(g, "2");
    confirm_successor(g, "3");
    EXPECT_EQ(g.Mat_Val[1][2], 7);
    EXPECT_EQ(g.Mat_Val[1][3], 0);
}

}  // namespace
}  // namespace graphe::testing
