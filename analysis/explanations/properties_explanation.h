#pragma once

#include <optional>
#include <vector>

#include "analysis/explanations/explanation.h"
#include "model/graph_store.h"

namespace graphe {

// Why the first tab answers as it does, by the program's own definitions:
// antisymmetric asks for exactly one arc between two distinct vertices,
// complete for at least one, and loops count for neither. Each witness is
// the first in scan order (B-EXPLAIN-FIRST-WITNESS).
struct PropertiesExplanation {
    bool symmetric = true;
    std::optional<Arc> arc_without_reverse;  // i -> j exists, j -> i does not

    bool antisymmetric = true;
    std::optional<Arc> pair_not_antisymmetric;  // i < j joined both ways, or not at all
    bool joined_both_ways = false;              // which of the two

    bool strongly_connected = true;
    std::optional<Arc> unreachable;  // no path leads from .from to .to
    std::vector<int> reached;        // the other vertices unreachable->from does reach
    // The strongly connected components, each in increasing order, ordered by
    // their smallest vertex.
    std::vector<std::vector<int>> components;

    bool complete = true;
    std::optional<Arc> pair_without_arc;  // i < j, neither i -> j nor j -> i

    ExplanationText text;
};

PropertiesExplanation explain_properties(const GraphStore& g);

}  // namespace graphe
