#pragma once

#include "model/graph_store.h"

namespace graphe {

// State of the circuit analysis of the third tab.
struct CircuitState {
    int Nb_Circuits = 0;
};

}  // namespace graphe
