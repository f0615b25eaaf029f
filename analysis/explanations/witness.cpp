/*
 * Turns the explanation of a tab into things to point at on the graph: arcs, missing arcs,
 * vertices or components, each with a French legend. witness_of chooses a builder, which computes
 * the explanation anew and translates its fields into marks; the levels tab also gets columns of
 * vertices. No state is kept between calls, and an empty Witness means there is nothing to point
 * at.
 */
#include "analysis/explanations/witness.h"

#include <algorithm>
#include <cctype>

#include "analysis/explanations/circuits_explanation.h"
#include "analysis/explanations/levels_explanation.h"
#include "analysis/explanations/path_test_explanation.h"
#include "analysis/explanations/properties_explanation.h"
#include "analysis/explanations/value_path_explanation.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace {

Arc reverse(Arc a) { return {a.to, a.from}; }

// The braces fill the mark by position, so their order must follow the fields of WitnessMark.
void add(Witness& w, WitnessMarkKind kind, std::vector<Arc> arcs, std::vector<std::vector<int>> groups,
         std::string legend) {
    w.marks.push_back({kind, std::move(arcs), std::move(groups), std::move(legend)});
}

// Gives the form {1, 2}, {3}; an empty list gives an empty string.
std::string groups_text(const std::vector<std::vector<int>>& groups) {
    std::string s;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (k > 0) s += ", ";
        s += "{";
        for (std::size_t i = 0; i < groups[k].size(); ++i) s += (i ? ", " : "") + integer_text(groups[k][i]);
        s += "}";
    }
    return s;
}

// Marks follow the order of the four properties and are not merged. Two vertices without any arc
// get the same missing arc twice, once as not antisymmetric and once as not complete, each with
// its own legend.
Witness of_properties(const GraphStore& g) {
    const PropertiesExplanation e = explain_properties(g);
    Witness w;
    if (e.arc_without_reverse) {
        const Arc a = *e.arc_without_reverse;
        // The arc to point at is the absent one: if 1 → 2 exists alone, the mark is on 2 → 1.
        add(w, WitnessMarkKind::MissingArc, {reverse(a)}, {},
            "Non symétrique : " + arc_text(a) + " sans " + arc_text(reverse(a)));
    }
    if (e.pair_not_antisymmetric) {
        const Arc a = *e.pair_not_antisymmetric;
        const std::string pair = integer_text(a.from) + " et " + integer_text(a.to);
        if (e.joined_both_ways)
            add(w, WitnessMarkKind::Arc, {a, reverse(a)}, {},
                "Non antisymétrique : " + pair + " joints dans les deux sens");
        else
            add(w, WitnessMarkKind::MissingArc, {a}, {}, "Non antisymétrique : aucun arc entre " + pair);
    }
    if (e.unreachable) {
        const Arc a = *e.unreachable;
        add(w, WitnessMarkKind::Vertices, {}, {{a.to}},
            "Non fortement connexe : aucun chemin de " + integer_text(a.from) + " à " + integer_text(a.to));
        if (e.components.size() > 1)
            add(w, WitnessMarkKind::Components, {}, e.components,
                "Composantes fortement connexes : " + groups_text(e.components));
    }
    if (e.pair_without_arc) {
        const Arc a = *e.pair_without_arc;
        add(w, WitnessMarkKind::MissingArc, {a}, {},
            "Non complet : aucun arc entre " + integer_text(a.from) + " et " + integer_text(a.to));
    }
    return w;
}

// Typed numbers are long long and can be anything, so this test must come before they index
// Mat_Adj or are narrowed to int.
bool names_vertex(const GraphStore& g, long long v) { return v >= 1 && v <= g.Nb_Sommets; }

Witness of_path_test(const GraphStore& g, const PathBoxes& boxes) {
    const PathTestExplanation e = explain_path_test(g, boxes);
    Witness w;
    std::vector<Arc> steps;
    // Writing k + 1 < size keeps an empty path from wrapping around, as size - 1 would. Steps that
    // are not arcs are left out: for 1, 2, 9 in a graph of three vertices, at most 1 → 2 remains.
    for (std::size_t k = 0; k + 1 < e.path.size(); ++k)
        if (names_vertex(g, e.path[k]) && names_vertex(g, e.path[k + 1]) && g.Mat_Adj[e.path[k]][e.path[k + 1]] == 1)
            steps.push_back({static_cast<int>(e.path[k]), static_cast<int>(e.path[k + 1])});
    if (!steps.empty()) add(w, WitnessMarkKind::Arc, steps, {}, "Chemin testé : " + arcs_text(steps));
    // The verdicts often share their reason: one mark names them all,
    // "Hamiltonien, pré-hamiltonien, non : 1 → 3 n'est pas un arc".
    static const char* const kinds[] = {"Hamiltonien", "pré-hamiltonien", "eulérien", "pré-eulérien"};
    // These two lists run in parallel: named[r] collects the kinds that fail for reasons[r]. The
    // legend stays bare until all verdicts are read, since it is part of the comparison that finds
    // a shared reason.
    std::vector<WitnessMark> reasons;
    std::vector<std::string> named;
    auto reason = [&](std::size_t k, WitnessMarkKind kind, std::vector<Arc> arcs, std::vector<std::vector<int>> groups,
                      std::string text) {
        std::string kind_name = kinds[k];
        for (std::size_t r = 0; r < reasons.size(); ++r)
            if (reasons[r].kind == kind && reasons[r].arcs == arcs && reasons[r].groups == groups &&
                reasons[r].legend == text) {
                named[r] += ", " + kind_name;
                return;
            }
        // Only the kind that opens a legend is capitalised; those joined later stay as written in
        // kinds. The first letters are plain ASCII, so changing one byte is enough.
        kind_name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind_name[0])));
        reasons.push_back({kind, std::move(arcs), std::move(groups), std::move(text)});
        named.push_back(kind_name);
    };
    // k indexes both verdicts and kinds, so the names must keep the order of the verdicts.
    for (std::size_t k = 0; k < e.verdicts.size(); ++k) {
        const PathVerdict& v = e.verdicts[k];
        switch (v.reason) {
            case PathFailure::NotAnArc:
            case PathFailure::ArcUsedTwice:
                if (names_vertex(g, v.from) && names_vertex(g, v.to)) {
                    const Arc a{static_cast<int>(v.from), static_cast<int>(v.to)};
                    if (v.reason == PathFailure::NotAnArc)
                        reason(k, WitnessMarkKind::MissingArc, {a}, {}, arc_text(a) + " n'est pas un arc");
                    else
                        reason(k, WitnessMarkKind::Arc, {a}, {}, arc_text(a) + " est pris deux fois");
                }
                break;
            case PathFailure::RepeatedVertex:
                if (names_vertex(g, v.vertex))
                    reason(k, WitnessMarkKind::Vertices, {}, {{static_cast<int>(v.vertex)}},
                           "le sommet " + integer_text(v.vertex) + " revient");
                break;
            case PathFailure::NotVisited:
                reason(k, WitnessMarkKind::Vertices, {}, {v.vertices},
                       "jamais atteints : " + vertices_text(v.vertices));
                break;
            case PathFailure::ArcsNotUsed:
                reason(k, WitnessMarkKind::Arc, v.arcs, {}, "jamais pris : " + arcs_text(v.arcs));
                break;
            // The remaining reasons, such as a wrong length or a number that is no vertex, have no
            // arc or vertex of the graph to mark.
            default:
                break;
        }
    }
    // The prefix goes on once the names are complete, for example "Eulérien, pré-eulérien, non : 2
    // → 3 est pris deux fois".
    for (std::size_t r = 0; r < reasons.size(); ++r) {
        reasons[r].legend = named[r] + ", non : " + reasons[r].legend;
        w.marks.push_back(std::move(reasons[r]));
    }
    return w;
}

Witness of_levels(const LevelState& st, const GraphStore& g) {
    const LevelsExplanation e = explain_levels(st, g);
    Witness w;
    // Sized for direct indexing by vertex number, with a negative count taken as 0. It makes each
    // vertex appear in one column only, the first that lists it.
    std::vector<bool> placed(static_cast<std::size_t>(std::max<int>(g.Nb_Sommets, 0)) + 1, false);
    for (const LevelStep& s : e.steps) {
        std::vector<int> column;
        for (int v : s.vertices)
            if (names_vertex(g, v) && !placed[static_cast<std::size_t>(v)]) {
                placed[static_cast<std::size_t>(v)] = true;
                column.push_back(v);
            }
        // A step that adds no new vertex gives no column, so a column's position is not always its
        // level number.
        if (!column.empty()) w.columns.push_back(column);
    }
    // Vertices placed by no step share a last column, so none is lost: steps {1} and {2, 3} in a
    // graph of four vertices give {1}, {2, 3}, {4}.
    std::vector<int> rest;
    for (int v = 1; v <= g.Nb_Sommets; ++v)
        if (!placed[static_cast<std::size_t>(v)]) rest.push_back(v);
    if (!rest.empty()) w.columns.push_back(rest);
    if (!e.without_level.empty()) {
        add(w, WitnessMarkKind::Vertices, {}, {e.without_level}, "Sans niveau : " + vertices_text(e.without_level));
        // The circuit is read only when some vertex has no level, and is marked beside those
        // vertices.
        add(w, WitnessMarkKind::Arc, walk_arcs(e.circuit), {}, "Circuit qui reste : " + walk_text(e.circuit));
    }
    return w;
}

Witness of_circuits(const CircuitState& st, const GraphStore& g, int line) {
    const CircuitsExplanation e = explain_circuits(st, g, line);
    Witness w;
    if (!e.chosen_arcs.empty())
        add(w, WitnessMarkKind::Arc, e.chosen_arcs, {}, "Circuit expliqué : " + walk_text(e.chosen_walk));
    return w;
}

// in.goal is dereferenced unchecked, so the caller must have tested it. Refused fields give no
// rows and therefore no mark.
Witness of_value_path(const GraphStore& g, const LevelState& levels, const TabInputs& in) {
    const ValuePathExplanation e = explain_value_path(g, levels, in.first, in.second, *in.goal);
    Witness w;
    std::vector<int> excluded;
    for (const LabelRow& r : e.rows)
        if (r.excluded) excluded.push_back(r.vertex);
    // Rows come in level order, while the legend lists vertices by number: 7 beside the first
    // vertex and 3 beside the second become 3, 7.
    std::sort(excluded.begin(), excluded.end());
    if (!excluded.empty())
        add(w, WitnessMarkKind::Vertices, {}, {excluded},
            "Écartés (niveau du premier ou du second sommet) : " + vertices_text(excluded));
    return w;
}

}  // namespace

// Both optional inputs are tested here, before their builders read them; a tab not used yet gives
// an empty Witness.
Witness witness_of(AnalysisTab tab, const GraphStore& g, const AnalysisState& st, const TabInputs& in) {
    switch (tab) {
        case AnalysisTab::Properties:
            return of_properties(g);
        case AnalysisTab::PathTest:
            return in.tested_path ? of_path_test(g, *in.tested_path) : Witness{};
        case AnalysisTab::Circuits:
            return of_circuits(st.circuits, g, in.circuit_line);
        case AnalysisTab::Levels:
            return of_levels(st.levels, g);
        case AnalysisTab::ValuePath:
            return in.goal ? of_value_path(g, st.levels, in) : Witness{};
    }
    return {};
}

}  // namespace graphe
