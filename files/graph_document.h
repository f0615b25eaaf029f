#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/graph_store.h"

namespace graphe {

// What a graph file may hold to be opened: the store's own bounds.
inline constexpr int kMaxFileVertices = 99;
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// A graph as a file holds it: vertices 1..count, each arc once, in
// increasing (from, to) order, with its value.
struct DocumentArc {
    int from = 0;
    int to = 0;
    Int16 value = 0;
    bool operator==(const DocumentArc&) const = default;
};

struct GraphDocument {
    int count = 0;
    std::vector<DocumentArc> arcs;
    bool operator==(const GraphDocument&) const = default;
};

// A graph as a reader finds it in a file, before it is checked: the vertex
// names in order of first appearance, the arcs in file order with the texts
// of their two value attributes, and where each arc stands (for messages).
struct ReadArc {
    std::string tail;
    std::string head;
    std::optional<std::string> weight;
    std::optional<std::string> label;
    std::string where;
    // An undirected edge of a GraphML file that mixes both kinds.
    bool both_ways = false;
};

struct ReadGraph {
    bool directed = true;
    std::vector<std::string> vertices;
    std::vector<ReadArc> arcs;
};

// Either a document or the French message that says why the file is refused.
struct FileResult {
    std::optional<GraphDocument> document;
    std::string problem;
};

// The refusal of a file, in one form for every reason: the file is named,
// then what is wrong with it.
std::string file_problem(std::string_view file_name, std::string_view what);

// Checks a graph read from a file against the store's rules and numbers its
// vertices 1..N (B-FILE-NUMBERING, B-FILE-ARC-VALUE, B-FILE-REPEATED-ARC).
FileResult make_document(const ReadGraph& graph, std::string_view file_name);

// The store's graph: vertices 1..Nb_Sommets and the arcs of Mat_Adj with
// their values (B-FILE-VALUES-ON-ARCS).
GraphDocument document_of(const GraphStore& g);

// Replaces the whole store: count, arcs and values; nothing else is kept.
void put_in_store(const GraphDocument& document, GraphStore& g);

// The two formats written, numbers in the C locale whatever the user's.
std::string dot_text(const GraphDocument& document);
std::string graphml_text(const GraphDocument& document);

enum class FileFormat { Dot, GraphML, Unknown };
// Told by the text itself, not by the file's name: XML is taken for GraphML,
// a text opening with a DOT keyword (after blanks and comments) for DOT.
FileFormat format_of_text(std::string_view text);

// Reads a text in either format (B-FILE-REFUSED): the readers of both
// formats are given, so that the core stays free of the libraries.
using GraphReader = FileResult (*)(std::string_view text, std::string_view file_name);
FileResult read_graph_text(std::string_view text, std::string_view file_name, GraphReader dot, GraphReader graphml);

}  // namespace graphe
