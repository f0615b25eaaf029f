#include "drawing/graphviz_layout.h"

#include <graphviz/gvc.h>

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

namespace graphe {
namespace {

// Graphviz takes every name and value as a writable C string.
char* text(std::string& s) { return s.data(); }

void set(Agraph_t* g, int kind, std::string name, std::string value) { agattr(g, kind, text(name), text(value)); }

// Graphviz measures in points, 72 to the inch, and so does the picture: a
// size in the picture's unit is the same number of points. Written with a
// point whatever the user's locale: "0,5" would be read as 0 (B-DOT-LOCALE).
std::string inches(double points) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, points / 72);
    return std::string(digits, written.ptr);
}

// The C locale for this thread while Graphviz runs: it reads its attributes
// and writes its numbers with the C library, which follows LC_NUMERIC, and Qt
// sets that from the user's locale (B-DOT-LOCALE).
class CNumbers {
public:
    CNumbers() : previous_(c_locale() ? uselocale(c_locale()) : nullptr) {}
    ~CNumbers() {
        if (previous_) uselocale(previous_);
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t c_locale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

// One context for the run: each one Graphviz 2.42 makes loses a copy of its
// plugin configuration, so a window opened again and again must not make its
// own (B-DOT-CIRCUITS).
GVC_t* context() {
    static const std::unique_ptr<GVC_t, int (*)(GVC_t*)> shared = [] {
        // A warning of dot is no concern of the student's.
        agseterr(AGERR);
        return std::unique_ptr<GVC_t, int (*)(GVC_t*)>(gvContext(), gvFreeContext);
    }();
    return shared.get();
}

}  // namespace

std::vector<Point> GraphvizLayout::place(const LayoutRequest& request) {
    const CNumbers c_numbers;
    GVC_t* const gvc = context();
    if (!gvc || request.vertex_count < 1) return {};
    std::string name = "graphe";
    Agraph_t* g = agopen(text(name), Agdirected, nullptr);
    if (!g) return {};
    set(g, AGRAPH, "rankdir", "LR");
    // dot's gaps are between the vertices' borders, the request's between centres.
    set(g, AGRAPH, "ranksep", inches(request.rank_gap - request.vertex_diameter));
    set(g, AGRAPH, "nodesep", inches(request.vertex_gap - request.vertex_diameter));
    // Only the positions are read: no edge routing, and short searches for
    // fewer crossings and for the coordinates, which on dense graphs would
    // otherwise take seconds.
    set(g, AGRAPH, "splines", "");
    set(g, AGRAPH, "mclimit", "0.1");
    set(g, AGRAPH, "nslimit", "1");
    set(g, AGRAPH, "nslimit1", "1");
    set(g, AGNODE, "shape", "circle");
    set(g, AGNODE, "fixedsize", "true");
    set(g, AGNODE, "width", inches(request.vertex_diameter));
    set(g, AGNODE, "height", inches(request.vertex_diameter));
    set(g, AGNODE, "label", "");

    std::vector<Agnode_t*> nodes;
    nodes.reserve(request.vertex_count);
    for (int v = 1; v <= request.vertex_count; ++v) {
        std::string id = std::to_string(v);
        nodes.push_back(agnode(g, text(id), 1));
    }
    // dot 2.42 never frees the edges it turns round itself, so it must be
    // given none (B-DOT-CIRCUITS).
    for (auto [from, to] : arcs_without_circuits(request)) agedge(g, nodes[from - 1], nodes[to - 1], nullptr, 1);

    std::vector<Point> centres;
    if (gvLayout(gvc, g, "dot") == 0) {
        centres.reserve(nodes.size());
        // dot's y grows upwards, the picture's downwards.
        for (Agnode_t* n : nodes) centres.push_back({ND_coord(n).x, -ND_coord(n).y});
        gvFreeLayout(gvc, g);
    }
    agclose(g);
    return centres;
}

}  // namespace graphe
