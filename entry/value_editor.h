#pragma once

#include "model/graph_store.h"

namespace graphe {

// The value editor's last clicked cell, kept for the whole run, also while
// the editor is closed.
struct ValueEditorState {
    Entier Derniere_Ligne = 0;
    Entier Derniere_Colonne = 0;
};

}  // namespace graphe
