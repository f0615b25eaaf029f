/*
 * Checks that explain_tab picks the right explanation for each tab and copes with the longest
 * graph the tests build. It receives the tab, the graph, the saved analysis state and the user's
 * inputs, and returns text whose first paragraph is a heading. The rows compare the first two
 * paragraphs, where a tab not used yet differs from one already used. The last test fills the
 * state first, then asks for every tab on a chain of 99 vertices and checks the exact counts and
 * marks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/explanations/levels_explanation.h"
#include "analysis/explanations/tab_explanation.h"
#include "analysis/explanations/value_path_explanation.h"
#include "tests/support/explanation_rows.h"
#include "tests/support/graph_builders.h"

namespace graphe::testing {
namespace {

struct TabCase {
    const char* name;
    AnalysisTab tab;
    bool used;  // the tab's button was pressed (Tester, Chemin MAX)
    const char* heading;
    const char* second;  // the paragraph after the heading
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabExplained : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabExplained, ByTheTabShown) {
    const TabCase& c = GetParam();
    // Shared by all rows, none of which runs a search on it. The rows for circuits and levels
    // expect the "not yet" texts, so nothing here may fill this state.
    static const auto st = std::make_unique<AnalysisState>();
    const GraphStore g = graph_of(2, {{1, 2}});
    TabInputs in;
    // Inputs left as constructed stand for a button not pressed. When one was, the path and the
    // value search are both filled in, so one setup serves either tab.
    if (c.used) {
        in.tested_path = PathBoxes{"1", "2"};
        in.goal = PathGoal::Greatest;
        in.first = "1";
        in.second = "2";
    }
    const ExplanationText t = explain_tab(c.tab, g, *st, in);
    // ASSERT and not EXPECT: the test must stop here, or the next lines would index past the end
    // of the vector.
    ASSERT_GE(t.paragraphs.size(), 2u);
    EXPECT_EQ(t.paragraphs[0], c.heading);
    EXPECT_EQ(t.paragraphs[1], c.second);
}

// The graph is the single arc 1 → 2, so symmetry fails and the tested path 1 → 2 has 2 vertices
// and 1 step. The searched value path row gets its text although no levels were computed in the
// state.
const TabCase tab_cases[] = {
    {"properties", AnalysisTab::Properties, false, "Propriétés du graphe", "a- Symétrique : Noooo"},
    {"path not tested yet", AnalysisTab::PathTest, false, "Test du chemin",
     "Aucun chemin n'a encore été testé : tapez un sommet par case, puis « Tester »."},
    {"path tested", AnalysisTab::PathTest, true, "Test du chemin",
     "Le chemin testé : 1 → 2 (2 sommets, 1 pas). Le graphe a 2 sommets et 1 arc."},
    {"circuits before a search", AnalysisTab::Circuits, false, "Les circuits du graphe",
     "Aucune recherche de circuits n'a encore été faite : « Analyser le GRPH » la lance."},
    {"levels before any", AnalysisTab::Levels, false, "Les niveaux",
     "Les niveaux n'ont pas encore été calculés (« Afficher les niveaux ») ; voici ce que la méthode donne pour le "
     "graphe actuel."},
    {"value path not searched yet", AnalysisTab::ValuePath, false, "Chemin de plus grande ou de plus petite valeur",
     "Aucun chemin n'a encore été cherché : donnez les deux sommets, puis « Chemin MAX » ou « Chemin MIN »."},
    {"value path searched", AnalysisTab::ValuePath, true, "Chemin de plus grande valeur de 1 à 2",
     "La méthode des marques parcourt les niveaux, de celui du sommet 1 à celui du sommet 2. La marque d'un sommet "
     "est la plus grande valeur d'un chemin depuis 1 : celle d'un prédécesseur déjà marqué plus la valeur de l'arc "
     "qui en vient. Seuls comptent les arcs de valeur positive ; les autres sommets du niveau du premier et du second "
     "sommet, et les niveaux hors de cet intervalle, sont écartés."},
};

INSTANTIATE_TEST_SUITE_P(Rows, TabExplained, ::testing::ValuesIn(tab_cases), case_name<TabCase>);

}  // namespace
}  // namespace graphe::testing

namespace graphe::testing {
namespace {

// At the largest graph: a chain of 99 vertices has 99 levels and one path
// through every vertex; every tab's explanation is made for it.
TEST(Explanations, ChainOfNinetyNineVertices) {
    GraphStore g = chain(99);
    // Gives each of the 98 arcs the value 1; the loop stops before 99, which has no next vertex.
    for (int v = 1; v < 99; ++v) g.Mat_Val[v][v + 1] = 1;
    const auto st = std::make_unique<AnalysisState>();
    // Both analyses come before the explanations, so that the tabs for circuits and levels
    // describe a filled state.
    compute_levels(st->levels, g);
    analyse_circuits(st->circuits, g);
    TabInputs in;
    in.goal = PathGoal::Greatest;
    in.first = "1";
    in.second = "99";
    in.tested_path = PathBoxes{"1", "2", "3"};
    // The cast relies on the tabs being numbered 0 to 4, so a new tab needs a higher bound to be
    // covered.
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_GE(explain_tab(static_cast<AnalysisTab>(tab), g, *st, in).paragraphs.size(), 2u);

    EXPECT_EQ(explain_levels(st->levels, g).steps.size(), 99u);
    const ValuePathExplanation e = explain_value_path(g, st->levels, "1", "99", PathGoal::Greatest);
    // Stops the test when there is no path, since paths[0] is read next.
    ASSERT_EQ(e.paths.size(), 1u);
    EXPECT_EQ(e.paths[0].size(), 99u);
    // The only path takes all 98 arcs of value 1, so its value is 98, which is also the mark of
    // the last row.
    EXPECT_EQ(e.values, std::vector<int>{98});
    EXPECT_EQ(e.rows.size(), 99u);
    EXPECT_EQ(e.rows.back().mark, 98);
}

}  // namespace
}  // namespace graphe::testing
