#pragma once

#include <array>
#include <string>

#include "analysis/circuits.h"
#include "analysis/paging.h"
#include "model/graph_store.h"
#include "model/message.h"

namespace graphe {

// The level table of the fourth tab, read by the value paths. Room for 101
// levels of up to 100 vertices (B-LEVEL-CAPACITY).
struct LevelState {
    std::array<std::string, kTableSize> Lignes_Niveaux{};
    Int16 Dernier_Niveau = 0;
    VertexTable Niveaux{};  // [L][0] = vertex count of level L, [L][1..] = its vertices
    int Debut_Page_Niveaux = 0;
    ArcsSnapshot arcs;  // the arcs the table was computed for
};

// What the levels tab shows: the six row titles and the six level boxes.
using LevelTitles = std::array<std::string, kPageRows>;
struct LevelsDisplay {
    LevelTitles titles;
    Page page;
};

// The row titles of the first page, as the tab is built with them.
const LevelTitles& design_level_titles();

// "&Afficher les niveaux" first makes sure the circuits are counted: a count
// of 0, or one made for other arcs than the current ones, means the search
// must run (B-STALE-CIRCUITS).
bool circuits_need_counting(const CircuitState& circuits, const GraphStore& g);

// The question asked when the graph has circuits, before the levels.
MaybeMessage circuits_question(const CircuitState& circuits);

// The levels of the graph and their first page.
LevelsDisplay compute_levels(LevelState& st, const GraphStore& g);

// "Au&tre resultats".
LevelsDisplay next_level_page(LevelState& st);

}  // namespace graphe
