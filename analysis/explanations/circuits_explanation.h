#pragma once

#include <vector>

#include "analysis/circuits.h"
#include "analysis/explanations/explanation.h"
#include "model/graph_store.h"

namespace graphe {

struct CircuitsExplanation {
    bool analysed = false;  // a circuit search has run
    bool fresh = false;     // ... for the arcs the graph has now
    int count = 0;
    bool incomplete = false;       // the count shows "+"
    int chosen_line = 0;           // 1-based line explained, 0 for none
    std::vector<int> chosen_walk;  // its vertices, the first again at the end
    std::vector<Arc> chosen_arcs;
    ExplanationText text;
};

// The circuits tab as the last search left it; `chosen_line` (1-based) is the
// line whose arcs are given, none when out of range.
CircuitsExplanation explain_circuits(const CircuitState& st, const GraphStore& g, int chosen_line);

}  // namespace graphe
