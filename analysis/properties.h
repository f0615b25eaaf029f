#pragma once

#include <array>
#include <string>

#include "model/graph_store.h"

namespace graphe {

using BoolTable = std::array<std::array<bool, kTableSize>, kTableSize>;

// Working marks of the strong-connectivity search, kept on the window state.
struct PropertiesWork {
    BoolTable Chemin_Connu{};
    BoolTable Deja_Visite{};
};

// The four answers of the first tab, "Ouiii" or "Noooo" each: a- symmetric,
// b- antisymmetric, c- strongly connected, d- complete, in that order.
using PropertyAnswers = std::array<std::string, 4>;

PropertyAnswers Proprietes_Graphe(const GraphStore& g, PropertiesWork& w);

// True exactly when a path of one or more arcs leads from in1 to j1.
bool trouve_chemin(const GraphStore& g, PropertiesWork& w, int in1, int j1);

}  // namespace graphe
