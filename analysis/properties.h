#pragma once

#include <array>

#include "model/graph_store.h"

namespace graphe {

using Booleens = std::array<std::array<bool, Taille_Tables>, Taille_Tables>;

// Working marks of the strong-connectivity search, kept on the window state.
struct PropertiesWork {
    Booleens Chemin_Connu{};
    Booleens Deja_Visite{};
};

}  // namespace graphe
