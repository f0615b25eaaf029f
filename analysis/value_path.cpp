#include "analysis/value_path.h"

#include <algorithm>
#include <memory>

#include "analysis/vertex_list.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace {

Message warning(std::string prompt) { return {std::move(prompt), "Attention...", Icon::Warning, Buttons::Ok}; }

Message range_message(const GraphStore& g) {
    return warning("Vous devez entrer un nombre <= au nombre d'elements ( " + integer_text(g.Nb_Sommets) + " ) !!!");
}

// Each field is read once and rounded, and that number is the vertex
// everywhere after (B-FIELDS-READ-ONCE).
long long vertex_of(std::string_view field) { return round_half_even(Valeur_Texte(field)); }

// Both fields are checked for a missing vertex before either is checked
// against the vertex count (B-VERTEX-ABOVE-COUNT).
MaybeMessage check_vertices(const GraphStore& g, long long first, long long second) {
    if (first < 1 || second < 1) return warning("Vous devez d'abord donner les noeuds du chemin !!!");
    if (first > g.Nb_Sommets || second > g.Nb_Sommets) return range_message(g);
    return std::nullopt;
}

// One stored path: [0] the vertex count, [1] the mark (read in a vertex's
// first record only), [2..count + 1] the vertices from Premier_Noeud on.
using Chemin_Marque = std::array<Int16, kTableSize>;

// The working tables of one run, zero-filled.
struct Marking {
    std::array<std::array<Chemin_Marque, kMaxPaths + 1>, kTableSize> Chemins{};
    std::array<Int16, kTableSize> Nb_Chemins{};
    // Arc values are typed with two characters (at most 99) and a path has
    // at most 98 arcs: marks stay far inside 16 bits.
    std::array<int, kTableSize> Candidats{};
    std::array<bool, kTableSize> excluded{};
    std::array<bool, kTableSize> settled{};

    int mark(int u) const { return Chemins[u][1][1]; }

    // Appends the paths of u, each extended by v, after those v holds, as
    // long as v has room.
    void inherit(int u, int v) {
        int n = Nb_Chemins[v];
        for (int p = 1; p <= Nb_Chemins[u] && n < kMaxPaths; ++p) {
            Chemin_Marque& rec = Chemins[v][++n];
            rec = Chemins[u][p];
            const int c = rec[0];
            rec[c + 2] = static_cast<Int16>(v);
            rec[0] = static_cast<Int16>(c + 1);
        }
        Nb_Chemins[v] = static_cast<Int16>(n);
    }
};

// The level table as the computation may use it: one computed for other arcs
// than the current ones describes another graph, and counts as none
// (B-STALE-LEVELS).
struct LevelView {
    const LevelState& table;
    bool fresh;

    int last() const { return fresh ? std::clamp<int>(table.Dernier_Niveau, 0, kTableBound) : 0; }
    int count(int L) const { return fresh ? std::clamp<int>(table.Niveaux[L][0], 0, kTableBound) : 0; }
    int at(int L, int k) const { return table.Niveaux[L][k]; }
};

}  // namespace

BestPaths mark_paths(const GraphStore& g, const LevelState& levels, int Premier_Noeud, int Second_Noeud,
                     PathGoal goal) {
    const int N = g.Nb_Sommets;
    const LevelView table{levels, levels.arcs.matches(g)};
    auto w = std::make_unique<Marking>();

    int Niveau_Debut = 0, Niveau_Fin = 0;
    for (int L = 0; L <= table.last(); ++L)
        for (int k = 1; k <= table.count(L); ++k) {
            if (table.at(L, k) == Premier_Noeud) Niveau_Debut = L;
            if (table.at(L, k) == Second_Noeud) Niveau_Fin = L;
        }

    for (int L = 0; L <= table.last(); ++L)
        for (int k = 1; k <= table.count(L); ++k) {
            const int v = table.at(L, k);
            if (!is_vertex(g, v)) continue;
            if (L < Niveau_Debut || L > Niveau_Fin || (L == Niveau_Debut && v != Premier_Noeud) ||
                (L == Niveau_Fin && v != Second_Noeud))
                w->excluded[v] = true;
        }
    const auto value = [&](int u, int v) { return w->excluded[u] || w->excluded[v] ? 0 : int{g.Mat_Val[u][v]}; };

    w->Chemins[Premier_Noeud][1][0] = 1;
    w->Chemins[Premier_Noeud][1][2] = static_cast<Int16>(Premier_Noeud);
    w->Nb_Chemins[Premier_Noeud] = 1;
    w->settled[Premier_Noeud] = true;

    for (int L = Niveau_Debut + 1; L <= Niveau_Fin; ++L)
        for (int k = 1; k <= table.count(L); ++k) {
            const int v = table.at(L, k);
            // A vertex is settled once: its paths then never repeat a vertex
            // and always fit in their records (B-PATH-LIMITS).
            if (!is_vertex(g, v) || w->settled[v]) continue;
            w->settled[v] = true;

            // Only a vertex holding a path from Premier_Noeud offers, so v's
            // own loop never does (B-ONLY-PATHS-OFFER).
            for (int u = 1; u <= N; ++u)
                if (value(u, v) > 0 && w->Nb_Chemins[u] > 0) w->Candidats[u] = value(u, v) + w->mark(u);

            // An offer is at least 1 (a value above 0 plus a mark of 0 or
            // more), so 0 stands for "no offer" in Candidats and for "none
            // yet" in B, whichever way the values are compared.
            int B = 0;
            for (int u = 1; u <= N; ++u) {
                const int offer = w->Candidats[u];
                w->Candidats[u] = 0;
                if (offer == 0) continue;
                if (B == 0 || (goal == PathGoal::Greatest ? offer > B : offer < B)) {
                    B = offer;
                    w->Nb_Chemins[v] = 0;
                    w->inherit(u, v);
                } else if (offer == B) {
                    w->inherit(u, v);
                }
            }
            w->Chemins[v][1][1] = static_cast<Int16>(B);
        }

    BestPaths out;
    out.mark = w->mark(Second_Noeud);
    for (int p = 1; p <= w->Nb_Chemins[Second_Noeud]; ++p) {
        const Chemin_Marque& rec = w->Chemins[Second_Noeud][p];
        out.paths.emplace_back(rec.begin() + 2, rec.begin() + 2 + rec[0]);
    }
    return out;
}

std::string path_text(const std::vector<int>& path) {
    std::string s;
    for (int v : path) s += integer_text(v) + "  ---> ";
    if (!s.empty()) s.resize(s.size() - 6);
    return s;
}

std::vector<int> path_vertices(std::string_view text) {
    const std::vector<int> path = read_vertex_list(text, "  ---> ", " ");
    // Written back, the text must come out the same: no leading zero, the
    // one blank at the end.
    if (path.empty() || path_text(path) != text) return {};
    return path;
}

PathOutcome value_path(const GraphStore& g, const LevelState& levels, std::string_view first, std::string_view second,
                       PathGoal goal) {
    const long long Premier_Noeud = vertex_of(first);
    const long long Second_Noeud = vertex_of(second);
    PathOutcome out;
    out.message = check_vertices(g, Premier_Noeud, Second_Noeud);
    if (out.message) return out;
    const BestPaths best = mark_paths(g, levels, static_cast<int>(Premier_Noeud), static_cast<int>(Second_Noeud), goal);
    for (std::size_t p = 0; p < best.paths.size() && p < out.Res_Chemins.size(); ++p)
        out.Res_Chemins[p] = path_text(best.paths[p]);
    return out;
}

MaybeMessage range_check_on_leave(const GraphStore& g, std::string_view field) {
    if (vertex_of(field) > g.Nb_Sommets) return range_message(g);
    return std::nullopt;
}

}  // namespace graphe
