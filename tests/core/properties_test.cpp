#include "analysis/properties.h"

#include <gtest/gtest.h>

#include "tests/support/case_rows.h"
#include "tests/support/definitions.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace graphe::testing {
namespace {

struct PropertiesCase {
    const char* name;
    int n;
    Arcs arcs;
    PropertyAnswers expected;  // symmetric, antisymmetric, strongly connected, complete
};

const PropertiesCase properties_cases[] = {
    {"no vertex", 0, {}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"one vertex", 1, {}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"one vertex with a loop", 1, {{1, 1}}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"one arc", 2, {{1, 2}}, {"Noooo", "Ouiii", "Noooo", "Ouiii"}},
    {"one arc and a loop", 2, {{1, 2}, {2, 2}}, {"Noooo", "Ouiii", "Noooo", "Ouiii"}},
    {"no arc", 2, {}, {"Ouiii", "Noooo", "Noooo", "Noooo"}},
    {"no arc but loops", 2, {{1, 1}, {2, 2}}, {"Ouiii", "Noooo", "Noooo", "Noooo"}},
    {"both ways", 2, {{1, 2}, {2, 1}}, {"Ouiii", "Noooo", "Ouiii", "Ouiii"}},
    {"both ways and a loop", 2, {{1, 2}, {2, 1}, {1, 1}}, {"Ouiii", "Noooo", "Ouiii", "Ouiii"}},
    {"a loop alone breaks symmetry nowhere",
     3,
     {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 3}},
     {"Ouiii", "Noooo", "Ouiii", "Noooo"}},
    {"circuit of four", 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, {"Noooo", "Noooo", "Ouiii", "Noooo"}},
    {"two circuits through 1", 4, {{1, 2}, {1, 4}, {2, 3}, {3, 1}, {4, 1}}, {"Noooo", "Noooo", "Ouiii", "Noooo"}},
    {"tournament 1->2->3->1", 3, {{1, 2}, {2, 3}, {3, 1}}, {"Noooo", "Ouiii", "Ouiii", "Ouiii"}},
    {"transitive tournament", 3, {{1, 2}, {2, 3}, {1, 3}}, {"Noooo", "Ouiii", "Noooo", "Ouiii"}},
    {"last vertex unreachable", 3, {{1, 2}, {2, 1}, {3, 1}, {3, 2}}, {"Noooo", "Noooo", "Noooo", "Ouiii"}},
    {"last vertex a sink", 3, {{1, 2}, {2, 1}, {1, 3}, {2, 3}}, {"Noooo", "Noooo", "Noooo", "Ouiii"}},
    // Searching 2 -> 4 meets vertex 3, which the search 1 -> 5 marked without
    // finding out that it reaches 4: passing it over would answer no.
    {"a mark from an earlier search",
     5,
     {{1, 3}, {3, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}},
     {"Noooo", "Noooo", "Ouiii", "Noooo"}},
};

class Properties : public ::testing::TestWithParam<PropertiesCase> {};

TEST_P(Properties, AnswersTheFourQuestions) {
    const PropertiesCase& c = GetParam();
    PropertiesWork w;
    EXPECT_EQ(Proprietes_Graphe(graph_of(c.n, c.arcs), w), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Properties, ::testing::ValuesIn(properties_cases), ByName{});

// One PropertiesWork for every graph, as the window keeps it from one
// opening to the next: the marks left by a graph must not mislead the next.
TEST(Properties, AgreesWithTheDefinitionsOnRandomGraphs) {
    std::mt19937 rng(20240611);
    PropertiesWork w;
    int smallest_n = 100;
    std::string smallest;  // the smallest graph answered wrongly, if any
    auto fails = [&](const GraphStore& g, const std::string& what) {
        if (g.Nb_Sommets < smallest_n) smallest_n = g.Nb_Sommets, smallest = describe(g) + what;
    };
    const int rounds = scaled(4000);
    for (int round = 0; round < rounds; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 8)(rng);
        const GraphStore g = random_graph(rng, n, std::uniform_real_distribution<double>(0.05, 0.6)(rng));
        const auto reach = transitive_closure(g);
        const PropertyAnswers expected = property_answers(g, reach);
        if (Proprietes_Graphe(g, w) != expected) fails(g, "; the four answers");
        // Then trouve_chemin on its own, every pair, the marks of the scan
        // and of the searches before still there; i -> i asks for a circuit.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (trouve_chemin(g, w, i, j) != reach[i][j])
                    fails(g, "; trouve_chemin(" + std::to_string(i) + ", " + std::to_string(j) + ")");
    }
    EXPECT_EQ(smallest, "");
}

TEST(Properties, ReopeningOnOtherArcsGivesTheirAnswers) {
    PropertiesWork w;
    GraphStore g = graph_of(3, {{1, 2}, {2, 3}, {3, 1}});
    EXPECT_EQ(Proprietes_Graphe(g, w)[2], "Ouiii");
    // 3 -> 1 was known from the first graph; now nothing leads back to 1.
    g.Mat_Adj[3][1] = 0;
    g.Mat_Adj[3][2] = 1;
    EXPECT_EQ(Proprietes_Graphe(g, w)[2], "Noooo");
    g.Mat_Adj[2][1] = 1;
    EXPECT_EQ(Proprietes_Graphe(g, w)[2], "Ouiii");
}

TEST(Properties, DenseGraphOfNinetyNineVertices) {
    GraphStore g;
    g.Nb_Sommets = 99;
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j) g.Mat_Adj[i][j] = (j == i % 99 + 1 || (i * 7 + j * 3) % 5 == 0) ? 1 : 0;
    PropertiesWork w;
    EXPECT_EQ(Proprietes_Graphe(g, w)[2], "Ouiii");
    g.Mat_Adj[99][1] = 0;
    for (int i = 1; i <= 99; ++i) g.Mat_Adj[i][99] = 0;
    EXPECT_EQ(Proprietes_Graphe(g, w)[2], "Noooo");
}

}  // namespace
}  // namespace graphe::testing
