#pragma once

#include <string_view>
#include <vector>

#include "analysis/explanations/explanation.h"
#include "analysis/levels.h"
#include "analysis/value_path.h"
#include "model/graph_store.h"
#include "model/message.h"

namespace graphe {

// One row of the labelling table, in level order.
struct LabelRow {
    int vertex = 0;
    int level = 0;
    bool start = false;
    bool excluded = false;          // on the level of the first or second vertex without being it
    bool reached = false;           // holds a path from the first vertex
    int mark = 0;                   // its best value from the first vertex (0 for the start)
    std::vector<int> predecessors;  // those whose offer is the mark, in increasing order
};

// Why the second vertex has no path.
enum class NoPathReason { None, Refused, NoLevelTable, StaleLevelTable, EndBeforeStart, SameLevel, NotReached };

struct ValuePathExplanation {
    PathGoal goal = PathGoal::Greatest;
    MaybeMessage message;  // the warning the button shows, nothing else then
    int first = 0, second = 0;
    int start_level = 0, end_level = 0;
    std::vector<LabelRow> rows;           // the levels from the first vertex's to the second's
    std::vector<std::vector<int>> paths;  // those shown, at most three
    int kept = 0;                         // the paths the second vertex keeps (at most ten)
    std::vector<int> values;              // each shown path's total value
    NoPathReason reason = NoPathReason::None;
    ExplanationText text;
};

// What "Chemin &MAX" or "Chemin MI&N" (by `goal`) does with the two fields'
// texts, step by step.
ValuePathExplanation explain_value_path(const GraphStore& g, const LevelState& levels, std::string_view first,
                                        std::string_view second, PathGoal goal);

}  // namespace graphe
