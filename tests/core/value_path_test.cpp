/*
 * The search for the paths of greatest or smallest total value is tested at two depths:
 * mark_paths, which returns the best value and the vertex lists kept, and value_path, which reads
 * two typed fields and returns a message or three result texts. Both need a level table made for
 * the same arcs as the graph, so the tests build it with level_table from levels given by hand or
 * by ranks. Tables of cases run under both goals, and a final random test compares both functions
 * with an exhaustive search. Order matters in these comparisons: the same paths in another order
 * fail.
 */
#include "analysis/value_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/case_rows.h"
#include "tests/support/definitions.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

using Levels = std::vector<std::vector<int>>;
using Results = std::array<std::string, 3>;

// The random test relies on this order, counting Greatest at index 0 and Smallest at index 1.
constexpr PathGoal kGoals[] = {PathGoal::Greatest, PathGoal::Smallest};

// The caption, with its ampersand, identifies the goal in failure messages; test names use
// goal_name instead, since they may hold only letters, digits and underscores.
const char* button(PathGoal goal) { return goal == PathGoal::Greatest ? "Chemin &MAX" : "Chemin MI&N"; }
const char* goal_name(PathGoal goal) { return goal == PathGoal::Greatest ? "greatest" : "smallest"; }

// A level table as the fourth tab leaves it, computed for the graph's arcs.
LevelState level_table(const GraphStore& g, const Levels& levels) {
    // Each row of Niveaux starts with its vertex count, then the vertices; Dernier_Niveau is the
    // index of the last level, not their number. For {{1}, {2, 3}, {4}} it is 2 and row 1 begins
    // 2, 2, 3. The list of levels must not be empty.
    LevelState s;
    s.Dernier_Niveau = static_cast<Int16>(levels.size() - 1);
    for (std::size_t L = 0; L < levels.size(); ++L) {
        s.Niveaux[L][0] = static_cast<Int16>(levels[L].size());
        for (std::size_t k = 0; k < levels[L].size(); ++k) s.Niveaux[L][k + 1] = static_cast<Int16>(levels[L][k]);
    }
    // Ties the table to the arcs the graph has now. Without this snapshot the table counts as
    // never computed, and two different vertices get no path.
    s.arcs.take(g);
    return s;
}

const std::vector<ValuedArc>& example = kBestPathArcs;
// Through 2 the total is 3 + 1 = 4 and through 3 it is 2 + 3 = 5, so the two goals choose
// different paths and a mix-up between them shows.
const std::vector<ValuedArc> example_1_3_valued_2 = {{1, 2, 3}, {1, 3, 2}, {2, 4, 1}, {3, 4, 3}};
const Levels example_levels = {{1}, {2, 3}, {4}};

struct PathCase {
    const char* name;
    int n;
    std::vector<ValuedArc> arcs;
    Levels levels;
    // The two vertices are texts as typed in the fields, so a row can also test how they are read;
    // each result array has three slots, filled from the first, with "" for the rest.
    const char* first;
    const char* second;
    Results greatest;
    Results smallest;
};

// A row's name becomes part of its test name, so it must stay unique. Levels are given by hand and
// need not be those the arcs would produce, which lets a row put two chosen vertices on one level.
// In the row on rounded fields, ".6" is vertex 1 and "3.5" is vertex 4, the even neighbour.
const PathCase path_cases[] = {
    {"two paths of value 4, through 2 then through 3",
     4,
     example,
     example_levels,
     "1",
     "4",
     {"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""},
     {"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}},
    {"1 -> 3 valued 2: 5 through 3, 4 through 2",
     4,
     example_1_3_valued_2,
     example_levels,
     "1",
     "4",
     {"1  ---> 3  ---> 4 ", "", ""},
     {"1  ---> 2  ---> 4 ", "", ""}},
    {"from a later level", 4, example, example_levels, "2", "4", {"2  ---> 4 ", "", ""}, {"2  ---> 4 ", "", ""}},
    {"equal vertices", 4, example, example_levels, "4", "4", {"4 ", "", ""}, {"4 ", "", ""}},
    {"equal vertices, first level", 4, example, example_levels, "1", "1", {"1 ", "", ""}, {"1 ", "", ""}},
    {"same level, different vertices", 4, example, example_levels, "2", "3", {"", "", ""}, {"", "", ""}},
    {"second vertex on an earlier level", 4, example, example_levels, "4", "1", {"", "", ""}, {"", "", ""}},
    {"values 0 and below are no arcs",
     4,
     {{1, 2, 0}, {1, 3, 1}, {2, 4, 5}, {3, 4, -2}},
     example_levels,
     "1",
     "4",
     {"", "", ""},
     {"", "", ""}},
    {"a value 0 leaves the other path",
     4,
     {{1, 2, 0}, {1, 3, 1}, {2, 4, 5}, {3, 4, 3}},
     example_levels,
     "1",
     "4",
     {"1  ---> 3  ---> 4 ", "", ""},
     {"1  ---> 3  ---> 4 ", "", ""}},
    {"graph without values",
     4,
     {{1, 2, 0}, {1, 3, 0}, {2, 4, 0}, {3, 4, 0}},
     example_levels,
     "1",
     "4",
     {"", "", ""},
     {"", "", ""}},
    // 3's only arc in comes from 2, excluded (it shares the first vertex's
    // level): 3 holds no path and keeps mark 0. Its offer to 4 (5 against 1
    // for the greatest, 1 against 5 for the smallest) would win and leave 4
    // without a path.
    {"a vertex without path makes no great offer",
     4,
     {{1, 4, 1}, {2, 3, 5}, {3, 4, 5}},
     {{1, 2}, {3}, {4}},
     "1",
     "4",
     {"1  ---> 4 ", "", ""},
     {"1  ---> 4 ", "", ""}},
    {"a vertex without path makes no small offer",
     4,
     {{1, 4, 5}, {2, 3, 1}, {3, 4, 1}},
     {{1, 2}, {3}, {4}},
     "1",
     "4",
     {"1  ---> 4 ", "", ""},
     {"1  ---> 4 ", "", ""}},
    // The loop's offer (50, or 1) would win and repeat vertex 2.
    {"a great loop never offers",
     2,
     {{1, 2, 5}, {2, 2, 50}},
     {{1}, {2}},
     "1",
     "2",
     {"1  ---> 2 ", "", ""},
     {"1  ---> 2 ", "", ""}},
    {"a small loop never offers",
     2,
     {{1, 2, 5}, {2, 2, 1}},
     {{1}, {2}},
     "1",
     "2",
     {"1  ---> 2 ", "", ""},
     {"1  ---> 2 ", "", ""}},
    // Levels of a graph with a circuit, shown anyway: 2 and 4 share the level
    // of the second vertex, so the cheap 1 -> 2 -> 3 and the dear 1 -> 4 -> 3
    // are excluded.
    {"vertices on the second vertex's level are excluded",
     4,
     {{1, 3, 5}, {1, 2, 1}, {2, 3, 1}, {1, 4, 9}, {4, 3, 9}, {3, 2, 1}},
     {{1}, {2, 3, 4}},
     "1",
     "3",
     {"1  ---> 3 ", "", ""},
     {"1  ---> 3 ", "", ""}},
    // Into 5: 2 offers 2 first, then 3 and 4 offer 3 each. The paths stand by
    // last-but-one vertex, not by their first steps.
    {"order of the paths",
     5,
     {{1, 2, 1}, {2, 4, 1}, {4, 5, 1}, {1, 3, 1}, {3, 5, 2}, {2, 5, 1}},
     {{1}, {2, 3}, {4}, {5}},
     "1",
     "5",
     {"1  ---> 3  ---> 5 ", "1  ---> 2  ---> 4  ---> 5 ", ""},
     {"1  ---> 2  ---> 5 ", "", ""}},
    {"fields read by the leading number",
     4,
     example_1_3_valued_2,
     example_levels,
     "1a",
     " 4",
     {"1  ---> 3  ---> 4 ", "", ""},
     {"1  ---> 2  ---> 4 ", "", ""}},
    {"fields rounded half to even",
     4,
     example_1_3_valued_2,
     example_levels,
     ".6",
     "3.5",
     {"1  ---> 3  ---> 4 ", "", ""},
     {"1  ---> 2  ---> 4 ", "", ""}},
};

class ValuePath : public ::testing::TestWithParam<std::tuple<PathCase, PathGoal>> {};

TEST_P(ValuePath, Cases) {
    const auto& [c, goal] = GetParam();
    const GraphStore g = valued_graph(c.n, c.arcs);
    const PathOutcome out = value_path(g, level_table(g, c.levels), c.first, c.second, goal);
    // Finding no path is an ordinary answer, three empty texts, and must not raise a message.
    EXPECT_FALSE(out.message.has_value());
    EXPECT_EQ(out.Res_Chemins, goal == PathGoal::Greatest ? c.greatest : c.smallest);
}

// The goal is appended because each row runs twice, and two tests of one suite may not share a
// name.
std::string value_path_row_name(const ::testing::TestParamInfo<std::tuple<PathCase, PathGoal>>& row) {
    return test_name(std::get<0>(row.param).name) + '_' + goal_name(std::get<1>(row.param));
}

INSTANTIATE_TEST_SUITE_P(Rows, ValuePath,
                         ::testing::Combine(::testing::ValuesIn(path_cases), ::testing::ValuesIn(kGoals)),
                         value_path_row_name);

TEST(ValuePath, MarkIsTheBestValue) {
    const GraphStore g = valued_graph(4, example_1_3_valued_2);
    const LevelState table = level_table(g, example_levels);
    // Called below the text fields, with vertex numbers, to check what the result texts don't
    // show: the total itself, 5 or 4 here.
    const BestPaths greatest = mark_paths(g, table, 1, 4, PathGoal::Greatest);
    EXPECT_EQ(greatest.mark, 5);
    EXPECT_EQ(greatest.paths, (Paths{{1, 3, 4}}));
    const BestPaths smallest = mark_paths(g, table, 1, 4, PathGoal::Smallest);
    EXPECT_EQ(smallest.mark, 4);
    EXPECT_EQ(smallest.paths, (Paths{{1, 2, 4}}));
}

class ValuePathButton : public ::testing::TestWithParam<PathGoal> {};

std::string goal_row_name(const ::testing::TestParamInfo<PathGoal>& row) { return goal_name(row.param); }

TEST_P(ValuePathButton, StaleOrMissingLevelTableCountsAsNone) {
    const PathGoal goal = GetParam();
    GraphStore g = valued_graph(4, example);
    const LevelState table = level_table(g, example_levels);
    // The graph is captured by reference, so each call sees the edits made to g since the previous
    // one, while the table passed in stays as it was computed.
    const auto paths = [&](const LevelState& t, const char* first, const char* second) {
        return value_path(g, t, first, second, goal).Res_Chemins;
    };

    // Values typed after the levels: the table still holds.
    g.Mat_Val[1][3] = 2;
    // Once 1 -> 3 is worth 2 the tie at 4 is broken: 5 through 3, 4 through 2. An answer that
    // ignored the new value would still show both paths.
    const Results best =
        goal == PathGoal::Greatest ? Results{"1  ---> 3  ---> 4 ", "", ""} : Results{"1  ---> 2  ---> 4 ", "", ""};
    EXPECT_EQ(paths(table, "1", "4"), best);

    g.Mat_Adj[4][1] = 1;  // an arc added since the levels were computed
    EXPECT_EQ(paths(table, "1", "4"), (Results{"", "", ""}));
    // Equal vertices need no levels: the one-vertex path is given even when the table is out of
    // date.
    EXPECT_EQ(paths(table, "3", "3"), (Results{"3 ", "", ""}));
    // Taking the arc away makes the same table valid again, so validity depends on comparing the
    // arcs and not on whether an edit ever took place.
    g.Mat_Adj[4][1] = 0;
    EXPECT_EQ(paths(table, "1", "4"), best);

    LevelState never_computed = table;
    // The levels stay filled in and only the snapshot is blank, which shows that the snapshot
    // alone decides.
    never_computed.arcs = ArcsSnapshot{};
    EXPECT_EQ(paths(never_computed, "1", "4"), (Results{"", "", ""}));
    EXPECT_EQ(paths(LevelState{}, "2", "2"), (Results{"2 ", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(Rows, ValuePathButton, ::testing::ValuesIn(kGoals), goal_row_name);

// 1 -> {2, 3, 4, 5} -> {6, 7, 8, 9} -> 10 -> 11, every arc 1, and 1 -> 10
// valued 50. The greatest goes straight through 1 -> 10. For the smallest,
// sixteen paths of value 3 reach 10, which keeps the first ten and hands
// them to 11.
TEST(ValuePath, TenPathsKeptThreeShown) {
    std::vector<ValuedArc> arcs = sixteen_tied_paths();
    // Straight to 10 costs 50 and the last arc 1, hence the greatest mark 51; any of the sixteen
    // others takes four arcs of 1, hence the smallest mark 4.
    arcs.push_back({1, 10, 50});
    const GraphStore g = valued_graph(11, arcs);
    const LevelState table = level_table(g, {{1}, {2, 3, 4, 5}, {6, 7, 8, 9}, {10}, {11}});

    const BestPaths greatest = mark_paths(g, table, 1, 11, PathGoal::Greatest);
    EXPECT_EQ(greatest.mark, 51);
    EXPECT_EQ(greatest.paths, (Paths{{1, 10, 11}}));

    const BestPaths smallest = mark_paths(g, table, 1, 11, PathGoal::Smallest);
    EXPECT_EQ(smallest.mark, 4);
    Paths expected;
    // The vertex before 10 varies slowest, because 10 takes the paths of 6, then of 7, then of 8.
    // The ten kept are the four through 6, the four through 7, and those through 2 and 3 to 8.
    for (int b = 6; b <= 9; ++b)
        for (int a = 2; a <= 5; ++a)
            if (expected.size() < 10) expected.push_back({1, a, b, 10, 11});
    EXPECT_EQ(smallest.paths, expected);

    EXPECT_EQ(value_path(g, table, "1", "11", PathGoal::Smallest).Res_Chemins,
              (Results{"1  ---> 2  ---> 6  ---> 10  ---> 11 ", "1  ---> 3  ---> 6  ---> 10  ---> 11 ",
                       "1  ---> 4  ---> 6  ---> 10  ---> 11 "}));
}

TEST(ValuePath, PathThroughEveryVertexFitsItsRecord) {
    GraphStore g = chain(99);
    Levels levels = {{1}};
    for (int v = 2; v <= 99; ++v) {
        // Every arc gets 99, so the only path adds up to 98 * 99 = 9702, and with one vertex per
        // level the table is 99 levels deep.
        g.Mat_Val[v - 1][v] = 99;
        levels.push_back({v});
    }
    std::vector<int> all(99);
    std::iota(all.begin(), all.end(), 1);
    for (PathGoal goal : kGoals) {
        const BestPaths best = mark_paths(g, level_table(g, levels), 1, 99, goal);
        EXPECT_EQ(best.paths, Paths{all}) << button(goal);
        EXPECT_EQ(best.mark, 98 * 99) << button(goal);
    }
    EXPECT_EQ(path_text({98, 99}), "98  ---> 99 ");
}

const char* const kMissing = "Vous devez d'abord donner les noeuds du chemin !!!";
// The 5 in the text is the vertex count of the graph used with these rows; changing one means
// changing the other.
const char* const kRange = "Vous devez entrer un nombre <= au nombre d'elements ( 5 ) !!!";

struct FieldsCase {
    const char* first;
    const char* second;
    const char* prompt;  // nullptr: accepted
};

// Both fields are checked for a missing vertex before either is checked for range, so "7" with "0"
// gives kMissing in both orders. The range applies to the rounded number: with five vertices "5.4"
// passes as 5 and "5.6" fails as 6. Likewise ".5" rounds to 0 and counts as missing, while ".6" is
// vertex 1.
const FieldsCase fields_cases[] = {
    {"", "2", kMissing},   {"2", "", kMissing},   {"", "", kMissing},    {"0", "2", kMissing},   {"-3", "2", kMissing},
    {"2", "-3", kMissing}, {".4", "2", kMissing}, {"2", ".5", kMissing}, {"abc", "2", kMissing}, {"7", "2", kRange},
    {"2", "7", kRange},    {"5.6", "1", kRange},  {"99", "99", kRange},  {"7", "0", kMissing},   {"0", "7", kMissing},
    {"5", "1", nullptr},   {"5.4", "1", nullptr}, {".6", "1", nullptr},  {"1", "1", nullptr},
};

class ValuePathFields : public ::testing::TestWithParam<std::tuple<FieldsCase, PathGoal>> {};

TEST_P(ValuePathFields, MustNameVerticesOfTheGraph) {
    const auto& [c, goal] = GetParam();
    const GraphStore g = valued_graph(5, {{1, 2, 4}});
    const LevelState table = level_table(g, {{1}, {2}});
    const PathOutcome out = value_path(g, table, c.first, c.second, goal);
    // Accepted rows stop here because only the absence of a message is under test; vertex 5, for
    // one, stands on no level of this table.
    if (!c.prompt) {
        EXPECT_FALSE(out.message.has_value());
        return;
    }
    EXPECT_EQ(out.message, (Message{c.prompt, "Attention...", Icon::Warning, Buttons::Ok}));
    EXPECT_EQ(out.Res_Chemins, (Results{"", "", ""}));
}

std::string value_path_fields_row_name(const ::testing::TestParamInfo<std::tuple<FieldsCase, PathGoal>>& row) {
    const FieldsCase& c = std::get<0>(row.param);
    // Both texts and the goal go into the name, since a single field's text recurs in several
    // rows.
    return typed_name(c.first) + "_then_" + typed_name(c.second) + '_' + goal_name(std::get<1>(row.param));
}

INSTANTIATE_TEST_SUITE_P(Rows, ValuePathFields,
                         ::testing::Combine(::testing::ValuesIn(fields_cases), ::testing::ValuesIn(kGoals)),
                         value_path_fields_row_name);

TEST(ValuePath, RangeCheckOnLeavingAField) {
    GraphStore g = valued_graph(5, {});
    const Message range{"Vous devez entrer un nombre <= au nombre d'elements ( 5 ) !!!", "Attention...", Icon::Warning,
                        Buttons::Ok};
    for (const char* text : {"7", "6", "99", "5.6", "1e9"}) EXPECT_EQ(range_check_on_leave(g, text), range) << text;
    // Leaving a field checks the upper bound alone. An empty, zero or negative entry passes here
    // and is refused only when the paths are asked for.
    for (const char* text : {"5", "0", "", "-3", "5.4", "abc"})
        EXPECT_FALSE(range_check_on_leave(g, text).has_value()) << text;
    // The limit and the number quoted in the message both follow the current vertex count.
    g.Nb_Sommets = 12;
    EXPECT_EQ(range_check_on_leave(g, "13")->prompt, "Vous devez entrer un nombre <= au nombre d'elements ( 12 ) !!!");
}

// ---- Property: the marking finds what a search of every path finds.

TEST(ValuePath, MatchesASearchOfEveryPathOnRandomAcyclicGraphs) {
    // With a fixed seed, a run at the same scale draws the same graphs on the same library, so a
    // failure can be repeated.
    std::mt19937 rng(20240607);
    std::string smallest_failure;
    // Above any size computed below: 11 vertices and their 55 forward arcs at most give 1155.
    int smallest_size = 1 << 30;
    int with_more_than_three[2] = {}, with_more_than_ten[2] = {};
    constexpr int kRounds = 6000;
    const int rounds = scaled(kRounds);

    for (int round = 0; round < rounds; ++round) {
        const int n = std::uniform_int_distribution<>(1, 11)(rng);
        // Arcs go forward in a shuffled order, so vertex numbers say nothing
        // of the levels.
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), rng);
        GraphStore g = random_acyclic_graph(rng, order, std::uniform_real_distribution<>(0.2, 0.9)(rng));
        // In a third of the graphs an arc's value is the rise of a potential
        // along the order, so that every path between two vertices ties and
        // many best paths compete; a few arcs are then nudged.
        const bool potential = std::uniform_int_distribution<>(0, 2)(rng) == 0;
        // Indexed by vertex number, entry 0 unused. Heights rise by at least 1 along the order, so
        // every forward arc gets a positive value, and a path's total reduces to the height of its
        // end minus that of its start.
        std::vector<int> height(n + 1, 0);
        for (int i = 1; i < n; ++i)
            height[order[i]] = height[order[i - 1]] + std::uniform_int_distribution<>(1, 3)(rng);
        int arcs = 0;
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= n; ++v) {
                if (!g.Mat_Adj[u][v]) continue;
                ++arcs;
                // Out of 20 draws, 14 give a small value, 4 a value up to 99, and 2 a value of 0
                // or less.
                const int kind = std::uniform_int_distribution<>(0, 19)(rng);
                // Otherwise mostly small values, so that best paths tie; some
                // up to 99; some 0 or negative, which are no arcs.
                int value = kind < 14   ? std::uniform_int_distribution<>(1, 3)(rng)
                            : kind < 18 ? std::uniform_int_distribution<>(1, 99)(rng)
                                        : std::uniform_int_distribution<>(-9, 0)(rng);
                // Draws of 18 and 19 keep their non-positive value even here, so these graphs too
                // have arcs that don't count. A draw of 0 adds 1 to the rise, which breaks some
                // ties.
                if (potential && kind < 18) value = height[v] - height[u] + (kind == 0);
                g.Mat_Val[u][v] = static_cast<Int16>(value);
            }
        int first = std::uniform_int_distribution<>(1, n)(rng);
        int second = std::uniform_int_distribution<>(1, n)(rng);
        if (potential) {  // far apart in the order, where paths are many
            // For n = 11 the start comes from the first four places of the order and the end from
            // the last four. For n = 1 both are the only vertex.
            first = order[std::uniform_int_distribution<>(0, n / 3)(rng)];
            second = order[std::uniform_int_distribution<>(n - 1 - n / 3, n - 1)(rng)];
        }

        const std::vector<int> rank = ranks(g);
        // Entry 0 of rank belongs to no vertex and is skipped. Ranks count from 0, so the number
        // of levels is the highest rank plus 1.
        Levels levels(*std::max_element(rank.begin() + 1, rank.end()) + 1);
        // Taking v upwards leaves each level in ascending order of vertices.
        for (int v = 1; v <= n; ++v) levels[rank[v]].push_back(v);
        const LevelState table = level_table(g, levels);

        for (PathGoal goal : kGoals) {
            const int k = goal == PathGoal::Greatest ? 0 : 1;
            Paths best = *best_valued_paths(g, first, second, goal);
            const int best_value = best.empty() ? 0 : path_value(g, best[0]);
            if (best.size() > 3) ++with_more_than_three[k];
            if (best.size() > 10) ++with_more_than_ten[k];
            // Cut only after the counts above, which need the full number of tied paths;
            // mark_paths keeps ten at most.
            if (best.size() > 10) best.resize(10);
            Results shown;
            for (std::size_t p = 0; p < best.size() && p < 3; ++p) shown[p] = path_text(best[p]);

            const BestPaths found = mark_paths(g, table, first, second, goal);
            const PathOutcome out = value_path(g, table, std::to_string(first), std::to_string(second), goal);
            // The mark is compared only when a path exists, since without one there is no total to
            // compare it with.
            const bool ok = found.paths == best && (best.empty() || found.mark == best_value) && !out.message &&
                            out.Res_Chemins == shown;
            // Vertices weigh 100 each and arcs never reach 100, so fewer vertices win first and
            // fewer arcs next: 4 vertices with 5 arcs (405) beat 5 vertices with none (500).
            if (!ok && n * 100 + arcs < smallest_size) {
                smallest_size = n * 100 + arcs;
                smallest_failure = describe(g) + ", from " + std::to_string(first) + " to " + std::to_string(second) +
                                   ", " + button(goal);
            }
        }
    }
    EXPECT_TRUE(smallest_failure.empty()) << "smallest failing graph: " << smallest_failure;
    // The random graphs do reach the limits of three shown and ten kept; a
    // run shrunk by GRAPHE_TEST_SCALE is too short to count on it.
    if (rounds == kRounds)
        for (int k = 0; k < 2; ++k) {
            // At the full 6000 rounds this asks for more than 150 cases with over three best paths
            // and more than 30 with over ten, for each goal; otherwise the limits would go nearly
            // untested without notice.
            EXPECT_GT(with_more_than_three[k], rounds / 40) << button(kGoals[k]);
            EXPECT_GT(with_more_than_ten[k], rounds / 200) << button(kGoals[k]);
        }
}

}  // namespace
}  // namespace graphe::testing
