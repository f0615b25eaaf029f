/*
 * Checks explain_value_path against hand-written tables, its exact French text and a brute-force
 * search on random graphs. A run goes one way: a GraphStore is built, compute_levels fills a
 * LevelState from it, and both go to the explanation with the two vertices as text and a goal. The
 * level table has to describe the arcs of the graph passed with it, except where a missing or
 * outdated table is what the case tests. The random test also compares the shown paths with those
 * of mark_paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/explanations/value_path_explanation.h"
#include "analysis/levels.h"
#include "analysis/value_path.h"
#include "tests/support/definitions.h"
#include "tests/support/explanation_rows.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// The labelling table in short: "1 start; 2 L1 3 by 1; 3 L1 out; 4 L2 none".
std::string rows_text(const ValuePathExplanation& e) {
    std::string s;
    for (const LabelRow& r : e.rows) {
        if (!s.empty()) s += "; ";
        s += std::to_string(r.vertex);
        // The start row ends here, so its level and its mark are not part of the text the cases
        // compare.
        if (r.start) {
            s += " start";
            continue;
        }
        s += " L" + std::to_string(r.level);
        // Excluded is tested before reached: a row left out prints "out" whatever its reached flag
        // says.
        if (r.excluded) {
            s += " out";
        } else if (!r.reached) {
            s += " none";
        } else {
            s += ' ' + std::to_string(r.mark) + " by";
            for (std::size_t k = 0; k < r.predecessors.size(); ++k)
                s += (k ? "," : " ") + std::to_string(r.predecessors[k]);
        }
    }
    return s;
}

struct ValuePathCase {
    const char* name;
    int n;
    std::vector<ValuedArc> arcs;
    // When false, the test passes a default LevelState, as if no levels had been computed.
    bool levels;  // computed for these arcs
    const char* first;
    const char* second;
    PathGoal goal;
    const char* rows;
    // In the order shown, with values[k] the value of paths[k]; both are empty when reason is not
    // None.
    std::vector<std::vector<int>> paths;
    std::vector<int> values;
    NoPathReason reason;
};

// GoogleTest finds this through the namespace of the type and prints the name of a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ValuePathCase& c, std::ostream* os) { *os << c.name; }

class ValuePathExplained : public ::testing::TestWithParam<ValuePathCase> {};

TEST_P(ValuePathExplained, TableAndPaths) {
    const ValuePathCase& c = GetParam();
    const GraphStore g = valued_graph(c.n, c.arcs);
    LevelState levels;
    if (c.levels) compute_levels(levels, g);
    const ValuePathExplanation e = explain_value_path(g, levels, c.first, c.second, c.goal);
    EXPECT_EQ(rows_text(e), c.rows);
    EXPECT_EQ(e.paths, c.paths);
    EXPECT_EQ(e.values, c.values);
    EXPECT_EQ(e.reason, c.reason);
}

constexpr PathGoal kMax = PathGoal::Greatest;
constexpr PathGoal kMin = PathGoal::Smallest;
// An arc is {from, to, value}. Both ways from 1 to 4 are worth 4: 3 + 1 through 2, 1 + 3 through
// 3. These vectors must stay above value_path_cases, which copies them, because objects of one
// source file are initialised in order of definition.
const std::vector<ValuedArc> example = {{1, 2, 3}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}};
// Raising 1 to 3 from 1 to 2 breaks the tie: 2 + 3 = 5 through 3 against 3 + 1 = 4 through 2, so
// the two goals choose different paths.
const std::vector<ValuedArc> example_1_3_valued_2 = {{1, 2, 3}, {1, 3, 2}, {2, 4, 1}, {3, 4, 3}};
// Level 0 holds 1 and 2; 3 is reached only from 2, which is left out.
const std::vector<ValuedArc> from_an_excluded_vertex = {{2, 3, 5}, {1, 5, 1}, {3, 4, 9}, {5, 4, 1}};

// Rows are expected with the start first, then by level, then by vertex number. In the case with
// an excluded vertex, the arc 3 to 4 of value 9 adds nothing because 3 has no mark, and 4 gets 1 +
// 1 = 2 through 5. Arcs of value 0 still count for the levels (3 is at L2) but carry no mark.
// Equal vertices give a path of one vertex and value 0, even without a level table.
const ValuePathCase value_path_cases[] = {
    {"two paths of value 4",
     4,
     example,
     true,
     "1",
     "4",
     kMax,
     "1 start; 2 L1 3 by 1; 3 L1 1 by 1; 4 L2 4 by 2,3",
     {{1, 2, 4}, {1, 3, 4}},
     {4, 4},
     NoPathReason::None},
    {"1 to 3 valued 2, greatest",
     4,
     example_1_3_valued_2,
     true,
     "1",
     "4",
     kMax,
     "1 start; 2 L1 3 by 1; 3 L1 2 by 1; 4 L2 5 by 3",
     {{1, 3, 4}},
     {5},
     NoPathReason::None},
    {"1 to 3 valued 2, smallest",
     4,
     example_1_3_valued_2,
     true,
     "1",
     "4",
     kMin,
     "1 start; 2 L1 3 by 1; 3 L1 2 by 1; 4 L2 4 by 2",
     {{1, 2, 4}},
     {4},
     NoPathReason::None},
    {"equal vertices", 4, example, true, "4", "4", kMax, "4 start", {{4}}, {0}, NoPathReason::None},
    {"same level", 4, example, true, "2", "3", kMax, "2 start; 3 L1 out", {}, {}, NoPathReason::SameLevel},
    {"second vertex on an earlier level",
     4,
     example,
     true,
     "4",
     "1",
     kMax,
     "4 start",
     {},
     {},
     NoPathReason::EndBeforeStart},
    {"no level table", 4, example, false, "1", "4", kMax, "1 start", {}, {}, NoPathReason::NoLevelTable},
    {"no level table, equal vertices", 4, example, false, "2", "2", kMin, "2 start", {{2}}, {0}, NoPathReason::None},
    {"values 0 are no arcs",
     3,
     {{1, 2, 0}, {2, 3, 0}},
     true,
     "1",
     "3",
     kMax,
     "1 start; 2 L1 none; 3 L2 none",
     {},
     {},
     NoPathReason::NotReached},
    {"a vertex reached only from an excluded one",
     5,
     from_an_excluded_vertex,
     true,
     "1",
     "4",
     kMax,
     "1 start; 2 L0 out; 3 L1 none; 5 L1 1 by 1; 4 L2 2 by 5",
     {{1, 5, 4}},
     {2},
     NoPathReason::None},
    {"refused field", 4, example, true, "0", "4", kMax, "", {}, {}, NoPathReason::Refused},
};

INSTANTIATE_TEST_SUITE_P(Rows, ValuePathExplained, ::testing::ValuesIn(value_path_cases), case_name<ValuePathCase>);

TEST(ValuePathExplanation, TellsTheMarksAndTheValueOfEachPath) {
    const GraphStore g = valued_graph(4, example);
    LevelState levels;
    compute_levels(levels, g);
    EXPECT_EQ(explain_value_path(g, levels, "1", "4", kMax).text.text(),
              "Chemin de plus grande valeur de 1 à 4\n\n"
              "La méthode des marques parcourt les niveaux, de celui du sommet 1 à celui du sommet 4. La marque d'un "
              "sommet est la plus grande valeur d'un chemin depuis 1 : celle d'un prédécesseur déjà marqué plus la "
              "valeur de l'arc qui en vient. Seuls comptent les arcs de valeur positive ; les autres sommets du niveau "
              "du premier et du second sommet, et les niveaux hors de cet intervalle, sont écartés.\n\n"
              "Le tableau des marques\n\n"
              "Niveau 0, sommet 1 : départ, marque 0.\n\n"
              "Niveau 1, sommet 2 : marque 3, par 1 (0 + 3).\n\n"
              "Niveau 1, sommet 3 : marque 1, par 1 (0 + 1).\n\n"
              "Niveau 2, sommet 4 : marque 4, par 2 (3 + 1) et 3 (1 + 3).\n\n"
              "Résultat\n\n"
              "1 → 2 → 4 : valeur 3 + 1 = 4.\n\n"
              "1 → 3 → 4 : valeur 1 + 3 = 4.");

    // One empty field is enough for a refusal, although "4" is a vertex. The heading then names no
    // vertices.
    const ValuePathExplanation refused = explain_value_path(g, levels, "", "4", kMin);
    EXPECT_EQ(
        refused.text.text(),
        "Chemin de plus petite valeur\n\n"
        "Le bouton refuse les deux champs : « Vous devez d'abord donner les noeuds du chemin !!! » Il faut donner "
        "dans chacun un sommet du graphe, de 1 à 4.");

    // The change is made on a copy: levels still describes g, so it is outdated for the copy but
    // remains right for the check on g that follows.
    GraphStore changed = g;
    changed.Mat_Adj[1][2] = 0;
    const ValuePathExplanation stale = explain_value_path(changed, levels, "1", "4", kMax);
    EXPECT_EQ(stale.reason, NoPathReason::StaleLevelTable);
    EXPECT_EQ(stale.text.paragraphs.back(),
              "Aucun chemin : les niveaux ont été calculés pour d'autres arcs que ceux du graphe actuel. « Afficher "
              "les niveaux » les calcule à nouveau.");
    EXPECT_EQ(explain_value_path(g, levels, "4", "1", kMax).text.paragraphs.back(),
              "Aucun chemin : le sommet 1 (niveau 0) est à un niveau plus bas que le sommet 4 (niveau 2) ; la "
              "méthode ne parcourt les niveaux que vers le haut.");
}

// 16 paths of value 4 from 1 to 11: ten are kept, three shown.
TEST(ValuePathExplanation, SaysHowManyPathsAreKept) {
    const GraphStore g = valued_graph(11, sixteen_tied_paths());
    LevelState levels;
    compute_levels(levels, g);
    const ValuePathExplanation e = explain_value_path(g, levels, "1", "11", kMin);
    // kept counts the paths held at the end vertex, while paths and values hold just those shown.
    EXPECT_EQ(e.kept, 10);
    EXPECT_EQ(e.paths.size(), 3u);
    EXPECT_EQ(e.values, (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(e.text.paragraphs.back(),
              "Le sommet 11 garde 10 chemins de même valeur (il n'en garde pas plus) ; les trois premiers sont "
              "affichés.");
}

// On random graphs without circuit, both ways: each vertex of the table is
// reached exactly when a path of positive arcs leads to it, its mark is the
// best value of those paths, its predecessors are those through which a best
// path comes, and the paths shown are the button's, with their values.
TEST(ValuePathExplanation, TableMatchesASearchOfEveryPathOnRandomAcyclicGraphs) {
    // The fixed seed repeats the same engine output on each run. The distributions are left to the
    // standard library, so another library may draw other graphs.
    std::mt19937 rng(20261229);
    // Failures are noted rather than asserted at once, so that the run goes to its end and reports
    // the smallest failing graph.
    std::string smallest;
    int smallest_size = 1 << 30;
    int reached_rows = 0, tied_rows = 0;
    for (int round = 0, rounds = scaled(2000); round < rounds; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 9)(rng);
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), rng);
        GraphStore g = random_acyclic_graph(rng, order, std::uniform_real_distribution<double>(0.2, 0.8)(rng));
        int arcs = 0;
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= n; ++v)
                if (g.Mat_Adj[u][v]) {
                    ++arcs;
                    // Small values, so that best paths tie; a few of 0 or below.
                    g.Mat_Val[u][v] = static_cast<Int16>(std::uniform_int_distribution<int>(-1, 3)(rng));
                }
        LevelState levels;
        compute_levels(levels, g);
        const int first = std::uniform_int_distribution<int>(1, n)(rng);
        const int second = std::uniform_int_distribution<int>(1, n)(rng);
        for (PathGoal goal : {kMax, kMin}) {
            const bool greatest = goal == kMax;
            const ValuePathExplanation e =
                explain_value_path(g, levels, std::to_string(first), std::to_string(second), goal);
            // best[first] stays 0, the value a path begins with, and has_path[first] stays false,
            // since the start row is skipped; the search for predecessors therefore accepts first
            // by name.
            std::vector<int> best(n + 1, 0);
            std::vector<bool> has_path(n + 1, false);
            bool ok = e.reason != NoPathReason::Refused && !e.rows.empty() && e.rows.front().vertex == first;
            for (const LabelRow& r : e.rows) {
                if (r.start || r.excluded) continue;
                std::vector<std::vector<int>> all;
                std::vector<int> start{first};
                every_valued_path(g, start, r.vertex, all);
                for (std::size_t p = 0; p < all.size(); ++p) {
                    const int value = path_value(g, all[p]);
                    // The first path sets the value outright. Under Smallest, a comparison with
                    // the initial 0 would leave 0 in place; for paths worth 5 and 4, p == 0 takes
                    // 5 and then 4 replaces it.
                    if (p == 0 || (greatest ? value > best[r.vertex] : value < best[r.vertex])) best[r.vertex] = value;
                }
                // Later rows read this for their predecessors, so the table must list a
                // predecessor before the vertices it leads to.
                has_path[r.vertex] = !all.empty();
                ok &= r.reached == has_path[r.vertex];
                if (!r.reached) continue;
                ++reached_rows;
                tied_rows += r.predecessors.size() > 1;
                ok &= r.mark == best[r.vertex];
                // Built in increasing order, which the table must follow too. u belongs here when
                // its best value plus the arc gives the best value of the row: with 3 + 1 through
                // 2 and 1 + 3 through 3, the list for vertex 4 is {2, 3}. Excluded vertices keep
                // has_path false and are passed over.
                std::vector<int> through;
                for (int u = 1; u <= n; ++u)
                    if (g.Mat_Val[u][r.vertex] > 0 && (u == first || has_path[u]) &&
                        best[u] + g.Mat_Val[u][r.vertex] == best[r.vertex])
                        through.push_back(u);
                ok &= r.predecessors == through;
            }
            const BestPaths marked = mark_paths(g, levels, first, second, goal);
            // Ten kept paths give three, two give two: the minimum keeps the end iterator inside
            // marked.paths. Its type is spelled out because 3 and size() differ in type.
            std::vector<std::vector<int>> shown(
                marked.paths.begin(), marked.paths.begin() + std::min<std::ptrdiff_t>(3, marked.paths.size()));
            ok &= e.paths == shown && e.values.size() == shown.size() &&
                  (e.paths.empty() == (e.reason != NoPathReason::None));
            for (std::size_t p = 0; p < e.values.size(); ++p)
                ok &= e.values[p] == path_value(g, e.paths[p]) && e.values[p] == marked.mark;
            // Orders by vertices first, then by arcs, since 9 vertices have fewer than 100 arcs: 3
            // vertices and 3 arcs give 303, 4 vertices and 3 arcs 403.
            if (!ok && n * 100 + arcs < smallest_size) {
                smallest_size = n * 100 + arcs;
                smallest = describe(g) + ", from " + std::to_string(first) + " to " + std::to_string(second) +
                           (greatest ? ", greatest" : ", smallest");
            }
        }
    }
    EXPECT_EQ(smallest, "");
    // Without these two counts, graphs with no reached vertex or no tie would let the loop pass
    // with nothing compared.
    EXPECT_GT(reached_rows, 0);
    EXPECT_GT(tied_rows, 0);
}

}  // namespace
}  // namespace graphe::testing
