#pragma once

#include <array>
#include <string>

#include "model/graph_store.h"

namespace graphe {

// The level table of the fourth tab, read by the maximum value path.
// Room for 101 levels of up to 100 vertices, so every graph of 99 vertices fits.
struct LevelState {
    std::array<std::string, Taille_Tables> Lignes_Niveaux{};
    Entier Dernier_Niveau = 0;
    Matrice Niveaux{};  // [L][0] = vertex count of level L, [L][1..] = its vertices
    Entier Debut_Page_Niveaux = 0;
    ArcsSnapshot arcs;  // the arcs the table was computed for
};

}  // namespace graphe
