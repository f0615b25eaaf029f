#pragma once

#include <vector>

#include "analysis/explanations/explanation.h"
#include "analysis/levels.h"
#include "model/graph_store.h"

namespace graphe {

// One step of the method: the vertices not placed yet with the fewest
// predecessors among them (none when no circuit is left) form the level,
// and the arcs leaving them are removed.
struct LevelStep {
    int level = 0;
    int predecessors = 0;        // the fewest remaining predecessors, 0 but where circuits remain
    std::vector<int> remaining;  // the vertices not placed when the step begins
    std::vector<int> vertices;   // the level
    std::vector<Arc> removed;    // arcs from the level to vertices not placed before
};

struct LevelsExplanation {
    bool computed = false;         // the levels tab has computed a table
    bool fresh = false;            // ... for the arcs the graph has now
    std::vector<LevelStep> steps;  // of the graph as it is now
    // At the first step where every remaining vertex keeps a predecessor: those
    // vertices, which the method leaves without a level, and one circuit among
    // them (its first vertex again at the end). Empty when no circuit remains.
    std::vector<int> without_level;
    std::vector<int> circuit;
    ExplanationText text;
};

LevelsExplanation explain_levels(const LevelState& st, const GraphStore& g);

}  // namespace graphe
