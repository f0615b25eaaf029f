#pragma once

namespace graphe {

// The yes / no answer of the properties and of the path test.
inline const char* answer_text(bool yes) { return yes ? "Ouiii" : "Noooo"; }

}  // namespace graphe
