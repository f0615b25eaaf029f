#pragma once

#include "analysis/circuits.h"

namespace graphe::circuits {

// Moves every record to the list of its smallest vertex, rotated to start
// there, dropping the copies that list held already.
void Optimiser_Circuit(CircuitTables& t, int n, CircuitOutcome& out);
// Gathers the records left into Tab_Circuits, vertex by vertex.
void Pas_De_Redandance(CircuitTables& t, int n);

}  // namespace graphe::circuits
