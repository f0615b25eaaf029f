// Any text, given to the program as a DOT file (Graphviz's cgraph reads it).
// The checks are in fuzz_file_check.h.

#include "fuzz/fuzz_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text is told DOT by its first word: every input is made one.
    std::string text = "digraph ";
    text.append(reinterpret_cast<const char*>(data), size);
    graphe::fuzz::check_opening(text);
    return 0;
}
