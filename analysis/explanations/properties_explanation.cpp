/*
 * Answers four yes-or-no questions about a graph and says in French why each answer holds or
 * fails. explain_properties works in two steps whose order matters: find_witnesses fills the
 * result with answers, counterexamples and components, then write_text turns those fields into
 * sentences. An answer is true exactly when its search ends without a counterexample, so an empty
 * graph gets four times yes. The graph is only read; the result structure is all that the two
 * steps share.
 */
#include "analysis/explanations/properties_explanation.h"

#include "analysis/answer.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace {

using Reach = std::vector<std::vector<bool>>;

// reach[i][j]: a path of one or more arcs leads from i to j.
Reach reachability(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    // Row and column 0 stay unused, so that vertex numbers index the table directly.
    Reach reach(n + 1, std::vector<bool>(n + 1));
    std::vector<int> stack;
    // Each vertex s gets its own depth-first search. s goes on the stack without being marked, so
    // reach[s][s] becomes true only when a loop or a circuit comes back to it. With arcs 1 → 2 and
    // 2 → 1, the search from 1 marks 2, then 1, and stops there.
    for (int s = 1; s <= n; ++s) {
        stack.assign(1, s);
        while (!stack.empty()) {
            const int u = stack.back();
            stack.pop_back();
            for (int v = 1; v <= n; ++v)
                if (g.Mat_Adj[u][v] == 1 && !reach[s][v]) {
                    // Marking before pushing means a marked vertex is not pushed again, which ends
                    // the search even when the graph has circuits.
                    reach[s][v] = true;
                    stack.push_back(v);
                }
        }
    }
    return reach;
}

std::string pair_text(Arc p) { return "les sommets " + integer_text(p.from) + " et " + integer_text(p.to); }

std::string component_text(const std::vector<int>& c) {
    std::string s = "{";
    for (std::size_t k = 0; k < c.size(); ++k) s += (k ? ", " : "") + integer_text(c[k]);
    return s + "}";
}

// The first witness of each answer, in the scan order of the answers.
void find_witnesses(const GraphStore& g, PropertiesExplanation& e) {
    const int n = g.Nb_Sommets;
    // The break leaves only the inner loop; the outer condition is what ends the search and keeps
    // the first pair found. A loop i → i cannot be a witness, since both tests read the same cell.
    for (int i = 1; i <= n && !e.arc_without_reverse; ++i)
        for (int j = 1; j <= n; ++j)
            if (g.Mat_Adj[i][j] == 1 && g.Mat_Adj[j][i] != 1) {
                e.arc_without_reverse = Arc{i, j};
                break;
            }
    e.symmetric = !e.arc_without_reverse;

    // The sum counts the arcs between i and j: 0 and 2 fail, 1 passes. It is the same for (i, j)
    // and (j, i), so the scan meets the smaller number first and the witness has i < j.
    for (int i = 1; i <= n && !e.pair_not_antisymmetric; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j && g.Mat_Adj[i][j] + g.Mat_Adj[j][i] != 1) {
                e.pair_not_antisymmetric = Arc{i, j};
                // The sum is known not to be 1 here, so one cell is enough to tell 2 from 0.
                e.joined_both_ways = g.Mat_Adj[i][j] == 1;
                break;
            }
    e.antisymmetric = !e.pair_not_antisymmetric;

    const Reach reach = reachability(g);
    for (int i = 1; i <= n && !e.unreachable; ++i)
        for (int j = 1; j <= n; ++j)
            if (j != i && !reach[i][j]) {
                e.unreachable = Arc{i, j};
                for (int v = 1; v <= n; ++v)
                    if (v != i && reach[i][v]) e.reached.push_back(v);
                break;
            }
    e.strongly_connected = !e.unreachable;
    // Two vertices belong together when each reaches the other. Placed vertices are skipped, so v
    // is the smallest of its component and only larger ones need testing. With arcs 1 → 3, 3 → 1
    // and 1 → 2, v = 1 takes 3, v = 2 stands alone and 3 is skipped: {1, 3} and {2}.
    std::vector<bool> placed(n + 1);
    for (int v = 1; v <= n; ++v) {
        if (placed[v]) continue;
        std::vector<int> c{v};
        for (int u = v + 1; u <= n; ++u)
            if (reach[v][u] && reach[u][v]) {
                c.push_back(u);
                placed[u] = true;
            }
        e.components.push_back(std::move(c));
    }

    for (int i = 1; i <= n && !e.pair_without_arc; ++i)
        for (int j = 1; j <= n; ++j)
            if (j != i && g.Mat_Adj[i][j] == 0 && g.Mat_Adj[j][i] == 0) {
                e.pair_without_arc = Arc{i, j};
                break;
            }
    e.complete = !e.pair_without_arc;
}

void write_text(PropertiesExplanation& e, int n) {
    ExplanationText& t = e.text;
    t.add("Propriétés du graphe");

    t.add(std::string("a- Symétrique : ") + answer_text(e.symmetric));
    if (e.arc_without_reverse) {
        const Arc a = *e.arc_without_reverse;
        t.add("L'arc " + arc_text(a) + " existe, mais pas l'arc " + arc_text({a.to, a.from}) +
              ". Un graphe symétrique a, pour chaque arc i → j, l'arc j → i.");
    } else {
        t.add("Pour chaque arc i → j, l'arc j → i existe aussi (une boucle est son propre retour).");
    }

    t.add(std::string("b- Antisymétrique : ") + answer_text(e.antisymmetric));
    if (e.pair_not_antisymmetric) {
        const Arc p = *e.pair_not_antisymmetric;
        if (e.joined_both_ways)
            t.add("Les arcs " + arc_text(p) + " et " + arc_text({p.to, p.from}) +
                  " existent tous les deux : " + pair_text(p) + " sont reliés dans les deux sens.");
        else
            t.add("Aucun arc ne relie " + pair_text(p) + ", ni " + arc_text(p) + " ni " + arc_text({p.to, p.from}) +
                  ".");
        t.add(
            "Ici, un graphe est antisymétrique quand deux sommets distincts sont toujours reliés par exactement un "
            "arc, dans un seul sens ; les boucles ne comptent pas.");
    } else {
        t.add(
            "Deux sommets distincts sont toujours reliés par exactement un arc, dans un seul sens (les boucles ne "
            "comptent pas).");
    }

    t.add(std::string("c- Fortement connexe : ") + answer_text(e.strongly_connected));
    if (e.unreachable) {
        const Arc u = *e.unreachable;
        t.add("Aucun chemin ne mène du sommet " + integer_text(u.from) + " au sommet " + integer_text(u.to) + ". " +
              (e.reached.empty()
                   ? "Le sommet " + integer_text(u.from) + " n'atteint aucun autre sommet."
                   : "Depuis " + integer_text(u.from) + ", on atteint seulement " +
                         (e.reached.size() == 1 ? "le sommet " : "les sommets ") + vertices_text(e.reached) + "."));
        std::string c = "Les composantes fortement connexes (les sommets qui s'atteignent l'un l'autre) : ";
        // An unreachable pair implies at least two components, so the last separator can be " et
        // ": three components read {1}, {2} et {3}.
        for (std::size_t k = 0; k < e.components.size(); ++k)
            c += (k ? (k + 1 == e.components.size() ? " et " : ", ") : "") + component_text(e.components[k]);
        t.add(c + ".");
    } else {
        // With fewer than two vertices the answer is yes for want of any pair to test, which needs
        // a sentence of its own.
        t.add(n >= 2 ? "Chaque sommet atteint chacun des autres par un chemin : les sommets forment une seule "
                       "composante fortement connexe."
                     : "Le graphe n'a pas deux sommets distincts : aucun chemin ne peut manquer.");
    }

    t.add(std::string("d- Complet : ") + answer_text(e.complete));
    if (e.pair_without_arc) {
        const Arc p = *e.pair_without_arc;
        t.add("Aucun arc ne relie " + pair_text(p) + ", ni " + arc_text(p) + " ni " + arc_text({p.to, p.from}) +
              ". Ici, un graphe est complet quand deux sommets distincts sont toujours reliés par au moins un arc, "
              "dans un sens ou dans l'autre ; les boucles ne comptent pas.");
    } else {
        t.add("Deux sommets distincts sont toujours reliés par au moins un arc, dans un sens ou dans l'autre.");
    }
}

}  // namespace

PropertiesExplanation explain_properties(const GraphStore& g) {
    PropertiesExplanation e;
    find_witnesses(g, e);
    write_text(e, g.Nb_Sommets);
    return e;
}

}  // namespace graphe
