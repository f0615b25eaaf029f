#include "analysis/levels.h"

#include <algorithm>

namespace graphe {

bool circuits_a_compter(const CircuitState& circuits, const GraphStore& g) {
    return circuits.Nb_Circuits == 0 || !circuits.arcs.matches(g);
}

MaybeMessage question_circuits(const CircuitState& circuits) {
    if (circuits.Nb_Circuits == 0) return std::nullopt;
    return Message{"Le graph a un ou plusieurs circuits !!!, voulez vous afficher les niveaux quand même ?",
                   "Circuit détécté...", Icon::None, Buttons::YesNo};
}

LevelsDisplay calculer_niveaux(LevelState& st, const GraphStore& g) {
    const int n = g.Nb_Sommets;
    // Mat_Reste(0, v): the arcs into v from vertices not yet placed, -1 once
    // v is placed. Kept up to date as vertices are placed rather than summed
    // again on every pass; the counts are the same.
    std::array<int, Taille_Tables> pred{};
    for (int u = 1; u <= n; ++u)
        for (int v = 1; v <= n; ++v) pred[v] += g.Mat_Adj[u][v];

    int dernier = 0;
    int places = 0;
    std::array<Entier, Taille_Tables> courant{};
    for (;;) {
        int nb = 0;
        int min_pred = 100;
        for (int v = 1; v <= n; ++v) {
            if (pred[v] == min_pred) {
                courant[nb++] = static_cast<Entier>(v);
            } else if (pred[v] >= 0 && pred[v] < min_pred) {
                nb = 0;
                courant[nb++] = static_cast<Entier>(v);
                min_pred = pred[v];
            }
        }
        std::string ligne(1, '{');
        st.Niveaux[dernier][0] = static_cast<Entier>(nb);
        for (int k = 0; k < nb; ++k) pred[courant[k]] = -1;
        for (int k = 0; k < nb; ++k) {
            const int w = courant[k];
            for (int u = 1; u <= n; ++u)
                if (pred[u] >= 0) pred[u] -= g.Mat_Adj[w][u];
            st.Niveaux[dernier][k + 1] = static_cast<Entier>(w);
            ++places;
            ligne += ' ';
            ligne += std::to_string(w);
            ligne += " -";
        }
        ligne.back() = '}';
        st.Lignes_Niveaux[dernier] = std::move(ligne);
        if (places >= n) break;
        ++dernier;
    }
    st.Dernier_Niveau = static_cast<Entier>(dernier);
    st.arcs.take(g);

    LevelsDisplay d;
    d.titres = {"Niveau 0 ............................", "Niveau 1 ............................",
                "Niveau 2 ............................", "Niveau 3............................",
                "Niveau 4 ............................", "Niveau 5 ............................"};
    for (int r = 0; r <= std::min(5, dernier); ++r) d.page.lignes[r] = st.Lignes_Niveaux[r];
    if (dernier >= 6) {
        st.Debut_Page_Niveaux = 6;
        d.page.autre_visible = true;
    }
    return d;
}

LevelsDisplay page_suivante_niveaux(LevelState& st) {
    const int p = st.Debut_Page_Niveaux;
    LevelsDisplay d;
    for (int r = 0; r < 6; ++r) d.titres[r] = "Niveau " + std::to_string(p + r) + "............................";
    d.page.lignes.fill(std::string());
    d.page.autre_visible = false;
    const int reste = st.Dernier_Niveau - p;
    if (reste < 0) return d;
    for (int r = 0; r <= std::min(5, reste); ++r) d.page.lignes[r] = st.Lignes_Niveaux[p + r];
    if (reste >= 6) {
        st.Debut_Page_Niveaux = static_cast<Entier>(p + 6);
        d.page.autre_visible = true;
    }
    return d;
}

}  // namespace graphe
