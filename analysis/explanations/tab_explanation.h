#pragma once

#include <optional>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/explanations/explanation.h"
#include "analysis/path_test.h"
#include "analysis/value_path.h"
#include "model/graph_store.h"

namespace graphe {

// The five tabs of the analysis window, in their order.
enum class AnalysisTab { Properties, PathTest, Circuits, Levels, ValuePath };

// What a tab's answers were made from, as the window last used it.
struct TabInputs {
    std::optional<PathBoxes> tested_path;  // the boxes at the last "&Tester"
    int circuit_line = 0;                  // 1-based line of the circuit chosen, 0 for none
    // The two fields and the button at the last "Chemin &MAX" or "Chemin MI&N".
    std::optional<PathGoal> goal;
    std::string first, second;
};

// The explanation of the answers the given tab shows.
ExplanationText explain_tab(AnalysisTab tab, const GraphStore& g, const AnalysisState& st, const TabInputs& in);

}  // namespace graphe
