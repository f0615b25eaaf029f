/*
 * Checks how vertices are sorted into levels, how the levels are shown six to a page, and when
 * circuits must be counted again. compute_levels fills a LevelState with the table and its text
 * lines and returns the first page; next_level_page then moves on through that same state, so it
 * comes after. Small examples pin down exact texts, while random graphs are compared with their
 * ranks or with levels worked out from the definition. Where a state is reused, each new result
 * must replace the old one.
 */
#include "analysis/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/support/case_rows.h"
#include "tests/support/definitions.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// Dernier_Niveau is the index of the last level, not the number of levels, hence the + 1.
std::vector<std::string> level_lines(const LevelState& st) {
    return std::vector<std::string>(st.Lignes_Niveaux.begin(), st.Lignes_Niveaux.begin() + st.Dernier_Niveau + 1);
}

struct Example {
    const char* name;
    int n;
    Arcs arcs;
    std::vector<std::string> levels;
};

// A level takes the vertices with the fewest predecessors not yet placed, in order of number. In
// the triangle fed by 4, vertex 4 has none and goes first; then 1, 2 and 3 have one each, and the
// tie puts the whole circuit on one level.
const Example examples[] = {
    {"diamond", 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, {"{ 1 }", "{ 2 - 3 }", "{ 4 }"}},
    {"no arc", 3, {}, {"{ 1 - 2 - 3 }"}},
    {"one vertex", 1, {}, {"{ 1 }"}},
    {"triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, {"{ 1 - 2 - 3 }"}},
    {"triangle fed by 4", 4, {{4, 1}, {1, 2}, {2, 3}, {3, 1}}, {"{ 4 }", "{ 1 - 2 - 3 }"}},
    // A loop counts for its vertex while it is not placed.
    {"loop", 2, {{2, 2}}, {"{ 1 }", "{ 2 }"}},
    {"two-digit vertices",
     12,
     {{11, 12}, {12, 10}},
     {"{ 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 11 }", "{ 12 }", "{ 10 }"}},
};

class Levels : public ::testing::TestWithParam<Example> {};

TEST_P(Levels, DescribedExamples) {
    const Example& e = GetParam();
    LevelState st;
    const GraphStore g = graph_of(e.n, e.arcs);
    const LevelsDisplay d = compute_levels(st, g);
    EXPECT_EQ(level_lines(st), e.levels);
    EXPECT_EQ(st.Dernier_Niveau + 1, static_cast<int>(e.levels.size()));
    for (std::size_t r = 0; r < 6; ++r) {
        if (r < e.levels.size())
            EXPECT_EQ(d.page.rows[r], e.levels[r]);
        else
            EXPECT_FALSE(d.page.rows[r]) << "box " << r << " is not written";
    }
    // Tests for an absent value, so a stored false would fail too: with this few levels the first
    // page says nothing about the button.
    EXPECT_FALSE(d.page.more_visible);
    EXPECT_TRUE(st.arcs.matches(g));
}

INSTANTIATE_TEST_SUITE_P(Rows, Levels, ::testing::ValuesIn(examples), ByName{});

// Each level of the table: its count, then its vertices.
TEST(Levels, TableHoldsEachLevelsCountThenItsVertices) {
    LevelState st;
    compute_levels(st, graph_of(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}));
    EXPECT_EQ(st.Niveaux[1][0], 2);
    EXPECT_EQ(st.Niveaux[1][1], 2);
    EXPECT_EQ(st.Niveaux[1][2], 3);
    EXPECT_EQ(st.Niveaux[2][0], 1);
    EXPECT_EQ(st.Niveaux[2][1], 4);
}

// Niveau 3 has no blank before its dots, unlike its neighbours. Titles are compared character by
// character, so evening them out here breaks the tests.
const std::array<std::string, 6> design_titles = {
    "Niveau 0 ............................", "Niveau 1 ............................",
    "Niveau 2 ............................", "Niveau 3............................",
    "Niveau 4 ............................", "Niveau 5 ............................"};

TEST(Levels, PagesOfSixLevelsWithTheirTitles) {
    LevelState st;
    EXPECT_EQ(design_level_titles(), design_titles);  // as the tab is built
    const LevelsDisplay d = compute_levels(st, chain(8));
    EXPECT_EQ(d.titles, design_titles);
    EXPECT_EQ(d.page.rows[0], "{ 1 }");
    EXPECT_EQ(d.page.rows[5], "{ 6 }");
    EXPECT_EQ(d.page.more_visible, true);

    // This page stands for levels 6 to 11, of which the chain has only 6 and 7. Unlike on the
    // first page, the spare boxes get an empty text, which replaces what was shown there, and the
    // button gets an explicit false.
    const LevelsDisplay p = next_level_page(st);
    EXPECT_EQ(p.titles[0], "Niveau 6............................");
    EXPECT_EQ(p.titles[5], "Niveau 11............................");
    EXPECT_EQ(p.page.rows, (std::array<std::optional<std::string>, 6>{"{ 7 }", "{ 8 }", "", "", "", ""}));
    EXPECT_EQ(p.page.more_visible, false);

    // Computing again returns to the first page, although the state had moved on to the second.
    EXPECT_EQ(compute_levels(st, chain(8)).titles, design_titles);

    // Exactly six levels fit the first page and leave the button alone.
    EXPECT_FALSE(compute_levels(st, chain(6)).page.more_visible);
}

// Room for every graph of 99 vertices: a chain has 99 levels, on 17 pages.
TEST(Levels, AChainOf99VerticesHas99LevelsOnSeventeenPages) {
    LevelState st;
    compute_levels(st, chain(99));
    EXPECT_EQ(st.Dernier_Niveau, 98);
    EXPECT_EQ(st.Niveaux[98][0], 1);
    EXPECT_EQ(st.Niveaux[98][1], 99);
    // Starts at 1 for the page compute_levels gave. Sixteen full pages hold levels 0 to 95, and
    // page 17 holds 96, 97 and 98, so its third row is vertex 99 and its fourth is empty.
    int pages = 1;
    LevelsDisplay p;
    do {
        p = next_level_page(st);
        ++pages;
    } while (*p.page.more_visible);
    EXPECT_EQ(pages, 17);
    EXPECT_EQ(p.titles[0], "Niveau 96............................");
    EXPECT_EQ(p.page.rows[2], "{ 99 }");
    EXPECT_EQ(p.page.rows[3], "");

    // 99 vertices on one level.
    compute_levels(st, graph_of(99, {}));
    EXPECT_EQ(st.Dernier_Niveau, 0);
    EXPECT_EQ(st.Niveaux[0][0], 99);
    EXPECT_EQ(st.Niveaux[0][99], 99);
}

// Without circuits the levels are the usual ranks.
TEST(Levels, AcyclicGraphsGetTheirRanks) {
    std::mt19937 rng(5);
    LevelState st;
    const int trials = scaled(300);
    for (int trial = 0; trial < trials; ++trial) {
        // Sizes run from 1 to 40, and every fiftieth trial adds 59: trial 50 gives 1 + 10 + 59 =
        // 70. Trial 1, with 2 vertices after the 60 of trial 0, would show leftovers in the reused
        // state.
        const int n = 1 + trial % 40 + (trial % 50 == 0 ? 59 : 0);
        const GraphStore g = random_acyclic_graph(rng, n, 0.02 + 0.04 * (trial % 7));
        compute_levels(st, g);
        const std::vector<int> rank_of = ranks(g);
        const int last = *std::max_element(rank_of.begin() + 1, rank_of.end());
        ASSERT_EQ(st.Dernier_Niveau, last) << describe(g);
        for (int L = 0; L <= last; ++L) {
            std::vector<int> expected_line;
            for (int v = 1; v <= n; ++v)
                if (rank_of[v] == L) expected_line.push_back(v);
            // Copies as many entries as the count in slot 0 says; anything behind them is not part
            // of the level.
            const std::vector<int> trouve(st.Niveaux[L].begin() + 1, st.Niveaux[L].begin() + 1 + st.Niveaux[L][0]);
            ASSERT_EQ(trouve, expected_line) << "level " << L << "; " << describe(g);
        }
    }
}

// The levels as defined, on graphs with circuits too: the vertices left
// with the fewest predecessors left, level after level.
std::vector<std::string> lines_by_definition(const GraphStore& g) {
    std::vector<std::string> lines;
    for (const std::vector<int>& level : levels_by_definition(g)) lines.push_back(level_line(level));
    return lines;
}

TEST(Levels, SameLevelsAsTheirDefinitionOnGraphsWithCircuits) {
    std::mt19937 rng(11);
    LevelState st;
    const int trials = scaled(300);
    for (int trial = 0; trial < trials; ++trial) {
        const GraphStore g = random_graph(rng, 1 + trial % 30, 0.02 + 0.03 * (trial % 9), trial % 2 == 0);
        compute_levels(st, g);
        ASSERT_EQ(level_lines(st), lines_by_definition(g)) << describe(g);
    }
}

TEST(Levels, CircuitCountIsAskedForAgainWhenUnknownOrForOtherArcs) {
    CircuitState circuits;
    GraphStore g = graph_of(3, {{1, 2}, {2, 1}});
    EXPECT_TRUE(circuits_need_counting(circuits, g));
    // The question is made from the stored count alone, without the graph, so a caller has to
    // check circuits_need_counting and run analyse_circuits first.
    EXPECT_FALSE(circuits_question(circuits));

    analyse_circuits(circuits, g);
    EXPECT_FALSE(circuits_need_counting(circuits, g));
    EXPECT_EQ(circuits_question(circuits),
              (Message{"Le graph a un ou plusieurs circuits !!!, voulez vous afficher les niveaux quand même ?",
                       "Circuit détécté...", Icon::None, Buttons::YesNo}));

    // A count made before an entry window changed the arcs is not
    // trusted; without this the question would be asked of a graph that has
    // no circuit any more.
    g.Mat_Adj[2][1] = 0;
    EXPECT_TRUE(circuits_need_counting(circuits, g));
    analyse_circuits(circuits, g);
    EXPECT_EQ(circuits.Nb_Circuits, 0);
    EXPECT_FALSE(circuits_question(circuits));
    EXPECT_TRUE(circuits_need_counting(circuits, g));  // a count of 0 is always searched again
}

}  // namespace
}  // namespace graphe::testing
