#pragma once

#include <string_view>

#include "files/graph_document.h"

namespace graphe {

// A DOT text read by Graphviz's own parser (cgraph), then checked and
// numbered by make_document. cgraph keeps global state: calls are
// serialised, and what it would print goes into the message instead.
FileResult read_dot(std::string_view text, std::string_view file_name);

}  // namespace graphe
