#pragma once

// Reading back the vertices of a text the program wrote: a circuit line
// (1--->2--->1) or a best path (1  ---> 2 ).

#include <string_view>
#include <vector>

namespace graphe {

// The vertex numbers of `text` written as numbers joined by `separator`, the
// last one followed by `end`; empty when the text is not so made, or holds
// more numbers than a record (100). A number has four digits at most: a
// longer one is no vertex, and could overflow. The caller writes the list
// back to check it comes out the same (no leading zero).
std::vector<int> read_vertex_list(std::string_view text, std::string_view separator, std::string_view end);

}  // namespace graphe
