#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/graph_store.h"
#include "model/message.h"

namespace graphe {

// The texts of the path boxes Text1 .. Text10.
using PathBoxes = std::array<std::string, 10>;

// Entering box k (2..10): the warning to show when box k - 1 does not hold a
// vertex number, nothing otherwise.
MaybeMessage check_previous_box(const GraphStore& g, int k, std::string_view previous_box);

// "&Tester": Hamiltonian, pre-Hamiltonian, Eulerian, pre-Eulerian, each
// "Ouiii" or "Noooo", for Label22 .. Label25.
using PathAnswers = std::array<std::string, 4>;

PathAnswers test_path(const GraphStore& g, const PathBoxes& boxes);

}  // namespace graphe
