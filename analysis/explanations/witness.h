#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/explanations/explanation.h"
#include "analysis/explanations/tab_explanation.h"
#include "model/graph_store.h"

namespace graphe {

// How the picture shows one fact of an explanation.
enum class WitnessMarkKind {
    MissingArc,  // arcs the graph lacks, dashed
    Arc,         // arcs of the graph (or steps typed) drawn over
    Vertices,    // the vertices of `groups[0]` shaded
    Components,  // each group shaded in a colour of its own
};

struct WitnessMark {
    WitnessMarkKind kind = WitnessMarkKind::Arc;
    std::vector<Arc> arcs;
    std::vector<std::vector<int>> groups;
    std::string legend;  // its line in the picture's legend

    bool operator==(const WitnessMark&) const = default;
};

// The facts of the explanation shown that the picture can draw, each with
// its legend line (B-PICTURE-WITNESS).
struct Witness {
    std::vector<WitnessMark> marks;
    // The levels tab: the vertices of each step of the method, left to right,
    // where the picture puts its columns; empty for any other tab.
    std::vector<std::vector<int>> columns;

    bool empty() const { return marks.empty() && columns.empty(); }
    bool operator==(const Witness&) const = default;
};

// The witness of the explanation that explain_tab gives for the same inputs.
Witness witness_of(AnalysisTab tab, const GraphStore& g, const AnalysisState& st, const TabInputs& in);

}  // namespace graphe
