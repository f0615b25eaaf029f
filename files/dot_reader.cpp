#include "files/dot_reader.h"

#include <graphviz/cgraph.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The scanner of cgraph's parser (flex's, exported by libcgraph).
extern "C" int aaglex_destroy(void);

namespace graphe {

namespace {

std::mutex cgraph_mutex;
// cgraph hands its messages to one process-wide function; only the read
// holding cgraph_mutex collects them.
std::string* collected = nullptr;

int collect_message(char* message) {
    if (collected && message && collected->size() < 4096) *collected += message;
    return 0;
}

// "syntax error in line 3 near 'x'" -> "ligne 3 : ..."; the line is what
// the user can look for, cgraph's English words are not repeated.
std::string syntax_problem(const std::string& messages) {
    std::string where;
    const std::size_t at = messages.find("line ");
    if (at != std::string::npos) {
        std::size_t end = at + 5;
        while (end < messages.size() && messages[end] >= '0' && messages[end] <= '9') ++end;
        if (end > at + 5) where = "ligne " + messages.substr(at + 5, end - at - 5) + " : ";
    }
    std::string near;
    const std::size_t n = messages.find("near '");
    if (n != std::string::npos) {
        const std::size_t close = messages.find('\'', n + 6);
        if (close != std::string::npos && close - n - 6 <= 40)
            near = " près de « " + messages.substr(n + 6, close - n - 6) + " »";
    }
    return where + "le texte n'est pas du DOT valide" + near;
}

std::optional<std::string> attribute(void* object, const char* name) {
    const char* value = agget(object, const_cast<char*>(name));
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace

FileResult read_dot(std::string_view text, std::string_view file_name) {
    const std::string source(text);
    std::string messages;
    Agraph_t* g = nullptr;
    {
        const std::lock_guard lock(cgraph_mutex);
        collected = &messages;
        const agusererrf previous = agseterrf(collect_message);
        agreseterrors();
        g = agmemread(source.c_str());
        // cgraph's scanner keeps what follows the first graph, and a string
        // or comment it left open there, for its next call: another file
        // would be read after it. Destroyed, it starts afresh next time
        // (B-FILE-REFUSED: the first graph is the file's).
        aaglex_destroy();
        const bool failed = agerrors() >= AGERR;

        agseterrf(previous);
        collected = nullptr;
        if (failed && g) {
            agclose(g);
            g = nullptr;
        }
    }
    if (!g) return {std::nullopt, file_problem(file_name, syntax_problem(messages))};

    ReadGraph graph;
    graph.directed = agisdirected(g) != 0;
    const char* arrow = graph.directed ? " -> " : " -- ";
    std::vector<std::pair<IDTYPE, ReadArc>> arcs;
    for (Agnode_t* n = agfstnode(g); n; n = agnxtnode(g, n)) {
        graph.vertices.emplace_back(agnameof(n));
        for (Agedge_t* e = agfstout(g, n); e; e = agnxtout(g, e)) {
            ReadArc arc;
            arc.tail = agnameof(agtail(e));
            arc.head = agnameof(aghead(e));
            arc.weight = attribute(e, "weight");
            arc.label = attribute(e, "label");
            arc.where = "l'arc " + arc.tail + arrow + arc.head;
            arcs.emplace_back(static_cast<IDTYPE>(AGSEQ(e)), std::move(arc));
        }
    }
    agclose(g);
    // In the order of the file, for B-FILE-REPEATED-ARC.
    std::sort(arcs.begin(), arcs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [seq, arc] : arcs) graph.arcs.push_back(std::move(arc));
    return make_document(graph, file_name);
}

}  // namespace graphe
