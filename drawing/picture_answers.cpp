/*
 * Draws the answers over a picture that already holds the graph, and puts graph and answers into
 * words. The texts shown are first read back into vertex lists, and those that do not fit the
 * graph are dropped. What remains is appended as strokes, rings and shades, each carrying the
 * index of its legend entry. The graph's own arcs stay at the front of picture.arcs, where both
 * drawing functions look up the curve to follow. The description draws on the same list of
 * highlights, so it names the same circuit and paths as the drawing.
 */
#include "drawing/picture_parts.h"

#include "analysis/circuits.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace picture_parts {

// An empty list is refused too. Passing this test is what allows the vertices to be used as
// indices into the graph's tables and the centres.
bool all_vertices(const GraphStore& g, const std::vector<int>& vertices) {
    return !vertices.empty() &&
           std::all_of(vertices.begin(), vertices.end(), [&](int v) { return v >= 1 && v <= vertex_count(g); });
}

// The values the paths count, step by step (B-PICTURE-LEGEND).
long long path_total(const GraphStore& g, const std::vector<int>& path) {
    // A path of one vertex has no step and gives 0. For 1, 2, 3 the sum is Mat_Val[1][2] +
    // Mat_Val[2][3]; whether an arc joins the two vertices is not checked here.
    long long total = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) total += g.Mat_Val[path[k]][path[k + 1]];
    return total;
}

// The answers whose texts are the program's own and name vertices of the
// graph, in legend order: the circuit, then the paths (B-PICTURE-ANSWERS).
std::vector<Highlight> highlights_of(const GraphStore& g, const ShownResults& shown) {
    std::vector<Highlight> out;
    const std::vector<int> circuit = circuit_vertices(shown.circuit);
    if (all_vertices(g, circuit)) out.push_back({"Circuit : " + shown.circuit, "Circuit", circuit, kCircuitColour});
    // Without a known goal the name is just "Chemin 1 (valeur 7)"; with the greatest asked for it
    // is "Chemin MAX 1 (valeur 7)".
    const char* kind = !shown.goal ? "" : *shown.goal == PathGoal::Greatest ? "MAX " : "MIN ";
    for (int p = 0; p < kShownPaths; ++p) {
        const std::vector<int> path = path_vertices(shown.paths[p]);
        if (!all_vertices(g, path)) continue;
        const std::string name =
            "Chemin " + std::string(kind) + integer_text(p + 1) + " (valeur " + integer_text(path_total(g, path)) + ")";
        // The legend drops the field's blank at the end.
        const std::string& text = shown.paths[p];
        // Number and colour follow the field, not the place in the legend: the second path keeps
        // its own when the first is missing. The cut removes one character whatever it is, so the
        // text must not be empty.
        out.push_back({name + " : " + text.substr(0, text.size() - 1), name, path, kPathColours[p]});
    }
    return out;
}

void add_highlights(GraphPicture& picture, const GraphStore& g, const std::vector<Point>& centres,
                    const std::vector<Highlight>& highlights) {
    const int n = vertex_count(g);
    // Answers sharing an arc are stacked, the first widest, so that each
    // shows as a band of its colour.
    std::vector<int> uses(kTableSize * kTableSize, 0);
    // This first pass counts how many answers use each arc, which has to be known before the first
    // stroke gets its width.
    std::vector<std::vector<int>> steps(highlights.size());
    for (std::size_t h = 0; h < highlights.size(); ++h) {
        const std::vector<int>& vs = highlights[h].vertices;
        for (std::size_t k = 0; k + 1 < vs.size(); ++k) {
            // Two vertices packed into one number, taken apart below by division and remainder.
            // This is unambiguous as long as vertex numbers stay below kTableSize.
            const int key = vs[k] * kTableSize + vs[k + 1];
            // An answer that takes the same step twice counts once, or its own repeats would widen
            // the band.
            if (std::find(steps[h].begin(), steps[h].end(), key) != steps[h].end()) continue;
            steps[h].push_back(key);
            ++uses[key];
        }
    }
    std::vector<int> drawn(kTableSize * kTableSize, 0);
    std::vector<int> rings(n + 1, 0);
    // Taken before anything is appended, so the search below never matches a step of an earlier
    // answer.
    const std::size_t graph_arcs = picture.arcs.size();
    for (std::size_t h = 0; h < highlights.size(); ++h) {
        const Highlight& hl = highlights[h];
        picture.legend.push_back({hl.legend, hl.colour});
        const int entry = static_cast<int>(picture.legend.size()) - 1;
        for (int key : steps[h]) {
            const int a = key / kTableSize;
            const int b = key % kTableSize;
            std::size_t base = 0;
            while (base < graph_arcs && (picture.arcs[base].from != a || picture.arcs[base].to != b)) ++base;
            ArcStroke step;
            if (base < graph_arcs) {
                // The step copies the curve of the arc, so it lies exactly over it. Without such
                // an arc it gets a curve of its own and is dashed; the blank colour and zero width
                // given there are filled in just below.
                step = picture.arcs[base];
            } else {
                const Shape s = choose_shape(g, centres, a, b);
                step = {a, b, s.curve, s.head, {}, 0, -1, true};
            }
            step.colour = hl.colour;
            // With three answers on one arc the widths are 12, 8 and 4. Later strokes are painted
            // over earlier ones, so each leaves its edges in sight. The head keeps its tip and
            // direction and only grows.
            step.width = kHighlightWidth * (uses[key] - drawn[key]++);
            // A wide stroke needs a head to match, or its end shows beside the tip.
            step.head = head_at(step.head.tip, (step.head.left + step.head.right) * 0.5, kArrowLength + step.width,
                                kArrowHalfWidth + step.width / 2);
            step.legend_entry = entry;
            picture.arcs.push_back(step);
        }
        std::vector<int> visited;
        for (int v : hl.vertices) {
            // A vertex met again, such as the start of a circuit where it closes, gets one ring
            // per answer.
            if (std::find(visited.begin(), visited.end(), v) != visited.end()) continue;
            visited.push_back(v);
            // Rings of different answers nest outwards, each touching the one before: the first
            // has radius 18 + 2 + 1.5 = 21.5, the second 24.5.
            const double radius = kVertexRadius + 2 + kRingWidth / 2 + kRingWidth * rings[v]++;
            picture.rings.push_back({v, entry, centres[v - 1], radius, hl.colour});
        }
    }
}

// The facts of the explanation, after the answers (B-PICTURE-WITNESS).
void add_witness(GraphPicture& picture, const GraphStore& g, const std::vector<Point>& centres, const Witness& w) {
    const int n = vertex_count(g);
    // The steps of the highlights are already in the list but carry a legend index from 0 up, so
    // counting the negative ones gives the length of the graph's own part at the front.
    const std::size_t graph_arcs =
        std::count_if(picture.arcs.begin(), picture.arcs.end(), [](const ArcStroke& a) { return a.legend_entry < 0; });
    std::size_t with_arcs = 0;
    // Facts on one arc are stacked, the first widest, and a vertex named
    // shows round its component's shade: each stays in sight.
    std::unordered_map<int, int> uses;
    for (const WitnessMark& m : w.marks)
        for (const Arc& a : m.arcs) ++uses[a.from * kTableSize + a.to];
    for (const WitnessMark& m : w.marks) {
        // The index the entry will have if it is added at the end of this turn. Nothing else may
        // be added to the legend in between, or the parts drawn would point to the wrong text.
        const int entry = static_cast<int>(picture.legend.size());
        Swatch swatch = Swatch::Line;
        // Only facts that have arcs move the colour on; a fourth such fact starts again with the
        // first colour.
        const Rgb arc_colour = kWitnessArcColours[with_arcs % kWitnessArcColours.size()];
        if (!m.arcs.empty()) ++with_arcs;
        Rgb colour = arc_colour;
        if (m.kind == WitnessMarkKind::MissingArc) swatch = Swatch::DashedLine;
        if (m.kind == WitnessMarkKind::Vertices) {
            swatch = Swatch::Disc;
            colour = kWitnessShade;
        }
        // The groups below each have their own shade, but the legend has room for one: that of the
        // first group.
        if (m.kind == WitnessMarkKind::Components) {
            swatch = Swatch::Disc;
            colour = kComponentShades[0];
        }
        bool drawn = false;
        for (const Arc& a : m.arcs) {
            // Facts may name vertices outside the present graph; these are passed over, here and
            // for the shades, before any table or centre is read.
            if (a.from < 1 || a.from > n || a.to < 1 || a.to > n) continue;
            ArcStroke stroke;
            std::size_t base = 0;
            while (base < graph_arcs && (picture.arcs[base].from != a.from || picture.arcs[base].to != a.to)) ++base;
            // A fact about an existing arc follows that arc's curve. A missing arc, or one the
            // graph does not have, needs a new curve.
            if (m.kind == WitnessMarkKind::Arc && base < graph_arcs) {
                stroke = picture.arcs[base];
            } else {
                // A missing arc bends as it would beside its reverse.
                GraphStore with_arc = g;
                // Set in a copy, so the graph being described does not change.
                with_arc.Mat_Adj[a.from][a.to] = 1;
                const Shape s = choose_shape(with_arc, centres, a.from, a.to);
                stroke = {a.from, a.to, s.curve, s.head, {}, 0, -1, true};
            }
            stroke.colour = arc_colour;
            // The count goes down before use, so the last fact on an arc has the base width 2 +
            // 1.5 = 3.5 and the one before it 6.5.
            stroke.width = kHighlightWidth / 2 + kArcWidth + 3 * --uses[a.from * kTableSize + a.to];
            stroke.dashed = m.kind == WitnessMarkKind::MissingArc || base >= graph_arcs;
            stroke.legend_entry = entry;
            picture.arcs.push_back(stroke);
            drawn = true;
        }
        for (std::size_t k = 0; k < m.groups.size(); ++k)
            for (int v : m.groups[k]) {
                if (v < 1 || v > n) continue;
                // The six component shades repeat: a seventh group looks like the first.
                const Rgb shade = m.kind == WitnessMarkKind::Components ? kComponentShades[k % kComponentShades.size()]
                                                                        : kWitnessShade;
                // 33 for a named vertex against 27 for a component, which leaves a rim of 6.
                const double radius = m.kind == WitnessMarkKind::Vertices ? kShadeRadius + 6 : kShadeRadius;
                picture.shades.push_back({v, entry, centres[v - 1], shade, radius});
                drawn = true;
            }
        // A fact with nothing drawn gets no entry, and the next one takes over its index, so the
        // legend has no gaps.
        if (drawn) picture.legend.push_back({m.legend, colour, swatch});
    }
}

// Gives "1 vers 2 vers 3"; a single vertex stands alone and an empty list gives an empty text.
std::string vertices_in_words(const std::vector<int>& vertices) {
    std::string s;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        if (k > 0) s += " vers ";
        s += integer_text(vertices[k]);
    }
    return s;
}

}  // namespace picture_parts

using namespace picture_parts;

std::string describe_graph(const GraphStore& g, const ShownResults& shown) {
    const int n = vertex_count(g);
    if (n == 0) return "Aucun sommet.";
    // The arcs are written apart because their number, known only after the loop, comes first in
    // the sentence.
    std::string arcs;
    int count = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (!has_arc(g, i, j)) continue;
            // The first arc brings the colon and the others a comma, as in "2 sommets, 2 arcs : 1
            // vers 2 (valeur 5), 2 vers 1."
            arcs += count++ ? ", " : " : ";
            arcs += integer_text(i) + " vers " + integer_text(j);
            // A value of zero or less is not said, just as the drawing shows none.
            if (g.Mat_Val[i][j] > 0) arcs += " (valeur " + integer_text(g.Mat_Val[i][j]) + ")";
        }
    std::string s = integer_text(n) + (n == 1 ? " sommet, " : " sommets, ");
    if (count == 0)
        s += "aucun arc.";
    else
        s += integer_text(count) + (count == 1 ? " arc" : " arcs") + arcs + ".";
    // Uses the short name and not the legend text, which already contains the path as its field
    // shows it; the vertices would otherwise be read out twice.
    for (const Highlight& h : highlights_of(g, shown)) s += " " + h.name + " : " + vertices_in_words(h.vertices) + ".";
    for (const WitnessMark& m : shown.witness.marks) s += " " + m.legend + ".";
    return s;
}

}  // namespace graphe
