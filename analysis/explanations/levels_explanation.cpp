/*
 * Replays the level method on the current graph and tells each step in French. The first loop
 * places vertices level by level and records every step; the text is then written from those
 * records alone. The stored LevelState serves only to say whether the displayed levels exist and
 * are up to date. When no remaining vertex is free of predecessors, the vertices left are kept and
 * circuit_among finds one circuit to show as an example.
 */
#include "analysis/explanations/levels_explanation.h"

#include <algorithm>

#include "model/valeur_texte.h"

namespace graphe {
namespace {

// A circuit among `remaining`, where every vertex has a predecessor: going
// back from the smallest along the smallest remaining predecessor must meet
// a vertex again.
std::vector<int> circuit_among(const GraphStore& g, const std::vector<int>& remaining) {
    const int n = g.Nb_Sommets;
    // Vertices are numbered from 1, hence n + 1 elements with index 0 unused.
    std::vector<bool> left(n + 1);
    for (int v : remaining) left[v] = true;
    std::vector<int> back{remaining.front()};
    // Index of each vertex in back, or -1 if not met yet; it gives the place where the circuit
    // starts when a vertex comes up again.
    std::vector<int> seen_at(n + 1, -1);
    seen_at[back.front()] = 0;
    // Each round returns or adds a vertex not met before, so the loop ends within n rounds. With
    // arcs 1 -> 2, 2 -> 3 and 3 -> 1, back grows to 1, 3, 2; the predecessor of 2 is 1, already at
    // index 0. Reversing gives 2, 3, 1, and putting 1 in front gives 1, 2, 3, 1. Vertices before
    // that index only led to the circuit and are dropped.
    for (;;) {
        const int v = back.back();
        int u = 1;
        while (u <= n && !(left[u] && g.Mat_Adj[u][v] == 1)) ++u;
        if (u > n) return {};  // cannot happen while every remaining vertex has a predecessor
        if (seen_at[u] >= 0) {
            // back[seen_at[u]] = u ... v, walked backwards: u <- ... <- v <- u.
            std::vector<int> c(back.begin() + seen_at[u], back.end());
            std::reverse(c.begin(), c.end());  // v ... u, along the arcs, then v's predecessor u
            c.insert(c.begin(), u);            // u -> v -> ... -> u
            return c;
        }
        seen_at[u] = static_cast<int>(back.size());
        back.push_back(u);
    }
}

}  // namespace

LevelsExplanation explain_levels(const LevelState& st, const GraphStore& g) {
    const int n = g.Nb_Sommets;
    LevelsExplanation e;
    e.computed = st.arcs.taken;
    e.fresh = st.arcs.matches(g);

    // The steps of compute_levels for the arcs as they are now, told one by
    // one (B-EXPLAIN-CURRENT-GRAPH).
    std::vector<bool> placed(n + 1);
    int placed_count = 0;
    // The minimum below is reached by at least one vertex, so every step places something and the
    // loop ends. s.remaining is never empty here, which front() relies on.
    while (placed_count < n) {
        LevelStep s;
        s.level = static_cast<int>(e.steps.size());
        std::vector<int> pred(n + 1);
        for (int v = 1; v <= n; ++v) {
            if (placed[v]) continue;
            s.remaining.push_back(v);
            // A loop counts its vertex as its own predecessor, so such a vertex never reaches 0.
            for (int u = 1; u <= n; ++u)
                if (!placed[u]) pred[v] += g.Mat_Adj[u][v];
        }
        s.predecessors = pred[s.remaining.front()];
        for (int v : s.remaining) s.predecessors = std::min(s.predecessors, pred[v]);
        for (int v : s.remaining)
            if (pred[v] == s.predecessors) s.vertices.push_back(v);
        // Must run before the level is marked as placed: arcs between two vertices of the level,
        // and loops, are removed too and would be missed afterwards.
        for (int w : s.vertices)
            for (int u = 1; u <= n; ++u)
                if (!placed[u] && g.Mat_Adj[w][u] == 1) s.removed.push_back({w, u});
        // Only the first blocked step is kept. Placing vertices in spite of a circuit can free
        // others, so later steps may have a minimum of 0 again, or be blocked once more.
        if (s.predecessors > 0 && e.without_level.empty()) {
            e.without_level = s.remaining;
            e.circuit = circuit_among(g, s.remaining);
        }
        for (int w : s.vertices) placed[w] = true;
        placed_count += static_cast<int>(s.vertices.size());
        e.steps.push_back(std::move(s));
    }

    ExplanationText& t = e.text;
    t.add("Les niveaux");
    if (!e.computed)
        t.add(
            "Les niveaux n'ont pas encore été calculés (« Afficher les niveaux ») ; voici ce que la méthode donne "
            "pour le graphe actuel.");
    else if (!e.fresh)
        t.add(
            "Attention : les niveaux affichés ont été calculés pour d'autres arcs ; voici ce que la méthode donne "
            "pour le graphe actuel.");
    if (n == 0) {
        t.add("Le graphe n'a aucun sommet.");
        return e;
    }
    t.add(
        "À chaque étape, les sommets restants qui n'ont plus de prédécesseur parmi les sommets restants forment le "
        "niveau suivant ; on les retire, avec les arcs qui en partent, et on recommence.");
    for (const LevelStep& s : e.steps) {
        std::string p = "Niveau " + integer_text(s.level) + " : ";
        if (s.predecessors == 0) {
            p += (s.vertices.size() == 1 ? "le sommet " : "les sommets ") + vertices_text(s.vertices) +
                 (s.vertices.size() == 1 ? " n'a" : " n'ont") + " plus de prédécesseur.";
        } else {
            // Later steps have fewer vertices remaining, so this equality holds only for the first
            // blocked step, which gets the longer sentence.
            p += s.remaining == e.without_level ? "il ne reste aucun sommet sans prédécesseur. Le programme place "
                                                : "le programme place ";
            p += std::string(s.vertices.size() == 1 ? "le sommet " : "les sommets ") + vertices_text(s.vertices) +
                 ", qui " + (s.vertices.size() == 1 ? "a" : "ont") + " le moins de prédécesseurs restants (" +
                 integer_text(s.predecessors) + ").";
        }
        if (s.removed.empty())
            p += " Aucun arc n'en part vers les sommets restants.";
        else
            p += (s.removed.size() == 1 ? " Arc retiré : " : " Arcs retirés : ") + arcs_text(s.removed) + ".";
        t.add(p);
    }
    if (!e.without_level.empty()) {
        std::string p = "Il reste des circuits : dans la méthode des niveaux, " +
                        std::string(e.without_level.size() == 1 ? "le sommet " : "les sommets ") +
                        vertices_text(e.without_level) + (e.without_level.size() == 1 ? " n'a" : " n'ont") +
                        " pas de niveau, car chacun garde un prédécesseur";
        if (!e.circuit.empty()) p += " ; par exemple le circuit " + walk_text(e.circuit);
        t.add(p +
              ". Les niveaux donnés à partir de là sont ceux que le programme montre quand on choisit de les "
              "afficher quand même.");
    }
    return e;
}

}  // namespace graphe
