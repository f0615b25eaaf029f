#include "analysis/path_test.h"

#include "model/valeur_texte.h"

namespace graphe {
namespace {

const char* reponse(bool oui) { return oui ? "Ouiii" : "Noooo"; }

// A typed number outside 1..N is a vertex without arcs: tested before any
// subscript, so a negative number, one above 100 or one beyond the Integer
// range reads nothing outside Mat_Adj.
bool est_arc(const GraphStore& g, long long i, long long j) {
    return est_sommet(g, i) && est_sommet(g, j) && g.Mat_Adj[i][j] != 0;
}

}  // namespace

MaybeMessage Verifier_Case(const GraphStore& g, int k, std::string_view previous_box) {
    const double v = Valeur_Texte(previous_box);
    if (v > 0 && v <= g.Nb_Sommets) return std::nullopt;
    return Message{k == 8 ? "Remplissez d'abord  correctement le champs précedent !!!"
                          : "Remplissez d'abord correctement le champs précedent !!!",
                   "Attention...", Icon::Warning, Buttons::Ok};
}

Reponses_Chemin Tester_Chemin(const GraphStore& g, const Cases_Chemin& boxes) {
    const int n = g.Nb_Sommets;
    // Held unnarrowed, so that 65536 does not wrap to 0 and end the path.
    std::array<long long, 11> Chemin_Saisi{};
    for (int k = 1; k <= 10; ++k) Chemin_Saisi[k] = Arrondi(Valeur_Texte(boxes[k - 1]));
    int Long_Chemin = 0;
    while (Long_Chemin < 10 && Chemin_Saisi[Long_Chemin + 1] != 0) ++Long_Chemin;

    bool pas_arcs = true;  // every step of the path is an arc
    for (int i = 1; i < Long_Chemin; ++i)
        if (!est_arc(g, Chemin_Saisi[i], Chemin_Saisi[i + 1])) pas_arcs = false;

    Reponses_Chemin r;

    bool hamiltonien = Long_Chemin == n && pas_arcs;
    for (int i = 1; hamiltonien && i <= Long_Chemin; ++i)
        for (int k = i + 1; k <= Long_Chemin; ++k)
            if (Chemin_Saisi[i] == Chemin_Saisi[k]) hamiltonien = false;
    r[0] = reponse(hamiltonien);

    bool pre_hamiltonien = Long_Chemin >= n && pas_arcs;
    for (int v = 1; pre_hamiltonien && v <= n; ++v) {
        bool present = false;
        for (int k = 1; k <= Long_Chemin; ++k)
            if (Chemin_Saisi[k] == v) present = true;
        if (!present) pre_hamiltonien = false;  // stops at the first vertex missing
    }
    r[1] = reponse(pre_hamiltonien);

    bool tous_les_arcs = true;  // each arc occurs as a consecutive pair of the path
    int nb_arcs = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (g.Mat_Adj[i][j] != 1) continue;
            ++nb_arcs;
            if (!tous_les_arcs) continue;
            bool trouve = false;
            for (int k = 1; k < Long_Chemin; ++k)
                if (Chemin_Saisi[k] == i && Chemin_Saisi[k + 1] == j) trouve = true;
            if (!trouve) tous_les_arcs = false;
        }
    r[2] = reponse(tous_les_arcs && nb_arcs == Long_Chemin - 1);
    // Pre-Eulerian asks for a path of the graph too: without the step test,
    // 1, 2, 3, 1 on the arcs 1 -> 2, 2 -> 3 was reported pre-Eulerian.
    r[3] = reponse(tous_les_arcs && pas_arcs);
    return r;
}

}  // namespace graphe
