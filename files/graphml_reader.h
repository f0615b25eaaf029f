#pragma once

#include <string_view>

#include "files/graph_document.h"

namespace graphe {

// A GraphML text read by Qt's QXmlStreamReader, then checked and numbered by
// make_document. The first graph of the file is read, nested graphs
// flattened into it; a value is the edge's data of the key named "weight"
// (else "label"), or that key's default.
FileResult read_graphml(std::string_view text, std::string_view file_name);

}  // namespace graphe
