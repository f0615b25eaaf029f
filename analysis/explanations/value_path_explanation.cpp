/*
 * Explains how the path of greatest or smallest value between two vertices is found on the level
 * table. value_path is asked first whether the two fields are accepted; mark_paths then gives the
 * paths, and explain_value_path repeats the marking itself to record one row per vertex. The text
 * is written last, from those rows, the paths and, when there is no path, a reason. A level table
 * that does not match the graph is treated as holding no level.
 */
#include "analysis/explanations/value_path_explanation.h"

#include <algorithm>

#include "model/valeur_texte.h"

namespace graphe {

namespace {

// Why no path is shown, when none is.
NoPathReason no_path_reason(const LevelState& levels, bool fresh, const ValuePathExplanation& e) {
    // The order of these tests matters. Without a fresh table both levels keep their initial 0,
    // and a comparison made first would report the same level for two vertices that were never
    // looked up.
    if (!levels.arcs.taken) return NoPathReason::NoLevelTable;
    if (!fresh) return NoPathReason::StaleLevelTable;
    if (e.end_level < e.start_level) return NoPathReason::EndBeforeStart;
    if (e.end_level == e.start_level) return NoPathReason::SameLevel;
    return NoPathReason::NotReached;
}

// mark is indexed by vertex and must be complete, because a row stores its predecessors but not
// their marks. Vertex 2 with mark 3 and an arc of 4, and vertex 3 with mark 5 and an arc of 2,
// give "marque 7, par 2 (3 + 4) et 3 (5 + 2)."
void add_mark_table(ExplanationText& t, const ValuePathExplanation& e, const GraphStore& g,
                    const std::vector<int>& mark) {
    t.add("Le tableau des marques");
    for (const LabelRow& r : e.rows) {
        std::string p = "Niveau " + integer_text(r.level) + ", sommet " + integer_text(r.vertex) + " : ";
        // The start has no predecessors to list, and an excluded row is also not reached, so both
        // cases must be tested before the general ones.
        if (r.start) {
            p += "départ, marque 0.";
        } else if (r.excluded) {
            p += "écarté, car il est au niveau " +
                 std::string(r.level == e.start_level ? "du premier sommet." : "du second sommet.");
        } else if (!r.reached) {
            p += "aucun arc de valeur positive n'y arrive depuis un sommet marqué ; pas de chemin.";
        } else {
            p += "marque " + integer_text(r.mark) + ", par ";
            for (std::size_t k = 0; k < r.predecessors.size(); ++k) {
                const int u = r.predecessors[k];
                if (k) p += k + 1 == r.predecessors.size() ? " et " : ", ";
                p +=
                    integer_text(u) + " (" + integer_text(mark[u]) + " + " + integer_text(g.Mat_Val[u][r.vertex]) + ")";
            }
            p += ".";
        }
        t.add(p);
    }
}

void add_result(ExplanationText& t, const ValuePathExplanation& e, const GraphStore& g) {
    t.add("Résultat");
    for (std::size_t p = 0; p < e.paths.size(); ++p) {
        std::string s = walk_text(e.paths[p]) + " : valeur ";
        const std::vector<Arc> arcs = walk_arcs(e.paths[p]);
        for (std::size_t k = 0; k < arcs.size(); ++k)
            s += (k ? " + " : "") + integer_text(g.Mat_Val[arcs[k].from][arcs[k].to]);
        // A single arc already shows its value, so the total is added only for two or more (3 + 4
        // = 7) or for none, where it stands alone as 0.
        if (arcs.size() != 1) s += (arcs.empty() ? "" : " = ") + integer_text(e.values[p]);
        t.add(s + (arcs.empty() ? " (le premier et le second sommet sont le même)." : "."));
    }
    // The sentence spells out "trois", so it has to change together with kShownPaths.
    if (e.kept > kShownPaths)
        // A vertex keeps ten paths at most (B-PATH-LIMITS): ten may stand for more.
        t.add("Le sommet " + integer_text(e.second) + " garde " + integer_text(e.kept) + " chemins de même valeur" +
              (e.kept >= kMaxPaths ? " (il n'en garde pas plus)" : "") + " ; les trois premiers sont affichés.");
}

void add_no_path_text(ExplanationText& t, const ValuePathExplanation& e) {
    // None comes with paths already shown, and a refusal is explained before this function would
    // be called, so neither adds anything.
    switch (e.reason) {
        case NoPathReason::None:
        case NoPathReason::Refused:
            break;
        case NoPathReason::NoLevelTable:
            t.add(
                "Aucun chemin : les niveaux n'ont pas été calculés. La méthode en a besoin : « Afficher les niveaux » "
                "sur l'onglet des niveaux.");
            break;
        case NoPathReason::StaleLevelTable:
            t.add(
                "Aucun chemin : les niveaux ont été calculés pour d'autres arcs que ceux du graphe actuel. « Afficher "
                "les niveaux » les calcule à nouveau.");
            break;
        case NoPathReason::EndBeforeStart:
            t.add("Aucun chemin : le sommet " + integer_text(e.second) + " (niveau " + integer_text(e.end_level) +
                  ") est à un niveau plus bas que le sommet " + integer_text(e.first) + " (niveau " +
                  integer_text(e.start_level) + ") ; la méthode ne parcourt les niveaux que vers le haut.");
            break;
        case NoPathReason::SameLevel:
            t.add("Aucun chemin : les sommets " + integer_text(e.first) + " et " + integer_text(e.second) +
                  " sont au même niveau (" + integer_text(e.start_level) + ").");
            break;
        case NoPathReason::NotReached:
            t.add("Aucun chemin : aucune suite d'arcs de valeur positive ne mène de " + integer_text(e.first) + " à " +
                  integer_text(e.second) + " par les niveaux qui les séparent.");
            break;
    }
}

}  // namespace

ValuePathExplanation explain_value_path(const GraphStore& g, const LevelState& levels, std::string_view first,
                                        std::string_view second, PathGoal goal) {
    const int n = g.Nb_Sommets;
    const bool greatest = goal == PathGoal::Greatest;
    ValuePathExplanation e;
    e.goal = goal;
    ExplanationText& t = e.text;
    const std::string kind = greatest ? "plus grande" : "plus petite";

    // Called for its message alone. A refusal returns at once, before the two numbers are used as
    // indices into vectors of n + 1 cells.
    const PathOutcome outcome = value_path(g, levels, first, second, goal);
    if (outcome.message) {
        e.message = outcome.message;
        e.reason = NoPathReason::Refused;
        t.add(std::string("Chemin de ") + kind + " valeur");
        t.add("Le bouton refuse les deux champs : « " + outcome.message->prompt + " » Il faut donner dans chacun un " +
              "sommet du graphe, de 1 à " + integer_text(n) + ".");
        return e;
    }
    e.first = static_cast<int>(round_half_even(Valeur_Texte(first)));
    e.second = static_cast<int>(round_half_even(Valeur_Texte(second)));
    const BestPaths best = mark_paths(g, levels, e.first, e.second, goal);
    const bool fresh = levels.arcs.matches(g);
    t.add(std::string("Chemin de ") + kind + " valeur de " + integer_text(e.first) + " à " + integer_text(e.second));

    // The walk of mark_paths, told vertex by vertex (B-STALE-LEVELS,
    // B-ONLY-PATHS-OFFER): a stale table holds no level.
    const int last = fresh ? std::clamp<int>(levels.Dernier_Niveau, 0, kTableBound) : 0;
    const auto count = [&](int L) { return fresh ? std::clamp<int>(levels.Niveaux[L][0], 0, kTableBound) : 0; };
    // A vertex found on no level leaves its level at 0.
    for (int L = 0; L <= last; ++L)
        for (int k = 1; k <= count(L); ++k) {
            if (levels.Niveaux[L][k] == e.first) e.start_level = L;
            if (levels.Niveaux[L][k] == e.second) e.end_level = L;
        }
    std::vector<bool> excluded(n + 1), settled(n + 1), reached(n + 1);
    std::vector<int> mark(n + 1);
    // Only the first vertex counts on its own level, only the second on its own, and no vertex
    // outside the interval. With levels {1, 2}, {3}, {4, 5} and a search from 1 to 4, this
    // excludes 2 and 5. When the second vertex lies lower than the first, each level falls outside
    // and all listed vertices are excluded.
    for (int L = 0; L <= last; ++L)
        for (int k = 1; k <= count(L); ++k) {
            const int v = levels.Niveaux[L][k];
            if (!is_vertex(g, v)) continue;
            if (L < e.start_level || L > e.end_level || (L == e.start_level && v != e.first) ||
                (L == e.end_level && v != e.second))
                excluded[v] = true;
        }
    // An arc touching an excluded vertex counts as 0, which the test for positive values below
    // then drops.
    const auto value = [&](int u, int v) { return excluded[u] || excluded[v] ? 0 : int{g.Mat_Val[u][v]}; };
    // The start is settled by hand with mark 0, so the walk below skips it and its row comes
    // first.
    settled[e.first] = reached[e.first] = true;
    {
        LabelRow start;
        start.vertex = e.first;
        start.level = e.start_level;
        start.start = start.reached = true;
        e.rows.push_back(start);
    }
    // The upper bound is at least start_level, so the excluded neighbours of the first vertex get
    // their rows even when the second vertex is lower.
    for (int L = e.start_level; L <= std::max(e.start_level, e.end_level) && fresh; ++L)
        for (int k = 1; k <= count(L); ++k) {
            const int v = levels.Niveaux[L][k];
            if (!is_vertex(g, v) || settled[v]) continue;
            LabelRow row;
            row.vertex = v;
            row.level = L;
            if (excluded[v] || L == e.start_level) {
                row.excluded = excluded[v];
                if (row.excluded) e.rows.push_back(row);
                continue;
            }
            settled[v] = true;
            // B is the best offer so far, with 0 for none yet. A better offer restarts the
            // predecessor list and an equal one joins it: for the greatest value, offers 7 from 2,
            // 7 from 3 and 9 from 4 leave only 4, while for the smallest they leave 2 and 3.
            int B = 0;
            for (int u = 1; u <= n; ++u) {
                if (value(u, v) <= 0 || !reached[u]) continue;
                const int offer = value(u, v) + mark[u];
                if (B == 0 || (greatest ? offer > B : offer < B)) {
                    B = offer;
                    row.predecessors.assign(1, u);
                } else if (offer == B) {
                    row.predecessors.push_back(u);
                }
            }
            mark[v] = row.mark = static_cast<Int16>(B);  // held in 16 bits, as mark_paths holds it
            // Tested on the full-width B, not on the 16-bit mark, which could be 0 for a large
            // total.
            reached[v] = row.reached = B != 0;
            e.rows.push_back(std::move(row));
        }

    e.kept = static_cast<int>(best.paths.size());
    // kept counts all the paths held, while only the first kShownPaths are copied with their
    // totals. A path of a single vertex has no arcs and totals 0.
    for (std::size_t p = 0; p < best.paths.size() && p < static_cast<std::size_t>(kShownPaths); ++p) {
        e.paths.push_back(best.paths[p]);
        int sum = 0;
        for (Arc a : walk_arcs(best.paths[p])) sum += g.Mat_Val[a.from][a.to];
        e.values.push_back(sum);
    }
    if (e.paths.empty()) {
        e.reason = no_path_reason(levels, fresh, e);
    }

    t.add("La méthode des marques parcourt les niveaux, de celui du sommet " + integer_text(e.first) +
          " à celui du sommet " + integer_text(e.second) + ". La marque d'un sommet est la " + kind +
          " valeur d'un chemin depuis " + integer_text(e.first) +
          " : celle d'un prédécesseur déjà marqué plus la valeur de l'arc qui en vient. Seuls comptent les arcs de "
          "valeur positive ; les autres sommets du niveau du premier et du second sommet, et les niveaux hors de cet "
          "intervalle, sont écartés.");
    // Without a fresh table the rows hold only the start, so no table is shown.
    if (fresh) add_mark_table(t, e, g, mark);

    add_result(t, e, g);
    add_no_path_text(t, e);
    return e;
}

}  // namespace graphe
