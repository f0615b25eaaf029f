/*
 * Picks the explanation that belongs to a tab and returns its text alone, dropping the structure
 * it came in. Properties and the path test are worked out from the graph, while the other tabs
 * also take circuits or levels from the stored analysis state.
 */
#include "analysis/explanations/tab_explanation.h"

#include "analysis/explanations/circuits_explanation.h"
#include "analysis/explanations/levels_explanation.h"
#include "analysis/explanations/path_test_explanation.h"
#include "analysis/explanations/properties_explanation.h"
#include "analysis/explanations/value_path_explanation.h"

namespace graphe {

ExplanationText explain_tab(AnalysisTab tab, const GraphStore& g, const AnalysisState& st, const TabInputs& in) {
    switch (tab) {
        case AnalysisTab::Properties:
            return explain_properties(g).text;
        case AnalysisTab::PathTest:
            // An empty optional means there is no test to explain; the check must come before the
            // dereference below.
            if (!in.tested_path) {
                ExplanationText t;
                t.add("Test du chemin");
                t.add("Aucun chemin n'a encore été testé : tapez un sommet par case, puis « Tester ».");
                return t;
            }
            return explain_path_test(g, *in.tested_path).text;
        case AnalysisTab::Circuits:
            return explain_circuits(st.circuits, g, in.circuit_line).text;
        case AnalysisTab::Levels:
            return explain_levels(st.levels, g).text;
        case AnalysisTab::ValuePath:
            // The goal stands for the whole search: first and second are read only when it is set.
            if (!in.goal) {
                ExplanationText t;
                t.add("Chemin de plus grande ou de plus petite valeur");
                t.add(
                    "Aucun chemin n'a encore été cherché : donnez les deux sommets, puis « Chemin MAX » ou "
                    "« Chemin MIN ».");
                return t;
            }
            return explain_value_path(g, st.levels, in.first, in.second, *in.goal).text;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return {};
}

}  // namespace graphe
