#pragma once

#include <array>
#include <string>

#include "model/graph_store.h"

namespace graphe {

using Booleens = std::array<std::array<bool, Taille_Tables>, Taille_Tables>;

// Working marks of the strong-connectivity search, kept on the window state.
struct PropertiesWork {
    Booleens Chemin_Connu{};
    Booleens Deja_Visite{};
};

// The four answers of the first tab, "Ouiii" or "Noooo" each: a- symmetric,
// b- antisymmetric, c- strongly connected, d- complete, in that order.
using Reponses_Proprietes = std::array<std::string, 4>;

Reponses_Proprietes Proprietes_Graphe(const GraphStore& g, PropertiesWork& w);

// True exactly when a path of one or more arcs leads from in1 to j1.
bool trouve_chemin(const GraphStore& g, PropertiesWork& w, int in1, int j1);

}  // namespace graphe
