#pragma once

#include "analysis/circuits.h"

namespace graphe::circuits {

// The line shown when the graph has no circuit.
extern const char* const kNoCircuitsLine;

// One line per record of Tab_Circuits, vertex by vertex, a line equal to an
// earlier one dropped.
void build_lines(const CircuitTables& t, int n, CircuitOutcome& out);

}  // namespace graphe::circuits
