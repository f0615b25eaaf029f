/*
 * Checks the search for the paths of greatest total value between two vertices, from the text
 * typed in two fields to the three result strings. Graphs are built from arc lists and paired with
 * a level table, then given to max_path for the printed result or to mark_paths for the vertex
 * lists and their value. The arcs must be entered before the table is made, since the table keeps
 * a snapshot of them and no longer counts once Mat_Adj differs. Hand-made graphs pin single rules,
 * and a seeded random run compares the marking with an exhaustive search of acyclic graphs.
 */
#include "analysis/max_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace graphe;

namespace {

struct Arc {
    int from, to, value;
};
using Levels = std::vector<std::vector<int>>;
using Results = std::array<std::string, 3>;

// Every arc is entered in Mat_Adj and carries its value in Mat_Val.
GraphStore graph(int n, const std::vector<Arc>& arcs) {
    GraphStore g;
    // The count is passed separately from the arcs because a vertex may have none. Vertices are
    // numbered from 1 and index the matrices directly.
    g.Nb_Sommets = static_cast<Int16>(n);
    for (const Arc& a : arcs) {
        // Set whatever the value, so a row can hold an arc that the adjacency knows and the path
        // search ignores: {1, 2, 0} gives 1 here and 0 in Mat_Val.
        g.Mat_Adj[a.from][a.to] = 1;
        g.Mat_Val[a.from][a.to] = static_cast<Int16>(a.value);
    }
    return g;
}

// A level table as the fourth tab leaves it, computed for the graph's arcs.
LevelState level_table(const GraphStore& g, const Levels& levels) {
    LevelState s;
    // Index of the last level, not their number: three levels give 2. The list needs at least one
    // level.
    s.Dernier_Niveau = static_cast<Int16>(levels.size() - 1);
    for (std::size_t L = 0; L < levels.size(); ++L) {
        // Column 0 holds the number of vertices on the level and the vertices follow from column
        // 1, so the level {2, 3} is stored as 2, 2, 3.
        s.Niveaux[L][0] = static_cast<Int16>(levels[L].size());
        for (std::size_t k = 0; k < levels[L].size(); ++k) s.Niveaux[L][k + 1] = static_cast<Int16>(levels[L][k]);
    }
    // Must see the graph with its arcs already entered. If Mat_Adj changes afterwards, max_path
    // treats this table as if there were none.
    s.arcs.take(g);
    return s;
}

// Both routes from 1 to 4 are worth 4 (3 + 1 and 1 + 3), so the graph gives a tie until a value is
// changed.
const std::vector<Arc> example = {{1, 2, 3}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}};
const Levels example_levels = {{1}, {2, 3}, {4}};

// The two vertices are kept as typed text because reading and rounding the fields is part of what
// is tested. Expected strings end with a space after the last vertex, and unused slots are empty.
struct PathCase {
    const char* name;
    int n;
    std::vector<Arc> arcs;
    Levels levels;
    const char* first;
    const char* second;
    Results expected;
};

// Expected paths follow from the sums. In "one best path", 1 -> 2 -> 4 is worth 3 + 1 = 4 and
// loses to 1 -> 3 -> 4 with 2 + 3 = 5. In "order of the paths", 1 -> 3 -> 5 and 1 -> 2 -> 4 -> 5
// are both worth 3 while 1 -> 2 -> 5 is worth 2; the winners are listed by last-but-one vertex, 3
// before 4. In the last row .6 is read as 1 and 3.5 as 4.
const PathCase path_cases[] = {
    {"two best paths, through 2 then through 3",
     4,
     example,
     example_levels,
     "1",
     "4",
     {"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}},
    {"one best path",
     4,
     {{1, 2, 3}, {1, 3, 2}, {2, 4, 1}, {3, 4, 3}},
     example_levels,
     "1",
     "4",
     {"1  ---> 3  ---> 4 ", "", ""}},
    {"from a later level", 4, example, example_levels, "2", "4", {"2  ---> 4 ", "", ""}},
    {"equal vertices", 4, example, example_levels, "4", "4", {"4 ", "", ""}},
    {"equal vertices, first level", 4, example, example_levels, "1", "1", {"1 ", "", ""}},
    {"same level, different vertices", 4, example, example_levels, "2", "3", {"", "", ""}},
    {"second vertex on an earlier level", 4, example, example_levels, "4", "1", {"", "", ""}},
    {"values 0 and below are no arcs",
     4,
     {{1, 2, 0}, {1, 3, 1}, {2, 4, 5}, {3, 4, -2}},
     example_levels,
     "1",
     "4",
     {"", "", ""}},
    {"a value 0 leaves the other path",
     4,
     {{1, 2, 0}, {1, 3, 1}, {2, 4, 5}, {3, 4, 3}},
     example_levels,
     "1",
     "4",
     {"1  ---> 3  ---> 4 ", "", ""}},
    {"graph without values", 4, {{1, 2, 0}, {1, 3, 0}, {2, 4, 0}, {3, 4, 0}}, example_levels, "1", "4", {"", "", ""}},
    // A vertex whose only arc in comes from an excluded vertex holds no path:
    // its offer to 4 (10) would beat 1 -> 4 and leave 4 without a path.
    {"a vertex without path makes no offer",
     4,
     {{1, 4, 1}, {2, 3, 5}, {3, 4, 5}},
     {{1, 2}, {3}, {4}},
     "1",
     "4",
     {"1  ---> 4 ", "", ""}},
    // The loop's offer (50) would win and repeat vertex 2.
    {"a loop never offers", 2, {{1, 2, 1}, {2, 2, 50}}, {{1}, {2}}, "1", "2", {"1  ---> 2 ", "", ""}},
    // Levels of a graph with a circuit, shown anyway: 2 shares the level of
    // the second vertex, so 1 -> 2 -> 3 is excluded.
    {"a vertex on the second vertex's level is excluded",
     3,
     {{1, 2, 1}, {1, 3, 1}, {2, 3, 5}, {3, 2, 1}},
     {{1}, {2, 3}},
     "1",
     "3",
     {"1  ---> 3 ", "", ""}},
    // 2 offers 2 first and loses; 3 and 4 both reach 3. The paths stand by
    // last-but-one vertex, not by their first steps.
    {"order of the paths",
     5,
     {{1, 2, 1}, {2, 4, 1}, {4, 5, 1}, {1, 3, 1}, {3, 5, 2}, {2, 5, 1}},
     {{1}, {2, 3}, {4}, {5}},
     "1",
     "5",
     {"1  ---> 3  ---> 5 ", "1  ---> 2  ---> 4  ---> 5 ", ""}},
    {"fields read by the leading number",
     4,
     example,
     example_levels,
     "1a",
     " 4",
     {"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}},
    {"fields rounded half to even",
     4,
     example,
     example_levels,
     ".6",
     "3.5",
     {"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}},
};

TEST(MaxPath, Cases) {
    for (const PathCase& c : path_cases) {
        // All rows run inside one test, so the name is needed to tell which one failed.
        SCOPED_TRACE(c.name);
        const GraphStore g = graph(c.n, c.arcs);
        const MaxPathOutcome out = max_path(g, level_table(g, c.levels), c.first, c.second);
        // Holds for the rows without a path too: finding none is an empty result, not a message.
        EXPECT_FALSE(out.message.has_value());
        EXPECT_EQ(out.Res_Chemins, c.expected);
    }
}

TEST(MaxPath, MarkIsTheBestValue) {
    const GraphStore g = graph(4, example);
    // Takes vertex numbers, below the reading of fields done for max_path, and returns whole paths
    // with both end vertices.
    const BestPaths best = mark_paths(g, level_table(g, example_levels), 1, 4);
    EXPECT_EQ(best.mark, 4);
    EXPECT_EQ(best.paths, (std::vector<std::vector<int>>{{1, 2, 4}, {1, 3, 4}}));
}

TEST(MaxPath, StaleOrMissingLevelTableCountsAsNone) {
    GraphStore g = graph(4, example);
    // Taken while the graph has its four arcs. The changes below touch only g, so the table's
    // snapshot stays as it was.
    const LevelState table = level_table(g, example_levels);

    // Values typed after the levels: the table still holds.
    g.Mat_Val[1][3] = 2;
    // With 1 -> 3 raised from 1 to 2, the route through 3 is worth 5 against 4, so the tie is gone
    // and the new value was used.
    EXPECT_EQ(max_path(g, table, "1", "4").Res_Chemins, (Results{"1  ---> 3  ---> 4 ", "", ""}));

    // No value is entered for this arc, so the adjacency alone makes the table stale.
    g.Mat_Adj[4][1] = 1;  // an arc added since the levels were computed
    EXPECT_EQ(max_path(g, table, "1", "4").Res_Chemins, (Results{"", "", ""}));
    // Equal vertices are answered without a usable table, as the path of that single vertex.
    EXPECT_EQ(max_path(g, table, "3", "3").Res_Chemins, (Results{"3 ", "", ""}));
    // Taking the arc out again makes the table valid without recomputing it: what counts is
    // whether the arcs match, not whether they were ever edited.
    g.Mat_Adj[4][1] = 0;
    EXPECT_EQ(max_path(g, table, "1", "4").Res_Chemins[0], "1  ---> 3  ---> 4 ");

    LevelState never_computed = table;
    // The levels themselves stay filled in; clearing just the snapshot is enough to make the table
    // count as none.
    never_computed.arcs = ArcsSnapshot{};
    EXPECT_EQ(max_path(g, never_computed, "1", "4").Res_Chemins, (Results{"", "", ""}));
    EXPECT_EQ(max_path(g, LevelState{}, "2", "2").Res_Chemins, (Results{"2 ", "", ""}));
}

// 1 -> {2, 3, 4, 5} -> {6, 7, 8, 9} -> 10 -> 11, every arc 1: sixteen paths
// of value 4 reach 10, which keeps the first ten and hands them to 11.
TEST(MaxPath, TenPathsKeptThreeShown) {
    std::vector<Arc> arcs;
    for (int a = 2; a <= 5; ++a) {
        arcs.push_back({1, a, 1});
        for (int b = 6; b <= 9; ++b) arcs.push_back({a, b, 1});
    }
    for (int b = 6; b <= 9; ++b) arcs.push_back({b, 10, 1});
    arcs.push_back({10, 11, 1});
    const GraphStore g = graph(11, arcs);
    const LevelState table = level_table(g, {{1}, {2, 3, 4, 5}, {6, 7, 8, 9}, {10}, {11}});

    // Every path crosses four arcs of value 1, hence the mark 4.
    const BestPaths best = mark_paths(g, table, 1, 11);
    EXPECT_EQ(best.mark, 4);
    std::vector<std::vector<int>> expected;
    // Vertex b is nearer the end of the path than a, so it is the outer loop: paths are grouped by
    // b first. The ten kept are four through 6, four through 7, then a = 2 and a = 3 through 8.
    for (int b = 6; b <= 9; ++b)
        for (int a = 2; a <= 5; ++a)
            if (expected.size() < 10) expected.push_back({1, a, b, 10, 11});
    EXPECT_EQ(best.paths, expected);

    // The three strings are the first three of the ten kept, all through 6 with a = 2, 3 and 4.
    EXPECT_EQ(max_path(g, table, "1", "11").Res_Chemins,
              (Results{"1  ---> 2  ---> 6  ---> 10  ---> 11 ", "1  ---> 3  ---> 6  ---> 10  ---> 11 ",
                       "1  ---> 4  ---> 6  ---> 10  ---> 11 "}));
}

// A chain of 99 vertices with one vertex per level gives a path as long as the graph allows, and
// 98 arcs of 99 give a mark of 9702. Both the stored path and the sum must come through whole.
TEST(MaxPath, PathThroughEveryVertexFitsItsRecord) {
    std::vector<Arc> arcs;
    Levels levels = {{1}};
    for (int v = 2; v <= 99; ++v) {
        arcs.push_back({v - 1, v, 99});
        levels.push_back({v});
    }
    const GraphStore g = graph(99, arcs);
    const BestPaths best = mark_paths(g, level_table(g, levels), 1, 99);
    std::vector<int> all(99);
    std::iota(all.begin(), all.end(), 1);
    ASSERT_EQ(best.paths.size(), 1u);
    EXPECT_EQ(best.paths[0], all);
    EXPECT_EQ(best.mark, 98 * 99);
    // Two-digit numbers take the same separators as single digits, without padding.
    EXPECT_EQ(path_text({98, 99}), "98  ---> 99 ");
}

struct FieldCase {
    const char* first;
    const char* second;
    const char* prompt;  // nullptr: accepted
};

// Both fields must round to a number from 1 to Nb_Sommets. A number that rounds to 0 or below, or
// text without a number, counts as missing, and this is tested before the upper bound: "7" with
// "0" gives the missing prompt, not the range one. Rounding comes first, so .5 becomes 0 and is
// refused, 5.4 becomes 5 and passes, and 5.6 becomes 6 and is out of range.
TEST(MaxPath, FieldsMustNameVerticesOfTheGraph) {
    const char* missing = "Vous devez d'abord donner les noeuds du chemin !!!";
    const char* range = "Vous devez entrer un nombre <= au nombre d'elements ( 5 ) !!!";
    const FieldCase cases[] = {
        {"", "2", missing},   {"2", "", missing},    {"", "", missing},    {"0", "2", missing},   {"-3", "2", missing},
        {"2", "-3", missing}, {".4", "2", missing},  {"2", ".5", missing}, {"abc", "2", missing}, {"7", "2", range},
        {"2", "7", range},    {"5.6", "1", range},   {"99", "99", range},  {"7", "0", missing},   {"0", "7", missing},
        {"5", "1", nullptr},  {"5.4", "1", nullptr}, {".6", "1", nullptr}, {"1", "1", nullptr},
    };
    GraphStore g = graph(5, {{1, 2, 4}});
    // Vertices 3 to 5 stand on no level, yet "5" is an accepted field: the check goes by
    // Nb_Sommets, not by the table.
    const LevelState table = level_table(g, {{1}, {2}});
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        const MaxPathOutcome out = max_path(g, table, c.first, c.second);
        // min_path has to apply the same checks and give the same message, so each row is run
        // through both.
        const MaybeMessage min = min_path(g, c.first, c.second);
        // For accepted fields only the absence of a message is checked here, not the path.
        if (!c.prompt) {
            EXPECT_FALSE(out.message.has_value());
            EXPECT_FALSE(min.has_value());
            continue;
        }
        const Message expected{c.prompt, "Attention...", Icon::Warning, Buttons::Ok};
        EXPECT_EQ(out.message, expected);
        EXPECT_EQ(out.Res_Chemins, (Results{"", "", ""}));
        EXPECT_EQ(min, expected);
    }
}

TEST(MaxPath, RangeCheckOnLeavingAField) {
    GraphStore g = graph(5, {});
    const Message range{"Vous devez entrer un nombre <= au nombre d'elements ( 5 ) !!!", "Attention...", Icon::Warning,
                        Buttons::Ok};
    for (const char* text : {"7", "6", "99", "5.6", "1e9"}) EXPECT_EQ(range_check_on_leave(g, text), range) << text;
    // Leaving a field tests the upper bound alone. Zero, negative, empty and unreadable text pass
    // here and are refused later, when the path is asked for.
    for (const char* text : {"5", "0", "", "-3", "5.4", "abc"})
        EXPECT_FALSE(range_check_on_leave(g, text).has_value()) << text;
    // The prompt must quote the current count, not one fixed when the text was written.
    g.Nb_Sommets = 12;
    EXPECT_EQ(range_check_on_leave(g, "13")->prompt, "Vous devez entrer un nombre <= au nombre d'elements ( 12 ) !!!");
}

// ---- Property: the marking finds what a search of every path finds.

// Usual ranks: 0 without predecessor, else one above the highest predecessor.
LevelState plain_levels(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    std::vector<int> rank(n + 1, 0);
    // Sweeps over all arcs until no rank rises. This ends because the graphs passed in are
    // acyclic; a circuit would push its ranks up without end.
    for (bool changed = true; changed;) {
        changed = false;
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= n; ++v)
                if (g.Mat_Adj[u][v] && rank[v] < rank[u] + 1) {
                    rank[v] = rank[u] + 1;
                    changed = true;
                }
    }
    // Slot 0 of rank is unused and skipped, so the graph needs at least one vertex. A highest rank
    // of 2 gives three levels.
    Levels levels(*std::max_element(rank.begin() + 1, rank.end()) + 1);
    for (int v = 1; v <= n; ++v) levels[rank[v]].push_back(v);
    return level_table(g, levels);
}

// Depth-first search that appends to found each path from the vertices already in path to target.
// The caller puts the start vertex in path, which is restored on return. It stops at target, which
// loses nothing in an acyclic graph, and it relies on there being no circuit of positive values to
// end at all.
void every_path(const GraphStore& g, std::vector<int>& path, int target, std::vector<std::vector<int>>& found) {
    const int u = path.back();
    if (u == target) {
        found.push_back(path);
        return;
    }
    for (int v = 1; v <= g.Nb_Sommets; ++v)
        if (g.Mat_Val[u][v] > 0) {
            path.push_back(v);
            every_path(g, path, target, found);
            path.pop_back();
        }
}

// Sums the arcs between neighbours, so a path of one vertex is worth 0.
int value_of(const GraphStore& g, const std::vector<int>& path) {
    int sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) sum += g.Mat_Val[path[i - 1]][path[i]];
    return sum;
}

std::string describe(const GraphStore& g, int first, int second) {
    std::ostringstream os;
    os << "N = " << g.Nb_Sommets << ", from " << first << " to " << second << ", arcs:";
    for (int u = 1; u <= g.Nb_Sommets; ++u)
        for (int v = 1; v <= g.Nb_Sommets; ++v)
            if (g.Mat_Adj[u][v]) os << ' ' << u << "->" << v << " (" << g.Mat_Val[u][v] << ')';
    return os.str();
}

TEST(MaxPath, MatchesASearchOfEveryPathOnRandomAcyclicGraphs) {
    // The fixed seed repeats the same graphs on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(20240607);
    std::string smallest_failure;
    int smallest_size = 1 << 30;
    int with_more_than_three = 0, with_more_than_ten = 0;

    for (int round = 0; round < 6000; ++round) {
        const int n = std::uniform_int_distribution<>(1, 11)(rng);
        // Arcs go forward in a shuffled order, so vertex numbers say nothing
        // of the levels.
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), rng);
        const double density = std::uniform_real_distribution<>(0.2, 0.9)(rng);
        // In a third of the graphs an arc's value is the rise of a potential
        // along the order, so that every path between two vertices ties and
        // many best paths compete; a few arcs are then nudged.
        const bool potential = std::uniform_int_distribution<>(0, 2)(rng) == 0;
        std::vector<int> height(n, 0);
        // Heights rise by at least 1, so the values derived from them are positive. With heights
        // 0, 2, 3 the direct arc is worth 3 and the detour 2 + 1 = 3, a tie.
        for (int i = 1; i < n; ++i) height[i] = height[i - 1] + std::uniform_int_distribution<>(1, 3)(rng);
        GraphStore g;
        g.Nb_Sommets = static_cast<Int16>(n);
        int arcs = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (std::bernoulli_distribution(density)(rng)) {
                    // Of the twenty kinds, 0 to 13 give small values, 14 to 17 values up to 99,
                    // and 18 and 19 zero or negative ones.
                    const int kind = std::uniform_int_distribution<>(0, 19)(rng);
                    // Otherwise mostly small values, so that best paths tie;
                    // some up to 99; some 0 or negative, which are no arcs.
                    int value = kind < 14   ? std::uniform_int_distribution<>(1, 3)(rng)
                                : kind < 18 ? std::uniform_int_distribution<>(1, 99)(rng)
                                            : std::uniform_int_distribution<>(-9, 0)(rng);
                    // Kind 0 adds 1 and breaks the tie for paths using that arc. Kinds 18 and 19
                    // keep their value, so these graphs also contain arcs that the search must
                    // ignore.
                    if (potential && kind < 18) value = height[j] - height[i] + (kind == 0);
                    g.Mat_Adj[order[i]][order[j]] = 1;
                    g.Mat_Val[order[i]][order[j]] = static_cast<Int16>(value);
                    ++arcs;
                }
        // Drawn without regard to the order, so equal vertices and pairs without a path occur as
        // well.
        int first = std::uniform_int_distribution<>(1, n)(rng);
        int second = std::uniform_int_distribution<>(1, n)(rng);
        if (potential) {  // far apart in the order, where paths are many
            // For n = 11 the first vertex comes from positions 0 to 3 and the second from 7 to 10.
            // For n = 1 both are the same vertex.
            first = order[std::uniform_int_distribution<>(0, n / 3)(rng)];
            second = order[std::uniform_int_distribution<>(n - 1 - n / 3, n - 1)(rng)];
        }

        std::vector<std::vector<int>> all;
        std::vector<int> start{first};
        every_path(g, start, second, all);
        // Stays 0 when there is no path, and also for equal vertices, whose single path has no
        // arc.
        int best_value = 0;
        for (const auto& p : all) best_value = std::max(best_value, value_of(g, p));
        std::vector<std::vector<int>> best;
        for (const auto& p : all)
            if (value_of(g, p) == best_value) best.push_back(p);
        // A vertex gathers paths by their last-but-one vertex in increasing
        // order, each group in the order the predecessor holds them: the
        // paths compared from their end backwards.
        std::sort(best.begin(), best.end(), [](const auto& a, const auto& b) {
            // Reading from the end puts 1, 3, 5 before 1, 2, 4, 5, since both end in 5 and 3 is
            // below 4.
            return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
        });
        if (best.size() > 3) ++with_more_than_three;
        if (best.size() > 10) ++with_more_than_ten;
        // Cut only after sorting, so that the ten left are the first ten in the expected order,
        // and after counting, so that the totals see the full number.
        if (best.size() > 10) best.resize(10);
        Results shown;
        for (std::size_t p = 0; p < best.size() && p < 3; ++p) shown[p] = path_text(best[p]);

        const LevelState table = plain_levels(g);
        const BestPaths found = mark_paths(g, table, first, second);
        const MaxPathOutcome out = max_path(g, table, std::to_string(first), std::to_string(second));
        // The mark is compared only when a path exists; without one, just the empty list and the
        // empty strings are required.
        const bool ok = found.paths == best && (best.empty() || found.mark == best_value) && !out.message &&
                        out.Res_Chemins == shown;
        // At most 55 arcs fit in 11 vertices, so n * 100 + arcs ranks by vertices first and by
        // arcs second. Only the smallest failing graph is reported, which is the easiest to trace
        // by hand.
        if (!ok && n * 100 + arcs < smallest_size) {
            smallest_size = n * 100 + arcs;
            smallest_failure = describe(g, first, second);
        }
    }
    EXPECT_TRUE(smallest_failure.empty()) << "smallest failing graph: " << smallest_failure;
    // The random graphs do reach the limits of three shown and ten kept.
    EXPECT_GT(with_more_than_three, 150);
    EXPECT_GT(with_more_than_ten, 30);
}

}  // namespace
