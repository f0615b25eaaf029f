// Any text, given to the program as a GraphML file (Qt's QXmlStreamReader
// reads it). The checks are in fuzz_file_check.h.

#include "fuzz/fuzz_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text is told GraphML by its "<": every input is made one.
    std::string text = "<graphml>";
    text.append(reinterpret_cast<const char*>(data), size);
    graphe::fuzz::check_opening(text);
    return 0;
}
