/*
 * Checks the explanations of the four graph properties and of the four path tests against answers
 * found in other ways. A hand-worked table for each gives the exact witness or reason expected,
 * which fixes the order in which the explanation looks. The random tests then verify each witness
 * or reason directly on the adjacency matrix, and compare the answers with Proprietes_Graphe and
 * test_path, the functions that give the "Ouiii" and "Noooo" texts. A failing round is not
 * reported at once: the smallest failing graph is kept and shown at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/explanations/path_test_explanation.h"
#include "analysis/explanations/properties_explanation.h"
#include "analysis/path_test.h"
#include "analysis/properties.h"
#include "tests/support/definitions.h"
#include "tests/support/explanation_rows.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// ---- Properties: each "Noooo" with its witness, the first in scan order.

struct PropertiesCase {
    const char* name;
    int n;
    Arcs arcs;
    // For the four optional pairs an empty value means that no witness exists.
    std::optional<Arc> without_reverse;
    std::optional<Arc> not_antisymmetric;
    // Compared only when there is a pair that is not antisymmetric; otherwise its value in the row
    // has no effect.
    bool both_ways;
    std::optional<Arc> unreachable;
    // Each component lists its vertices in ascending order, and the components follow the order of
    // their smallest vertex, as in {1, 3}, {2, 4}, {5}.
    std::vector<std::vector<int>> components;
    std::optional<Arc> without_arc;
};

void PrintTo(const PropertiesCase& c, std::ostream* os) { *os << c.name; }

class PropertiesWitness : public ::testing::TestWithParam<PropertiesCase> {};

TEST_P(PropertiesWitness, IsTheFirstInScanOrder) {
    const PropertiesCase& c = GetParam();
    const PropertiesExplanation e = explain_properties(graph_of(c.n, c.arcs));
    EXPECT_EQ(e.arc_without_reverse, c.without_reverse);
    EXPECT_EQ(e.pair_not_antisymmetric, c.not_antisymmetric);
    // The flag tells whether the pair has both arcs or neither, so it has no meaning without a
    // pair.
    if (c.not_antisymmetric) {
        EXPECT_EQ(e.joined_both_ways, c.both_ways);
    }
    EXPECT_EQ(e.unreachable, c.unreachable);
    EXPECT_EQ(e.components, c.components);
    EXPECT_EQ(e.pair_without_arc, c.without_arc);
}

// Antisymmetric here asks for exactly one arc between two distinct vertices, so a missing arc is a
// witness too: in the circuit of four, 1-2 has one arc and passes, while 1-3 has none and is
// reported. In the row with the sink, 1 → 3 has its reverse, so the first arc without one is 1 →
// 5.
const PropertiesCase properties_cases[] = {
    {"no vertex", 0, {}, {}, {}, false, {}, {}, {}},
    {"one vertex with a loop", 1, {{1, 1}}, {}, {}, false, {}, {{1}}, {}},
    {"one arc", 2, {{1, 2}}, Arc{1, 2}, {}, false, Arc{2, 1}, {{1}, {2}}, {}},
    {"no arc", 2, {}, {}, Arc{1, 2}, false, Arc{1, 2}, {{1}, {2}}, Arc{1, 2}},
    {"both ways", 2, {{1, 2}, {2, 1}}, {}, Arc{1, 2}, true, {}, {{1, 2}}, {}},
    // Scanned row by row, 2 -> 1 comes before 3 -> 1's missing reverse.
    {"first arc without reverse in scan order",
     3,
     {{3, 1}, {2, 1}},
     Arc{2, 1},
     Arc{2, 3},
     false,
     Arc{1, 2},
     {{1}, {2}, {3}},
     Arc{2, 3}},
    {"circuit of four",
     4,
     {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
     Arc{1, 2},
     Arc{1, 3},
     false,
     {},
     {{1, 2, 3, 4}},
     Arc{1, 3}},
    {"last vertex unreachable",
     3,
     {{1, 2}, {2, 1}, {3, 1}, {3, 2}},
     Arc{3, 1},
     Arc{1, 2},
     true,
     Arc{1, 3},
     {{1, 2}, {3}},
     {}},
    {"two components and a sink",
     5,
     {{1, 3}, {3, 1}, {2, 4}, {4, 2}, {1, 5}, {4, 5}},
     Arc{1, 5},
     Arc{1, 2},
     false,
     Arc{1, 2},
     {{1, 3}, {2, 4}, {5}},
     Arc{1, 2}},
    {"a loop never witnesses", 2, {{1, 1}, {1, 2}, {2, 1}}, {}, Arc{1, 2}, true, {}, {{1, 2}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PropertiesWitness, ::testing::ValuesIn(properties_cases), case_name<PropertiesCase>);

TEST(PropertiesExplanation, SaysEachAnswerAndWhy) {
    // This graph fails three properties and satisfies the last, so the text shows both forms of
    // answer.
    const PropertiesExplanation e = explain_properties(graph_of(3, {{1, 2}, {2, 1}, {3, 1}, {3, 2}}));
    EXPECT_EQ(
        e.text.text(),
        "Propriétés du graphe\n\n"
        "a- Symétrique : Noooo\n\n"
        "L'arc 3 → 1 existe, mais pas l'arc 1 → 3. Un graphe symétrique a, pour chaque arc i → j, l'arc j → i.\n\n"
        "b- Antisymétrique : Noooo\n\n"
        "Les arcs 1 → 2 et 2 → 1 existent tous les deux : les sommets 1 et 2 sont reliés dans les deux sens.\n\n"
        "Ici, un graphe est antisymétrique quand deux sommets distincts sont toujours reliés par exactement un "
        "arc, dans un seul sens ; les boucles ne comptent pas.\n\n"
        "c- Fortement connexe : Noooo\n\n"
        "Aucun chemin ne mène du sommet 1 au sommet 3. Depuis 1, on atteint seulement le sommet 2.\n\n"
        "Les composantes fortement connexes (les sommets qui s'atteignent l'un l'autre) : {1, 2} et {3}.\n\n"
        "d- Complet : Ouiii\n\n"
        "Deux sommets distincts sont toujours reliés par au moins un arc, dans un sens ou dans l'autre.");
    const PropertiesExplanation none = explain_properties(graph_of(3, {}));
    // Indices count the heading as 0. Each answer is followed by its reason, and a failed
    // antisymmetry also by its definition, which puts the reason for connectivity at 7 and the one
    // for completeness at 10. A paragraph added earlier shifts both.
    EXPECT_EQ(none.text.paragraphs[7],
              "Aucun chemin ne mène du sommet 1 au sommet 2. Le sommet 1 n'atteint aucun "
              "autre sommet.");
    EXPECT_EQ(none.text.paragraphs[10],
              "Aucun arc ne relie les sommets 1 et 2, ni 1 → 2 ni 2 → 1. Ici, un graphe est complet quand deux "
              "sommets distincts sont toujours reliés par au moins un arc, dans un sens ou dans l'autre ; les boucles "
              "ne comptent pas.");
}

// Every witness holds on random graphs, and the answers are the window's.
TEST(PropertiesExplanation, WitnessesHoldOnRandomGraphs) {
    std::mt19937 rng(20261225);
    // Declared outside the loop and handed to every call, so the answers must not depend on what
    // the round before left in it.
    PropertiesWork w;
    std::string smallest;
    int smallest_n = 1000;
    // The comparison is strict, so among graphs of the same size the first one is kept, along with
    // the first check that failed on it.
    const auto fail = [&](const GraphStore& g, const char* what) {
        if (g.Nb_Sommets < smallest_n) smallest_n = g.Nb_Sommets, smallest = describe(g) + "; " + what;
    };
    for (int round = 0, rounds = scaled(3000); round < rounds; ++round) {
        // Starts at 0 so that the graph without vertices is drawn as well.
        const int n = std::uniform_int_distribution<int>(0, 9)(rng);
        const GraphStore g = random_graph(rng, n, std::uniform_real_distribution<double>(0.05, 0.7)(rng));
        const PropertiesExplanation e = explain_properties(g);
        const PropertyAnswers shown = Proprietes_Graphe(g, w);
        const auto reach = transitive_closure(g);
        const auto arc = [&](int i, int j) { return g.Mat_Adj[i][j] == 1; };
        // The four answers come in the order symmetric, antisymmetric, strongly connected,
        // complete.
        if (shown[0] != (e.symmetric ? "Ouiii" : "Noooo") || shown[1] != (e.antisymmetric ? "Ouiii" : "Noooo") ||
            shown[2] != (e.strongly_connected ? "Ouiii" : "Noooo") || shown[3] != (e.complete ? "Ouiii" : "Noooo"))
            fail(g, "answers");
        if (const auto a = e.arc_without_reverse; a && !(arc(a->from, a->to) && !arc(a->to, a->from)))
            fail(g, "arc without reverse");
        // Equality of the two arcs covers both ways to fail, both present or both missing, and the
        // flag must say which one it is.
        if (const auto p = e.pair_not_antisymmetric;
            p && !(p->from != p->to && arc(p->from, p->to) == arc(p->to, p->from) &&
                   e.joined_both_ways == arc(p->from, p->to)))
            fail(g, "antisymmetric pair");
        if (const auto u = e.unreachable; u) {
            if (u->from == u->to || reach[u->from][u->to]) fail(g, "unreachable pair");
            // Built in ascending order without the starting vertex, and e.reached must match it in
            // order as well as in content.
            std::vector<int> reached;
            for (int v = 1; v <= n; ++v)
                if (v != u->from && reach[u->from][v]) reached.push_back(v);
            if (reached != e.reached) fail(g, "vertices reached");
        }
        // The components split 1..n into sets whose vertices reach each
        // other, and no two sets do.
        std::vector<int> component_of(n + 1, -1);
        for (std::size_t c = 0; c < e.components.size(); ++c)
            for (int v : e.components[c]) component_of[v] = static_cast<int>(c);
        // Two vertices share a component exactly when each reaches the other. The case i == j is
        // left out because a vertex on no circuit does not reach itself in the closure, yet still
        // forms a component of its own.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (component_of[i] < 0 ||
                    (i != j && (component_of[i] == component_of[j]) != (reach[i][j] && reach[j][i])))
                    fail(g, "components");
        // The graph without vertices has 0 components and counts as strongly connected, hence <= 1
        // and not == 1.
        if (e.strongly_connected != (e.components.size() <= 1)) fail(g, "one component");
        // Arcs are needed in neither direction: a single arc either way is enough for completeness
        // here.
        if (const auto p = e.pair_without_arc; p && !(p->from != p->to && !arc(p->from, p->to) && !arc(p->to, p->from)))
            fail(g, "pair without arc");
    }
    EXPECT_EQ(smallest, "");
}

// ---- Path test: each answer, and the first reason it fails.

struct PathCase {
    const char* name;
    int n;
    Arcs arcs;
    PathBoxes boxes;
    std::array<PathFailure, 4> reasons;  // Hamiltonian, pre-Hamiltonian, Eulerian, pre-Eulerian
};

// Lets the rows read as answers, where None would look like a missing value.
constexpr PathFailure kHolds = PathFailure::None;

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathTestReasons : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTestReasons, AreTheFirstTheTestMeets) {
    const PathCase& c = GetParam();
    const GraphStore g = graph_of(c.n, c.arcs);
    const PathTestExplanation e = explain_path_test(g, c.boxes);
    // The same boxes go through the test itself, so that the explanation cannot give a reason for
    // an answer the user does not see.
    const PathAnswers shown = test_path(g, c.boxes);
    for (std::size_t k = 0; k < 4; ++k) {
        // Adds the index of the answer to a failure message, which would otherwise not tell the
        // four apart.
        SCOPED_TRACE(k);
        EXPECT_EQ(e.verdicts[k].reason, c.reasons[k]);
        EXPECT_EQ(shown[k], e.verdicts[k].holds ? "Ouiii" : "Noooo");
    }
}

// Must stay above the table: objects of one file are initialised in the order they are written,
// and the rows copy this one.
const Arcs circuit3 = {{1, 2}, {2, 3}, {3, 1}};
// The rows fix which reason wins when several apply. For 1 2 3 1 on three vertices the Hamiltonian
// answer is Length, since 4 is not 3, although vertex 1 is also repeated. For 1 2 1 the length is
// right, so the repetition is reported. An empty box ends the path, so "1", "2", "", "3" is tested
// as 1 2.
const PathCase path_cases[] = {
    {"circuit path 1 2 3",
     3,
     circuit3,
     {"1", "2", "3"},
     {kHolds, kHolds, PathFailure::ArcsNotUsed, PathFailure::ArcsNotUsed}},
    {"circuit path 1 2 3 1", 3, circuit3, {"1", "2", "3", "1"}, {PathFailure::Length, kHolds, kHolds, kHolds}},
    {"chain path 1 2 3 1",
     3,
     {{1, 2}, {2, 3}},
     {"1", "2", "3", "1"},
     {PathFailure::Length, PathFailure::NotAnArc, PathFailure::NotAnArc, PathFailure::NotAnArc}},
    {"arc taken twice",
     3,
     circuit3,
     {"1", "2", "3", "1", "2"},
     {PathFailure::Length, kHolds, PathFailure::ArcUsedTwice, kHolds}},
    {"vertex met twice",
     3,
     {{1, 2}, {2, 1}},
     {"1", "2", "1"},
     {PathFailure::RepeatedVertex, PathFailure::NotVisited, kHolds, kHolds}},
    {"too short",
     3,
     circuit3,
     {"1", "2"},
     {PathFailure::Length, PathFailure::Length, PathFailure::ArcsNotUsed, PathFailure::ArcsNotUsed}},
    {"empty boxes, no arc", 2, {}, {}, {PathFailure::Length, PathFailure::Length, PathFailure::EmptyPath, kHolds}},
    {"one vertex, no arc", 1, {}, {"1"}, {kHolds, kHolds, kHolds, kHolds}},
    {"one vertex with its loop", 1, {{1, 1}}, {"1", "1"}, {PathFailure::Length, kHolds, kHolds, kHolds}},
    {"number beyond the graph", 1, {}, {"5"}, {PathFailure::NotAVertex, PathFailure::NotVisited, kHolds, kHolds}},
    {"only 1 2 before an empty box",
     3,
     circuit3,
     {"1", "2", "", "3"},
     {PathFailure::Length, PathFailure::Length, PathFailure::ArcsNotUsed, PathFailure::ArcsNotUsed}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PathTestReasons, ::testing::ValuesIn(path_cases), case_name<PathCase>);

TEST(PathTestExplanation, NamesTheStepVertexAndArcs) {
    const GraphStore g = graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    // The path has five steps and the last, 2 → 4, is not an arc; steps count from 1, hence
    // position 5. It also takes 1 → 2 twice and leaves 3 → 4 unused. The Eulerian verdict names
    // the unused arc, so that check comes before the other two.
    const PathTestExplanation e = explain_path_test(g, {"1", "2", "3", "1", "2", "4"});
    EXPECT_EQ(e.verdicts[0].reason, PathFailure::Length);
    EXPECT_EQ(e.verdicts[1].reason, PathFailure::NotAnArc);
    EXPECT_EQ(e.verdicts[1].from, 2);
    EXPECT_EQ(e.verdicts[1].to, 4);
    EXPECT_EQ(e.verdicts[1].position, 5);
    EXPECT_EQ(e.verdicts[2].reason, PathFailure::ArcsNotUsed);
    EXPECT_EQ(e.verdicts[2].arcs, (std::vector<Arc>{{3, 4}}));

    const PathTestExplanation twice = explain_path_test(graph_of(3, {{1, 2}, {2, 1}}), {"1", "2", "1"});
    EXPECT_EQ(twice.verdicts[0].vertex, 1);
    // Positions count the vertices of the path from 1, so in 1 → 2 → 1 the vertex 1 stands at 1
    // and 3.
    EXPECT_EQ(twice.verdicts[0].position, 1);
    EXPECT_EQ(twice.verdicts[0].second_position, 3);
    EXPECT_EQ(twice.verdicts[1].vertices, (std::vector<int>{3}));
    EXPECT_EQ(twice.text.text(),
              "Test du chemin\n\n"
              "Le chemin testé : 1 → 2 → 1 (3 sommets, 2 pas). Le graphe a 3 sommets et 2 arcs.\n\n"
              "Hamiltonien : Noooo\n\n"
              "Le sommet 1 est rencontré deux fois (sommets n° 1 et 3 du chemin).\n\n"
              "Pré-hamiltonien : Noooo\n\n"
              "Le chemin ne passe pas par le sommet 3.\n\n"
              "Eulérien : Ouiii\n\n"
              "Le chemin emprunte chacun des 2 arcs du graphe une fois et une seule.\n\n"
              "Pré-eulérien : Ouiii\n\n"
              "Le chemin emprunte chaque arc du graphe au moins une fois, et chacun de ses pas est un arc.");
}

// Every reason holds of the path on random graphs and sequences, and the
// answers are those of "&Tester".
TEST(PathTestExplanation, ReasonsHoldOnRandomPaths) {
    std::mt19937 rng(20261226);
    std::string smallest;
    // Size here means the path length plus the number of vertices, at most 10 + 6, so 1000 is
    // above any of them.
    std::size_t smallest_size = 1000;
    for (int round = 0, rounds = scaled(6000); round < rounds; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 6)(rng);
        const GraphStore g = random_graph(rng, n, std::uniform_real_distribution<double>(0.1, 0.6)(rng));
        PathBoxes boxes;
        // The loop writes one box for each k below length, so 10 must not exceed the number of
        // boxes. Boxes left unwritten end the path.
        const int length = std::uniform_int_distribution<int>(0, 10)(rng);
        // Mostly walks along arcs, so that every answer comes up.
        int at = std::uniform_int_distribution<int>(1, n)(rng);
        for (int k = 0; k < length; ++k) {
            boxes[static_cast<std::size_t>(k)] = std::to_string(at);
            std::vector<int> next;
            for (int v = 1; v <= n; ++v)
                if (g.Mat_Adj[at][v] == 1) next.push_back(v);
            // A dead end, or one step in ten, jumps to a number from 1 to n + 1. The last is not a
            // vertex, which lets NotAVertex come up. The next turn then reads row n + 1 of the
            // matrix, so the matrix must reach past the largest n used here.
            if (next.empty() || std::uniform_int_distribution<int>(0, 9)(rng) == 0)
                at = std::uniform_int_distribution<int>(1, n + 1)(rng);
            else
                at = next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(rng)];
        }
        const PathTestExplanation e = explain_path_test(g, boxes);
        const PathAnswers shown = test_path(g, boxes);
        const std::vector<long long>& p = e.path;
        // The bounds are tested before the matrix is read, because the path may hold numbers that
        // are not vertices.
        const auto is_arc = [&](long long i, long long j) {
            return i >= 1 && i <= n && j >= 1 && j <= n && g.Mat_Adj[i][j] == 1;
        };
        // Step k goes from the k-th vertex of the path to the next one, so a path of 4 vertices
        // has steps 1 to 3 and any other k gives false.
        const auto step_at = [&](int k, long long i, long long j) {
            return k >= 1 && k < static_cast<int>(p.size()) && p[k - 1] == i && p[k] == j;
        };
        bool ok = true;
        for (std::size_t k = 0; k < 4; ++k) {
            const PathVerdict& v = e.verdicts[k];
            ok &= shown[k] == (v.holds ? "Ouiii" : "Noooo");
            switch (v.reason) {
                case PathFailure::NotAnArc:
                    ok &= step_at(v.position, v.from, v.to) && !is_arc(v.from, v.to);
                    break;
                case PathFailure::RepeatedVertex:
                    // The first meeting comes in position and the later one in second_position;
                    // both count from 1, hence the - 1.
                    ok &= v.position < v.second_position && p[v.position - 1] == v.vertex &&
                          p[v.second_position - 1] == v.vertex;
                    break;
                case PathFailure::NotVisited:
                    // Both sides are true or both false: a vertex is listed exactly when the path
                    // does not contain it, so none may be missing or added.
                    for (int u = 1; u <= n; ++u)
                        ok &= (std::find(p.begin(), p.end(), u) == p.end()) ==
                              (std::find(v.vertices.begin(), v.vertices.end(), u) != v.vertices.end());
                    break;
                case PathFailure::ArcsNotUsed:
                    ok &= !v.arcs.empty();
                    // Each arc listed must belong to the graph and be taken by no step of the
                    // path.
                    for (Arc a : v.arcs) {
                        ok &= is_arc(a.from, a.to);
                        for (int q = 1; q < static_cast<int>(p.size()); ++q) ok &= !step_at(q, a.from, a.to);
                    }
                    break;
                case PathFailure::ArcUsedTwice:
                    // Here second_position is the earlier step and position the later one, the
                    // reverse of RepeatedVertex above.
                    ok &= v.second_position < v.position && step_at(v.position, v.from, v.to) &&
                          step_at(v.second_position, v.from, v.to) && is_arc(v.from, v.to);
                    break;
                case PathFailure::Length:
                    // The Hamiltonian test needs exactly n vertices, while the pre-Hamiltonian one
                    // fails on length only below n. On three vertices, a path of 4 fails the first
                    // and not the second.
                    ok &= k == 0 ? static_cast<int>(p.size()) != n : static_cast<int>(p.size()) < n;
                    break;
                case PathFailure::NotAVertex:
                    ok &= v.vertex < 1 || v.vertex > n;
                    break;
                case PathFailure::EmptyPath:
                    ok &= p.empty();
                    break;
                case PathFailure::None:
                    break;
            }
        }
        if (!ok && p.size() + static_cast<std::size_t>(n) < smallest_size) {
            smallest_size = p.size() + static_cast<std::size_t>(n);
            smallest = describe(g) + ", path";
            // The numbers tested are added after the graph, so that the message alone is enough to
            // replay the failing path.
            for (long long v : p) smallest += ' ' + std::to_string(v);
        }
    }
    EXPECT_EQ(smallest, "");
}

}  // namespace
}  // namespace graphe::testing
