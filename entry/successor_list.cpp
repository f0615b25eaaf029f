/*
 * Steps through the vertices one at a time and adds arcs that leave the current one. Noeud_Courant
 * keeps the current vertex between calls: open_successor_list sets it to 1, the steps move it
 * around the cycle 1..n, and confirm_successor writes in its row. Whatever succeeds ends in
 * Affiche_info, which rebuilds the captions from Mat_Adj.
 */
#include "entry/successor_list.h"

#include "model/valeur_texte.h"

namespace graphe {
namespace {

void append_vertex(std::string& list, int i) { list += "X " + integer_text(i) + ", "; }

}  // namespace

VertexView Affiche_info(const GraphStore& g, Int16 point) {
    VertexView v;
    const int n = g.Nb_Sommets;
    for (int i = 1; i <= n; ++i)
        if (g.Mat_Adj[point][i] == 1) append_vertex(v.Label2, i);
    // Column point holds the arcs that arrive, as row point above holds those that leave.
    for (int i = 1; i <= n; ++i)
        if (g.Mat_Adj[i][point] == 1) append_vertex(v.Label3, i);
    v.Label1 = "X " + integer_text(point) + " ---------------------------------->";
    return v;
}

VertexView open_successor_list(GraphStore& g) {
    g.Noeud_Courant = 1;
    return Affiche_info(g, g.Noeud_Courant);
}

std::optional<VertexView> previous_vertex(GraphStore& g) {
    const int n = g.Nb_Sommets;
    if (n == 0) return std::nullopt;  // B-EMPTY-GRAPH-STEPS
    // Adding n keeps the dividend from going negative: with n = 5, vertex 1 gives 4 % 5 + 1 = 5.
    g.Noeud_Courant = static_cast<Int16>((n + g.Noeud_Courant - 2) % n + 1);
    return Affiche_info(g, g.Noeud_Courant);
}

std::optional<VertexView> next_vertex(GraphStore& g) {
    const int n = g.Nb_Sommets;
    if (n == 0) return std::nullopt;  // B-EMPTY-GRAPH-STEPS
    g.Noeud_Courant = static_cast<Int16>(g.Noeud_Courant % n + 1);
    return Affiche_info(g, g.Noeud_Courant);
}

ConfirmOutcome confirm_successor(GraphStore& g, std::string_view field) {
    const double x = Valeur_Texte(field);
    // A value up to .5 rounds to 0, which is no vertex (B-SUCCESSOR-ROUNDS-TO-0).
    if (!(x > 0) || round_half_even(x) < 1)
        return {Message{"vous devez entrez une valeure strictement positive !!!", "erreur", Icon::Warning, Buttons::Ok},
                std::nullopt};
    // Tested before rounding: with 5 vertices, 5.4 is refused although it rounds to 5, and what
    // passes cannot round above 5.
    if (x > g.Nb_Sommets)
        return {Message{"le N° du noeud est > au nbr d'els !!!!", "attention...", Icon::Warning, Buttons::Ok},
                std::nullopt};
    g.Mat_Adj[g.Noeud_Courant][round_half_even(x)] = 1;
    // Rebuilt from Mat_Adj, not appended as typed (B-AFFICHE-INFO-AFTER-CONFIRM).
    return {std::nullopt, Affiche_info(g, g.Noeud_Courant)};
}

}  // namespace graphe
