#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/levels.h"
#include "model/graph_store.h"
#include "model/message.h"

namespace graphe {

// A vertex keeps at most this many paths of best value (the first ones in
// the order they are gathered); three of the second vertex are shown
// (B-PATH-LIMITS).
inline constexpr int kMaxPaths = 10;
inline constexpr int kShownPaths = 3;

// "Chemin &MAX" looks for the paths of greatest value, "Chemin MI&N" for
// those of smallest value; everything else is the same walk (B-MIN-PATH).
enum class PathGoal { Greatest, Smallest };

// What either button leaves: either a warning, the result fields then keeping
// their texts, or the texts of Text19, Text20, Text21 (empty where no path).
struct PathOutcome {
    MaybeMessage message;
    std::array<std::string, kShownPaths> Res_Chemins;
};

PathOutcome value_path(const GraphStore& g, const LevelState& levels, std::string_view first, std::string_view second,
                       PathGoal goal);

// Leaving Text17 or Text18: a vertex number above Nb_Sommets is refused.
MaybeMessage range_check_on_leave(const GraphStore& g, std::string_view field);

// The marking itself, for two vertices of the graph: the mark (best value)
// of Second_Noeud and the paths it keeps, each from Premier_Noeud to
// Second_Noeud, in the order they were gathered.
struct BestPaths {
    int mark = 0;
    std::vector<std::vector<int>> paths;
};

BestPaths mark_paths(const GraphStore& g, const LevelState& levels, int Premier_Noeud, int Second_Noeud, PathGoal goal);

// The vertices joined by "  ---> ", with one blank after the last: "1  ---> 2 ".
std::string path_text(const std::vector<int>& path);

// Back from a path text to its vertices; empty for any text path_text does
// not write.
std::vector<int> path_vertices(std::string_view text);

}  // namespace graphe
