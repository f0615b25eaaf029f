/*
 * Turns arcs, vertices and counts into the French phrases that the explanations are built from.
 * The list functions share enumerate, which places the separators.
 */
#include "analysis/explanations/explanation.h"

#include "model/valeur_texte.h"

namespace graphe {
namespace {

template <class T, class F>
std::string enumerate(const std::vector<T>& items, F text_of) {
    std::string s;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // The last item is preceded by " et " and the others by a comma, so two items give "1 et
        // 2" with no comma.
        if (k > 0) s += k + 1 == items.size() ? " et " : ", ";
        s += text_of(items[k]);
    }
    return s;
}

}  // namespace

std::string ExplanationText::text() const {
    std::string s;
    for (const std::string& p : paragraphs) {
        if (!s.empty()) s += "\n\n";
        s += p;
    }
    return s;
}

std::string arc_text(Arc a) { return integer_text(a.from) + " → " + integer_text(a.to); }

std::string arcs_text(const std::vector<Arc>& arcs) { return enumerate(arcs, arc_text); }

std::string vertices_text(const std::vector<int>& vertices) {
    return enumerate(vertices, [](int v) { return integer_text(v); });
}

std::string walk_text(const std::vector<int>& walk) {
    std::string s;
    for (std::size_t k = 0; k < walk.size(); ++k) {
        if (k > 0) s += " → ";
        s += integer_text(walk[k]);
    }
    return s;
}

std::string count_text(long long count, const char* singular, const char* plural) {
    // 0, 1 and -1 take the singular.
    return integer_text(count) + ' ' + (count >= 2 || count <= -2 ? plural : singular);
}

std::vector<Arc> walk_arcs(const std::vector<int>& walk) {
    std::vector<Arc> arcs;
    // Starts at the second vertex, so a walk of k vertices gives k - 1 arcs and an empty or
    // one-vertex walk gives none.
    for (std::size_t k = 1; k < walk.size(); ++k) arcs.push_back({walk[k - 1], walk[k]});
    return arcs;
}

}  // namespace graphe
