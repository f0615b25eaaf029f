#include "analysis/path_test.h"

#include "analysis/answer.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace {

// A typed number outside 1..N is a vertex without arcs, tested before it
// indexes Mat_Adj (B-PATH-BOX-NUMBERS).
bool is_arc(const GraphStore& g, long long i, long long j) {
    return is_vertex(g, i) && is_vertex(g, j) && g.Mat_Adj[i][j] != 0;
}

}  // namespace

MaybeMessage check_previous_box(const GraphStore& g, int k, std::string_view previous_box) {
    const double v = Valeur_Texte(previous_box);
    if (v > 0 && v <= g.Nb_Sommets) return std::nullopt;
    return Message{k == 8 ? "Remplissez d'abord  correctement le champs précedent !!!"
                          : "Remplissez d'abord correctement le champs précedent !!!",
                   "Attention...", Icon::Warning, Buttons::Ok};
}

PathAnswers test_path(const GraphStore& g, const PathBoxes& boxes) {
    const int n = g.Nb_Sommets;
    // Held unnarrowed: 65536 must not wrap to 0 and end the path (B-PATH-BOX-NUMBERS).
    std::array<long long, 11> Chemin_Saisi{};
    for (int k = 1; k <= 10; ++k) Chemin_Saisi[k] = round_half_even(Valeur_Texte(boxes[k - 1]));
    int Long_Chemin = 0;
    while (Long_Chemin < 10 && Chemin_Saisi[Long_Chemin + 1] != 0) ++Long_Chemin;

    bool steps_are_arcs = true;  // every step of the path is an arc
    for (int i = 1; i < Long_Chemin; ++i)
        if (!is_arc(g, Chemin_Saisi[i], Chemin_Saisi[i + 1])) steps_are_arcs = false;

    PathAnswers r;

    // A one-vertex path has no step to fail: its vertex must still be one of
    // the graph's (B-PATH-BOX-NUMBERS).
    bool hamiltonian = Long_Chemin == n && steps_are_arcs;
    for (int i = 1; hamiltonian && i <= Long_Chemin; ++i)
        if (!is_vertex(g, Chemin_Saisi[i])) hamiltonian = false;
    for (int i = 1; hamiltonian && i <= Long_Chemin; ++i)
        for (int k = i + 1; k <= Long_Chemin; ++k)
            if (Chemin_Saisi[i] == Chemin_Saisi[k]) hamiltonian = false;
    r[0] = answer_text(hamiltonian);

    bool pre_hamiltonian = Long_Chemin >= n && steps_are_arcs;
    for (int v = 1; pre_hamiltonian && v <= n; ++v) {
        bool present = false;
        for (int k = 1; k <= Long_Chemin; ++k)
            if (Chemin_Saisi[k] == v) present = true;
        if (!present) pre_hamiltonian = false;  // stops at the first vertex missing
    }
    r[1] = answer_text(pre_hamiltonian);

    bool every_arc_used = true;  // each arc occurs as a consecutive pair of the path
    int arc_count = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (g.Mat_Adj[i][j] != 1) continue;
            ++arc_count;
            if (!every_arc_used) continue;
            bool found = false;
            for (int k = 1; k < Long_Chemin; ++k)
                if (Chemin_Saisi[k] == i && Chemin_Saisi[k + 1] == j) found = true;
            if (!found) every_arc_used = false;
        }
    r[2] = answer_text(every_arc_used && arc_count == Long_Chemin - 1);
    // Pre-Eulerian asks for a path of the graph too (B-PRE-EULERIAN-WALK).
    r[3] = answer_text(every_arc_used && steps_are_arcs);
    return r;
}

}  // namespace graphe
