/*
 * Checks the four yes or no answers given about a path typed into boxes, and the warning shown on
 * entering a box while the previous one holds no vertex. Graphs and boxes are built from short
 * lists and handed to test_path, whose answers come in a fixed order: Hamiltonian,
 * pre-Hamiltonian, Eulerian, pre-Eulerian. Table rows pin how text is read and where a path ends.
 * A seeded random run then compares the answers with path_answers, which receives the same path as
 * numbers instead of text.
 */
#include "analysis/path_test.h"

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

// Fills the boxes from the first one on and leaves the others empty, which ends the path there. A
// row may give at most ten texts, one per box.
PathBoxes cases(std::vector<std::string> texts) {
    PathBoxes c;
    for (size_t k = 0; k < texts.size(); ++k) c[k] = texts[k];
    return c;
}

struct PathCase {
    const char* name;
    int n;
    Arcs arcs;
    std::vector<std::string> boxes;
    PathAnswers expected;  // Hamiltonian, pre-Hamiltonian, Eulerian, pre-Eulerian
};

const Arcs circuit3 = {{1, 2}, {2, 3}, {3, 1}};
const Arcs chain3 = {{1, 2}, {2, 3}};

// On the circuit, 1 2 3 visits each vertex once but leaves 3 -> 1 unused, so both Eulerian answers
// are no. Going round twice uses every arc, but more than once: pre-Eulerian yes, Eulerian no.
// Without arcs, a single box is Eulerian while an empty path is only pre-Eulerian. In the rounding
// row 1.4, 2.5 and 2.6 become 1, 2 and 3. The number 65536 would be 0 in 16 bits and end the path
// early, so it has to count as a vertex outside the graph.
const PathCase path_cases[] = {
    {"Hamiltonian path of the circuit", 3, circuit3, {"1", "2", "3"}, {"Ouiii", "Ouiii", "Noooo", "Noooo"}},
    {"the whole circuit", 3, circuit3, {"1", "2", "3", "1"}, {"Noooo", "Ouiii", "Ouiii", "Ouiii"}},
    {"twice round the circuit", 3, circuit3, {"1", "2", "3", "1", "2", "3", "1"}, {"Noooo", "Ouiii", "Noooo", "Ouiii"}},
    // 3 -> 1 is no arc, so this is no path of the graph at all.
    {"a step that is no arc", 3, chain3, {"1", "2", "3", "1"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"the chain itself", 3, chain3, {"1", "2", "3"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"an empty box ends the path", 3, circuit3, {"1", "2", "", "3"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"a box rounding to 0 ends it", 3, chain3, {"1", "2", "3", "0.5", "1"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"no number ends it", 3, chain3, {"1", "2", "3", "x1"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"all boxes empty", 3, chain3, {}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"all boxes empty, no arc", 3, {}, {}, {"Noooo", "Noooo", "Noooo", "Ouiii"}},
    {"one vertex, no arc", 1, {}, {"1"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"one vertex, a number that is none", 1, {}, {"5"}, {"Noooo", "Noooo", "Ouiii", "Ouiii"}},
    {"one vertex, the number just past it", 1, {}, {"2"}, {"Noooo", "Noooo", "Ouiii", "Ouiii"}},
    {"one vertex, round its loop", 1, {{1, 1}}, {"1", "1"}, {"Noooo", "Ouiii", "Ouiii", "Ouiii"}},
    {"one vertex, its loop unused", 1, {{1, 1}}, {"1"}, {"Ouiii", "Ouiii", "Noooo", "Noooo"}},
    {"a vertex twice", 3, {{1, 2}, {2, 1}, {1, 3}}, {"1", "2", "1"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"a vertex missing", 3, {{1, 2}, {2, 1}, {2, 3}}, {"1", "2", "1", "2"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"read, then rounded half to even", 3, chain3, {"1.4", "2.5", "2.6"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    {"leading number", 3, chain3, {"1a", " 2", "3,9"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    // Numbers outside 1..N are vertices without arcs, and still
    // count in the length.
    {"above N", 3, chain3, {"1", "2", "3", "4"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"above N, from it", 2, {}, {"3", "1"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"above N counts in the length", 2, {}, {"7"}, {"Noooo", "Noooo", "Ouiii", "Ouiii"}},
    {"negative", 2, {{1, 2}}, {"-1", "2"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"above 100", 2, {{1, 2}}, {"1", "150"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"beyond the Integer range", 2, {{1, 2}}, {"1", "2", "65536"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"beyond the Integer range does not wrap to 0", 1, {}, {"1", "65536"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"huge", 2, {{1, 2}}, {"1", "2", "1e300"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"huge negative", 2, {{1, 2}}, {"-1e300", "1", "2"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"more than ten vertices",
     11,
     {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}},
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {"Noooo", "Noooo", "Noooo", "Noooo"}},
    {"ten vertices, ten boxes",
     10,
     {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}},
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
};

class TypedPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(TypedPath, AnswersTheFourQuestions) {
    const PathCase& c = GetParam();
    EXPECT_EQ(test_path(graph_of(c.n, c.arcs), cases(c.boxes)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TypedPath, ::testing::ValuesIn(path_cases), ByName{});

TEST(TypedPath, VertexNinetyNineAndTableEdges) {
    GraphStore g;
    g.Nb_Sommets = 99;
    g.Mat_Adj[99][1] = 1;
    g.Mat_Adj[1][99] = 1;
    // Whatever lies in the tables' spare row and column is no arc of the graph.
    g.Mat_Adj[100][100] = 1;
    g.Mat_Adj[1][100] = 1;
    // Index 3 is the pre-Eulerian answer. The path goes over both arcs between 99 and 1, so it is
    // yes at the highest vertex number used here.
    EXPECT_EQ(test_path(g, cases({"99", "1", "99"}))[3], "Ouiii");
    // The first three boxes alone would give yes. The steps 1 -> 100 and 100 -> 100 are set in the
    // table but lie outside the 99 vertices, so they must turn the answer to no.
    EXPECT_EQ(test_path(g, cases({"99", "1", "99", "1", "100", "100"}))[3], "Noooo");
}

struct BoxCase {
    int n;
    int k;  // the box being entered
    const char* previous;
    bool warns;
};

class BoxEntry : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxEntry, WarnsWhenThePreviousBoxHoldsNoVertex) {
    const BoxCase& c = GetParam();
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(c.n);
    const MaybeMessage m = check_previous_box(g, c.k, c.previous);
    // Stops the test on a mismatch, so the text below is compared only when a warning was expected
    // and given.
    ASSERT_EQ(m.has_value(), c.warns);
    if (m) {
        EXPECT_EQ(*m, (Message{"Remplissez d'abord correctement le champs précedent !!!", "Attention...", Icon::Warning,
                               Buttons::Ok}));
    }
}

// The name is built from count, box and previous text, so no two rows may agree in all three.
std::string box_entry_row_name(const ::testing::TestParamInfo<BoxCase>& row) {
    return "N" + std::to_string(row.param.n) + "_box" + std::to_string(row.param.k) + "_after_" +
           typed_name(row.param.previous);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxEntry,
                         ::testing::Values(BoxCase{4, 2, "1", false}, BoxCase{4, 2, "4", false},
                                           BoxCase{4, 2, "5", true}, BoxCase{4, 2, "", true}, BoxCase{4, 6, "", true},
                                           BoxCase{4, 3, "0", true}, BoxCase{4, 3, "-1", true},
                                           BoxCase{4, 3, "abc", true},
                                           BoxCase{4, 3, "4.2", true},  // the bound is tested before rounding
                                           BoxCase{4, 3, "0.2", false}, BoxCase{4, 3, "3a", false},
                                           BoxCase{4, 10, "2", false}, BoxCase{4, 10, "9", true},
                                           BoxCase{1, 2, "1", false}, BoxCase{1, 2, "2", true},
                                           BoxCase{4, 3, "1e999", true}),
                         box_entry_row_name);

// Box 8 has a second space after "d'abord" in its prompt, and the comparison is exact. The
// condition for warning is the same as elsewhere, and box 9 is back to the common text.
TEST(BoxEntry, EnteringText8HasItsOwnText) {
    GraphStore g;
    g.Nb_Sommets = 4;
    EXPECT_EQ(check_previous_box(g, 8, ""), (Message{"Remplissez d'abord  correctement le champs précedent !!!",
                                                     "Attention...", Icon::Warning, Buttons::Ok}));
    EXPECT_EQ(check_previous_box(g, 8, "4"), std::nullopt);
    EXPECT_EQ(check_previous_box(g, 9, "")->prompt, "Remplissez d'abord correctement le champs précedent !!!");
}

TEST(TypedPath, AgreesWithTheDefinitionsOnRandomGraphsAndPaths) {
    std::mt19937 rng(7);
    int smallest_n = 100;
    std::string smallest;
    int yes[4] = {};
    const int rounds = scaled(5000);
    for (int round = 0; round < rounds; ++round) {
        // Starts at 0, so graphs without any vertex are covered too.
        const int n = std::uniform_int_distribution<int>(0, 6)(rng);
        const GraphStore g = random_graph(rng, n, std::uniform_real_distribution<double>(0.1, 0.5)(rng));

        // Half the paths walk the graph, the others are typed at random,
        // numbers outside the graph included.
        const long long odd[] = {-1, n + 1, 101, 65536, -65536};
        // Up to ten vertices, as many as there are boxes, so some paths fill them all and have no
        // empty box after them.
        const int length = std::uniform_int_distribution<int>(0, 10)(rng);
        const bool walk = round % 2 == 0;
        std::vector<long long> path;
        for (int k = 0; k < length; ++k) {
            // The upper bound is raised to 1 for a graph without vertices, because the
            // distribution needs a range that is not reversed. The vertex 1 drawn then lies
            // outside the graph.
            long long v = std::uniform_int_distribution<int>(1, std::max(n, 1))(rng);
            // The first vertex of a walk is random, and each later one is drawn from the
            // successors of the last. Purely random numbers would seldom follow the arcs and give
            // few yes answers.
            if (walk && !path.empty()) {
                std::vector<int> next;
                for (int j = 1; j <= n; ++j)
                    if (path.back() >= 1 && path.back() <= n && g.Mat_Adj[path.back()][j]) next.push_back(j);
                // A vertex without successors ends the walk before the drawn length.
                if (next.empty()) break;
                v = next[std::uniform_int_distribution<size_t>(0, next.size() - 1)(rng)];
            } else if (!walk && rng() % 6 == 0) {
                v = odd[rng() % 5];
            }
            path.push_back(v);
        }
        PathBoxes boxes;
        for (size_t k = 0; k < path.size(); ++k) boxes[k] = std::to_string(path[k]);
        // The box after the path is either "0" or left empty, and both must end it. The "1" placed
        // one box further would lengthen the path if reading went on. A path of nine has room only
        // for the end box, and one of ten for neither.
        if (path.size() < 10 && rng() % 2) boxes[path.size()].assign(1, '0');  // what follows the end is ignored
        if (path.size() + 1 < 10) boxes[path.size() + 1].assign(1, '1');

        // Worked out from the numbers before they became text, so a fault in reading the boxes
        // shows up as a difference.
        const PathAnswers expected = path_answers(g, path);
        for (int q = 0; q < 4; ++q) yes[q] += expected[q] == "Ouiii";
        // Strictly smaller, so the first failure at the lowest vertex count is the one reported.
        if (test_path(g, boxes) != expected && n < smallest_n) {
            smallest_n = n;
            smallest = describe(g) + "; path:";
            for (long long v : path) smallest += ' ' + std::to_string(v);
        }
    }
    EXPECT_EQ(smallest, "");
    // Guards against a run that agrees only because nearly all answers are no: each question needs
    // a yes in more than one round in a hundred. The limit follows the number of rounds, which
    // scaled() sets.
    for (int q = 0; q < 4; ++q) EXPECT_GT(yes[q], rounds / 100) << "too few yes answers to question " << q;
}

}  // namespace
}  // namespace graphe::testing
