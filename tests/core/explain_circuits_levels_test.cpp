/*
 * Runs the circuit search and the level computation on small graphs, then checks what the
 * explanations say about the saved result. Each test builds a GraphStore, has analyse_circuits or
 * compute_levels fill a state from it, and passes both state and graph to explain_circuits or
 * explain_levels. The explanation compares the two, so a graph altered after the analysis must
 * come back as not fresh. Tables of hand-worked cases check the structured fields, a few tests
 * check the French text, and random rounds check rules that hold for any graph. The circuit tests
 * share one state, so each must analyse its own graph before explaining it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/circuits.h"
#include "analysis/explanations/circuits_explanation.h"
#include "analysis/explanations/levels_explanation.h"
#include "analysis/levels.h"
#include "tests/support/definitions.h"
#include "tests/support/explanation_rows.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// One circuit state for the whole file: its record tables are large.
CircuitState& circuit_state() {
    // Made on the first call and kept until the program ends. It still holds the circuits of
    // whichever test ran last, so a test that needs a state never searched has to create its own.
    static const auto st = std::make_unique<CircuitState>();
    return *st;
}

// ---- Circuits: the count, the chosen line's arcs, the "+".

struct CircuitsCase {
    const char* name;
    int n;
    Arcs arcs;
    int line;  // the line chosen, 1-based
    int count;
    // Empty when the line asked for is not in the list; the test then expects a chosen line of 0.
    std::vector<Arc> arcs_of_line;
};

// GoogleTest finds this through the namespace of the argument type, so it must stay beside
// CircuitsCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const CircuitsCase& c, std::ostream* os) { *os << c.name; }

class CircuitsExplained : public ::testing::TestWithParam<CircuitsCase> {};

TEST_P(CircuitsExplained, CountAndArcsOfTheChosenLine) {
    const CircuitsCase& c = GetParam();
    const GraphStore g = graph_of(c.n, c.arcs);
    CircuitState& st = circuit_state();
    analyse_circuits(st, g);
    // The graph is the one just analysed, which is why the explanation must be fresh.
    const CircuitsExplanation e = explain_circuits(st, g, c.line);
    EXPECT_TRUE(e.analysed);
    EXPECT_TRUE(e.fresh);
    EXPECT_EQ(e.count, c.count);
    EXPECT_FALSE(e.incomplete);
    EXPECT_EQ(e.chosen_arcs, c.arcs_of_line);
    EXPECT_EQ(e.chosen_line, c.arcs_of_line.empty() ? 0 : c.line);
}

// The six-arc row counts 3 circuits and not 5, because a path is closed as soon as its last vertex
// has an arc to its first. From 1 the path 1, 2 closes at once through 2 → 1, so 1 → 2 → 3 → 1 is
// never reached. That leaves 1-2, 1-3 and 2-3, and the third line is 2 → 3, 3 → 2.
const CircuitsCase circuits_cases[] = {
    {"no arc", 3, {}, 1, 0, {}},
    {"one circuit of three", 3, {{1, 2}, {2, 3}, {3, 1}}, 1, 1, {{1, 2}, {2, 3}, {3, 1}}},
    {"a loop", 2, {{1, 1}, {1, 2}}, 1, 1, {{1, 1}}},
    {"six arcs between three vertices, third line",
     3,
     {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}},
     3,
     3,
     {{2, 3}, {3, 2}}},
    {"second circuit met from vertex 2",
     5,
     {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}},
     2,
     2,
     {{3, 4}, {4, 5}, {5, 3}}},
    {"line beyond the list", 3, {{1, 2}, {2, 3}, {3, 1}}, 2, 1, {}},
};

// GoogleTest requires the generated names to be unique within the suite, so each new row needs a
// name of its own.
INSTANTIATE_TEST_SUITE_P(Rows, CircuitsExplained, ::testing::ValuesIn(circuits_cases), case_name<CircuitsCase>);

TEST(CircuitsExplanation, SaysTheCountTheArcsAndWhyALineIsListedOnce) {
    const GraphStore g = graph_of(3, {{1, 2}, {2, 3}, {3, 1}});
    CircuitState& st = circuit_state();
    analyse_circuits(st, g);
    // The whole text is compared, so the blank lines between paragraphs count as much as the
    // words.
    EXPECT_EQ(explain_circuits(st, g, 1).text.text(),
              "Les circuits du graphe\n\n"
              "La recherche a trouvé 1 circuit.\n\n"
              "Le circuit 1--->2--->3--->1 (ligne 1)\n\n"
              "Il emprunte les 3 arcs 1 → 2, 2 → 3 et 3 → 1 : parti du sommet 1, il y revient sans passer deux fois "
              "par un autre sommet.\n\n"
              "Vu depuis le sommet 2, c'est 2 → 3 → 1 → 2 : le même circuit, qui n'est donc pas listé une seconde "
              "fois.\n\n"
              "Comment la liste est faite\n\n"
              "La recherche part de chaque sommet et suit les chemins sans répéter de sommet ; un chemin est fermé dès "
              "que son dernier sommet a un arc vers son premier, et n'est pas prolongé au-delà. Un même circuit est "
              "ainsi trouvé depuis chacun de ses sommets : le programme le garde une fois, écrit à partir de son plus "
              "petit sommet.");

    // Other arcs since the search: the list is said to be out of date.
    GraphStore changed = g;
    // Only the copy loses 3 → 1 and no new search is run, so the state still describes g. The
    // warning is expected at index 1, straight after the heading.
    changed.Mat_Adj[3][1] = 0;
    const CircuitsExplanation stale = explain_circuits(st, changed, 1);
    EXPECT_FALSE(stale.fresh);
    EXPECT_EQ(stale.text.paragraphs[1],
              "Attention : cette liste a été faite pour d'autres arcs que ceux du graphe actuel ; « Analyser le GRPH » "
              "la refait.");
}

TEST(CircuitsExplanation, BeforeAnySearchAndWithThePlus) {
    // The shared state may already hold a search from another test, and this test needs one that
    // has never been analysed.
    const auto fresh_state = std::make_unique<CircuitState>();
    const GraphStore g = acyclic_plus_back_arc(10);
    const CircuitsExplanation before = explain_circuits(*fresh_state, g, 1);
    EXPECT_FALSE(before.analysed);
    EXPECT_EQ(before.text.paragraphs[1],
              "Aucune recherche de circuits n'a encore été faite : « Analyser le GRPH » la lance.");

    // Every circuit goes through 1, which keeps 100: the count shows "100+".
    analyse_circuits(*fresh_state, g);
    const CircuitsExplanation e = explain_circuits(*fresh_state, g, 100);
    EXPECT_TRUE(e.incomplete);
    EXPECT_EQ(e.text.paragraphs[1], "La recherche a trouvé 100 circuits, et peut-être d'autres.");
    EXPECT_EQ(e.text.paragraphs[2],
              "Le « + » après le nombre : un sommet a atteint les 100 circuits que le programme peut garder pour lui ; "
              "d'autres circuits passant par ce sommet ont pu être laissés de côté.");
    // The walk repeats its first vertex at the end, so both ends are vertex 1.
    EXPECT_EQ(e.chosen_walk.front(), 1);
    EXPECT_EQ(e.chosen_walk.back(), 1);
}

// Every line's arcs are arcs of the graph, closing on the line's first vertex.
TEST(CircuitsExplanation, EveryLinesArcsAreArcsOnRandomGraphs) {
    // A fixed seed gives the same graphs on every run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 rng(20261227);
    CircuitState& st = circuit_state();
    std::string smallest;
    // Larger than any n drawn below, so the first failing graph is always recorded. After that
    // only a strictly smaller one replaces it, which leaves the easiest graph to work through by
    // hand.
    int smallest_n = 1000;
    for (int round = 0, rounds = scaled(300); round < rounds; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 7)(rng);
        const GraphStore g = random_graph(rng, n, std::uniform_real_distribution<double>(0.1, 0.5)(rng));
        analyse_circuits(st, g);
        bool ok = true;
        // Lines count from 1. A graph without circuits skips the loop and the round passes.
        for (int line = 1; line <= st.Nb_Circuits; ++line) {
            const CircuitsExplanation e = explain_circuits(st, g, line);
            // The test for emptiness must come before front() and back(), which are undefined on
            // an empty vector. The last arc has to end where the first one starts.
            ok &= e.count == st.Nb_Circuits && e.chosen_line == line && !e.chosen_arcs.empty() &&
                  e.chosen_arcs.front().from == e.chosen_arcs.back().to;
            for (Arc a : e.chosen_arcs) ok &= g.Mat_Adj[a.from][a.to] == 1;
        }
        if (!ok && n < smallest_n) smallest_n = n, smallest = describe(g);
    }
    // The smallest failing graph is compared here, once, so the failure message shows its
    // description instead of one message per round.
    EXPECT_EQ(smallest, "");
}

// ---- Levels: the steps of the method, the vertices left without a level.

struct LevelsCase {
    const char* name;
    int n;
    Arcs arcs;
    // The outer index is the step, hence the level number, and the order of the vertices inside a
    // level is compared too.
    std::vector<std::vector<int>> levels;
    std::vector<int> predecessors;  // the fewest remaining predecessors at each step
    std::vector<int> without_level;
    // Written with its first vertex again at the end, as in 1, 2, 3, 1; empty when the graph has
    // no circuit.
    std::vector<int> circuit;
};

void PrintTo(const LevelsCase& c, std::ostream* os) { *os << c.name; }

class LevelsExplained : public ::testing::TestWithParam<LevelsCase> {};

TEST_P(LevelsExplained, StepByStep) {
    const LevelsCase& c = GetParam();
    const GraphStore g = graph_of(c.n, c.arcs);
    LevelState st;
    // Must run before explain_levels: a state that was never filled is reported as not computed.
    compute_levels(st, g);
    const LevelsExplanation e = explain_levels(st, g);
    EXPECT_TRUE(e.computed);
    EXPECT_TRUE(e.fresh);
    // The steps are split into two plain lists so that each can be compared with its column of the
    // table in one go.
    std::vector<std::vector<int>> levels;
    std::vector<int> predecessors;
    for (const LevelStep& s : e.steps) {
        levels.push_back(s.vertices);
        predecessors.push_back(s.predecessors);
    }
    EXPECT_EQ(levels, c.levels);
    EXPECT_EQ(predecessors, c.predecessors);
    EXPECT_EQ(e.without_level, c.without_level);
    EXPECT_EQ(e.circuit, c.circuit);
}

// In the last row vertices 1 and 2 have one predecessor each and 3 has two, so step 0 takes {1, 2}
// with a minimum of 1. Vertex 3 then has none left and is taken with 0, yet it still counts as
// without a level because it comes after a circuit. In the loop row vertex 2 is its own
// predecessor, which gives 1 and not 0.
const LevelsCase levels_cases[] = {
    {"diamond", 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, {{1}, {2, 3}, {4}}, {0, 0, 0}, {}, {}},
    {"no arc", 3, {}, {{1, 2, 3}}, {0}, {}, {}},
    {"circuit of three", 3, {{1, 2}, {2, 3}, {3, 1}}, {{1, 2, 3}}, {1}, {1, 2, 3}, {1, 2, 3, 1}},
    {"a vertex before a circuit",
     4,
     {{4, 1}, {1, 2}, {2, 3}, {3, 1}},
     {{4}, {1, 2, 3}},
     {0, 1},
     {1, 2, 3},
     {1, 2, 3, 1}},
    {"a loop alone", 2, {{2, 2}}, {{1}, {2}}, {0, 1}, {2}, {2, 2}},
    {"a vertex after a circuit", 3, {{1, 2}, {2, 1}, {2, 3}, {1, 3}}, {{1, 2}, {3}}, {1, 0}, {1, 2, 3}, {1, 2, 1}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LevelsExplained, ::testing::ValuesIn(levels_cases), case_name<LevelsCase>);

TEST(LevelsExplanation, TellsEachStepAndTheCircuitLeft) {
    const GraphStore g = graph_of(4, {{4, 1}, {1, 2}, {2, 3}, {3, 1}});
    LevelState st;
    compute_levels(st, g);
    EXPECT_EQ(explain_levels(st, g).text.text(),
              "Les niveaux\n\n"
              "À chaque étape, les sommets restants qui n'ont plus de prédécesseur parmi les sommets restants forment "
              "le niveau suivant ; on les retire, avec les arcs qui en partent, et on recommence.\n\n"
              "Niveau 0 : le sommet 4 n'a plus de prédécesseur. Arc retiré : 4 → 1.\n\n"
              "Niveau 1 : il ne reste aucun sommet sans prédécesseur. Le programme place les sommets 1, 2 et 3, qui "
              "ont le moins de prédécesseurs restants (1). Arcs retirés : 1 → 2, 2 → 3 et 3 → 1.\n\n"
              "Il reste des circuits : dans la méthode des niveaux, les sommets 1, 2 et 3 n'ont pas de niveau, car "
              "chacun garde un prédécesseur ; par exemple le circuit 1 → 2 → 3 → 1. Les niveaux donnés à partir de "
              "là sont ceux que le programme montre quand on choisit de les afficher quand même.");

    // With an empty state the explanation still works the method out on the graph given, and only
    // the note at index 1 tells the reader that nothing was computed.
    const LevelsExplanation none = explain_levels(LevelState{}, g);
    EXPECT_FALSE(none.computed);
    EXPECT_EQ(none.text.paragraphs[1],
              "Les niveaux n'ont pas encore été calculés (« Afficher les niveaux ») ; voici "
              "ce que la méthode donne pour le graphe actuel.");
    GraphStore changed = g;
    // Removing 3 → 1 breaks the only circuit. The list of vertices without a level must then be
    // empty although st was filled when the circuit existed, so the steps have to come from the
    // graph passed in and not from the saved table.
    changed.Mat_Adj[3][1] = 0;
    const LevelsExplanation stale = explain_levels(st, changed);
    EXPECT_TRUE(stale.computed);
    EXPECT_FALSE(stale.fresh);
    EXPECT_TRUE(stale.without_level.empty());
}

// On random graphs the steps are the table "&Afficher les niveaux" makes,
// each level has the fewest remaining predecessors, the arcs removed leave it,
// and the vertices left without a level are there exactly when a circuit
// exists, with a circuit of the graph among them; without circuits the levels
// are the usual ranks.
TEST(LevelsExplanation, StepsAreTheTableAndHoldOnRandomGraphs) {
    std::mt19937 rng(20261228);
    std::string smallest;
    int smallest_n = 1000;
    for (int round = 0, rounds = scaled(3000); round < rounds; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 10)(rng);
        // Every other round is acyclic, so that the comparison with the usual ranks gets as many
        // graphs as the general case.
        const bool acyclic = round % 2 == 0;
        const double density = std::uniform_real_distribution<double>(0.05, 0.5)(rng);
        const GraphStore g = acyclic ? random_acyclic_graph(rng, n, density) : random_graph(rng, n, density);
        LevelState st;
        compute_levels(st, g);
        const LevelsExplanation e = explain_levels(st, g);
        // reach[v][v] is true only when a path leads from v back to v, which gives a test for
        // circuits that does not depend on the level code.
        const auto reach = transitive_closure(g);
        // Dernier_Niveau is the index of the last level, so the number of steps is one more.
        bool ok = static_cast<int>(e.steps.size()) == st.Dernier_Niveau + 1;
        // Marks the vertices taken by earlier steps; the extra entry lets vertices be indexed from
        // 1.
        std::vector<bool> placed(n + 1);
        for (std::size_t L = 0; ok && L < e.steps.size(); ++L) {
            const LevelStep& s = e.steps[L];
            // Each row of Niveaux starts with its number of vertices, and the vertices follow from
            // index 1, hence the k + 1 below.
            ok &= static_cast<int>(s.vertices.size()) == st.Niveaux[L][0];
            for (std::size_t k = 0; ok && k < s.vertices.size(); ++k) ok &= s.vertices[k] == st.Niveaux[L][k + 1];
            for (int v : s.remaining) {
                int pred = 0;
                // Counts the predecessors of v among the vertices not yet placed, v itself
                // included when it has a loop.
                for (int u = 1; u <= n; ++u) pred += !placed[u] && g.Mat_Adj[u][v] == 1;
                const bool in_level = std::find(s.vertices.begin(), s.vertices.end(), v) != s.vertices.end();
                // A vertex outside the level must have strictly more predecessors, so a level
                // takes all the vertices tied for the minimum. With 4 → 1, 1 → 2, 2 → 3, 3 → 1,
                // step 0 finds 0 for vertex 4, 2 for vertex 1, and 1 for vertices 2 and 3.
                ok &= in_level ? pred == s.predecessors : pred > s.predecessors;
            }
            for (Arc a : s.removed)
                ok &= g.Mat_Adj[a.from][a.to] == 1 && !placed[a.to] &&
                      std::find(s.vertices.begin(), s.vertices.end(), a.from) != s.vertices.end();
            // Placed only after the checks, because vertices of the same level still count as each
            // other's predecessors. Marking a circuit 1, 2, 3 any earlier would give counts of 0
            // where the step says 1.
            for (int v : s.vertices) placed[v] = true;
        }
        bool has_circuit = false;
        for (int v = 1; v <= n; ++v) has_circuit |= reach[v][v];
        // Each comparison is true when the list is filled exactly in the graphs that have a
        // circuit.
        ok &= has_circuit != e.without_level.empty() && has_circuit != e.circuit.empty();
        if (!e.circuit.empty()) {
            ok &= e.circuit.front() == e.circuit.back();
            // Starting at 1 still covers every vertex, since the first one is repeated at the end.
            for (std::size_t k = 1; k < e.circuit.size(); ++k) {
                ok &= g.Mat_Adj[e.circuit[k - 1]][e.circuit[k]] == 1;
                ok &= std::find(e.without_level.begin(), e.without_level.end(), e.circuit[k]) != e.without_level.end();
            }
        }
        // With a circuit the levels come from the fewest predecessors left, so they are compared
        // with ranks only on acyclic graphs.
        if (acyclic) {
            const std::vector<int> rank = ranks(g);
            for (std::size_t L = 0; L < e.steps.size(); ++L)
                for (int v : e.steps[L].vertices) ok &= rank[v] == static_cast<int>(L);
        }
        if (!ok && n < smallest_n) smallest_n = n, smallest = describe(g);
    }
    EXPECT_EQ(smallest, "");
}

}  // namespace
}  // namespace graphe::testing
