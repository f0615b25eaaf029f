#pragma once

#include <array>
#include <vector>

#include "analysis/explanations/explanation.h"
#include "analysis/path_test.h"
#include "model/graph_store.h"

namespace graphe {

// The first reason, in the order the test looks at them (B-EXPLAIN-FIRST-WITNESS), why a sequence is
// not of a kind; None when it is.
enum class PathFailure {
    None,
    EmptyPath,       // no vertex typed (Eulerian: no step count to match)
    Length,          // the vertex count is not the graph's (Hamiltonian) or below it (pre-Hamiltonian)
    NotAnArc,        // the step from .from to .to is no arc
    NotAVertex,      // .vertex is no vertex of the graph
    RepeatedVertex,  // .vertex stands at .position and .second_position
    NotVisited,      // .vertices are never met
    ArcsNotUsed,     // .arcs are arcs of the graph that no step takes
    ArcUsedTwice,    // the step from .from to .to at .position takes the arc of .second_position again
};

struct PathVerdict {
    bool holds = false;
    PathFailure reason = PathFailure::None;
    long long from = 0, to = 0;  // a step, as typed (NotAnArc, ArcUsedTwice)
    long long vertex = 0;        // NotAVertex, RepeatedVertex
    int position = 0;            // 1-based: of a vertex, or of the step starting there
    int second_position = 0;
    std::vector<int> vertices;
    std::vector<Arc> arcs;
};

struct PathTestExplanation {
    std::vector<long long> path;  // the vertices tested, as "&Tester" reads them
    int vertex_count = 0;
    int arc_count = 0;
    // Hamiltonian, pre-Hamiltonian, Eulerian, pre-Eulerian, as Label22 .. Label25.
    std::array<PathVerdict, 4> verdicts;
    ExplanationText text;
};

PathTestExplanation explain_path_test(const GraphStore& g, const PathBoxes& boxes);

}  // namespace graphe
