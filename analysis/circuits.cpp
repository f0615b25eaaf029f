#include "analysis/circuits.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace graphe {

namespace {

// Circuits are hashed as polynomials over their elements 1..count, so the
// hash of a circuit cut out of the path comes from the path's prefix hashes
// in constant time. Equal hashes are always confirmed on the records.
constexpr std::uint64_t Base = 0x9E3779B97F4A7C15ull;

constexpr std::array<std::uint64_t, Taille_Tables + 2> puissances() {
    std::array<std::uint64_t, Taille_Tables + 2> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * Base;
    return p;
}
constexpr auto Puissance = puissances();

std::uint64_t cle(std::uint64_t poly, int sommet, int compte) {
    std::uint64_t x = poly ^ (static_cast<std::uint64_t>(compte << 8 | sommet) * 0xC2B2AE3D27D4EB4Full);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return x;
}

std::uint64_t poly_record(const Chemin& r) {
    std::uint64_t h = 0;
    for (int q = 1; q <= r[0]; ++q) h = h * Base + static_cast<std::uint64_t>(r[q]);
    return h;
}

struct Annulee {};

void nouvelle_generation(IndexCircuits& ix) {
    if (++ix.generation == 0) {
        ix.cases.fill({});
        ix.generation = 1;
    }
}

// The look-up half of the index: where a circuit of vertex v equal to
// `debut[0..n-1], dernier` is stored, or the free case to store it in.
struct Trouve {
    int numero;  // 0 when not stored
    int case_libre;
};

Trouve chercher(const CircuitTables& t, int v, std::uint64_t k, const Entier* debut, int n, Entier dernier) {
    const IndexCircuits& ix = t.index;
    constexpr std::size_t masque = (std::size_t{1} << IndexCircuits::Bits) - 1;
    std::size_t h = static_cast<std::size_t>(k >> (64 - IndexCircuits::Bits));
    for (;;) {
        const IndexCircuits::Case& c = ix.cases[h];
        if (c.generation != ix.generation) return {0, static_cast<int>(h)};
        if (c.cle == k && c.sommet == v) {
            const Chemin& r = t.Res_Temp[v][c.numero];
            if (r[0] == n + 1 && r[n + 1] == dernier && std::memcmp(&r[1], debut, sizeof(Entier) * n) == 0)
                return {c.numero, -1};
        }
        h = (h + 1) & masque;
    }
}

void inserer(CircuitTables& t, int case_libre, std::uint64_t k, int v, int numero) {
    IndexCircuits::Case& c = t.index.cases[case_libre];
    c.cle = k;
    c.generation = t.index.generation;
    c.sommet = static_cast<Entier>(v);
    c.numero = static_cast<Entier>(numero);
}

// The depth-first search of every start vertex. Position is answered from
// the path's vertex positions, a circuit is compared with the stored ones
// through the index, and nothing is copied but a circuit being stored.
class Recherche {
public:
    Recherche(CircuitTables& t, SearchControl* control, CircuitOutcome& out) : t_(t), control_(control), out_(out) {}

    // The search from start vertex s: Sortir_Chemin(s, 1, s) and every call it
    // makes of itself. The recursion is unrolled into a loop, prochain[L]
    // being the next successor to try at depth L: entering a depth is a call,
    // leaving it a return. Events happen in the same order.
    void Sortir_Chemin(const int s) {
        Entier* const P = t_.Tab_Chemins[s][1].data();
        std::uint8_t* const position = t_.position.data();
        std::uint64_t* const prefixe = t_.prefixe.data();
        std::array<std::uint8_t, Taille_Tables> ferme;  // an arc back to s
        for (int f = 0; f <= Borne_Tables; ++f) ferme[f] = t_.arc[f][s];
        std::array<std::uint8_t, Taille_Tables> prochain;
        std::uint64_t appels = appels_;
        int L = 1;
        int f = s;
        int q = 0;
        int nb = 0;
        const Entier* suivants = nullptr;
        P[1] = static_cast<Entier>(s);
        position[s] = 1;
        prefixe[1] = static_cast<std::uint64_t>(s);

    entree:
        ++appels;
        if ((appels & (Intervalle - 1)) == 0) surveiller(appels);
        f = P[L];
        if (ferme[f]) {
            // A path is closed as soon as it can be, and never continued.
            if (peut_stocker(s)) fermer(s, P, L);
            goto sortie;
        }
        q = 0;
    successeurs:
        suivants = t_.suivants[f].data();
        nb = t_.nb_suivants[f];
        while (q < nb) {
            const int i = suivants[q++];
            const int p = position[i];
            if (p == 0) {
                prochain[L] = static_cast<std::uint8_t>(q);
                P[L + 1] = static_cast<Entier>(i);
                position[i] = static_cast<std::uint8_t>(L + 1);
                prefixe[L + 1] = prefixe[L] * Base + static_cast<std::uint64_t>(i);
                ++L;
                goto entree;
            }
            if (peut_stocker(i)) rencontre(i, p, P, L);
        }
    sortie:
        if (L > 1) {
            position[P[L]] = 0;
            --L;
            f = P[L];
            q = prochain[L];
            goto successeurs;
        }

        position[s] = 0;
        appels_ = appels;
        // The path record as the recursion leaves it: cut back to s, or s, s
        // when a loop closed it at once.
        P[0] = static_cast<Entier>(ferme[s] ? 2 : 1);
        if (ferme[s]) P[2] = static_cast<Entier>(s);
    }

    std::uint64_t appels() const { return appels_; }

private:
    // Once a full vertex has turned a circuit away, whatever comes to it
    // changes nothing: it is not even looked up.
    bool peut_stocker(int v) const { return t_.Nb_Res_Temp[v] < Capacite_Circuits || !out_.incomplet; }

    // The path P(1..L), s: a circuit under s.
    [[gnu::noinline]] void fermer(int s, const Entier* P, int L) {
        const std::uint64_t k = cle(t_.prefixe[L] * Base + static_cast<std::uint64_t>(s), s, L + 1);
        stocker(s, k, P + 1, L);
    }

    // i met at position p: the circuit P(p..L), i under i.
    [[gnu::noinline]] void rencontre(int i, int p, const Entier* P, int L) {
        const std::uint64_t poly = t_.prefixe[L] - t_.prefixe[p - 1] * Puissance[L - p + 1];
        const std::uint64_t k = cle(poly * Base + static_cast<std::uint64_t>(i), i, L - p + 2);
        stocker(i, k, P + p, L - p + 1);
    }

    void stocker(int v, std::uint64_t k, const Entier* debut, int n) {
        const Trouve f = chercher(t_, v, k, debut, n, static_cast<Entier>(v));
        if (f.numero != 0) return;
        // Mend: a full vertex takes no more records, nothing is overwritten,
        // and the analysis says it is incomplete.
        if (t_.Nb_Res_Temp[v] >= Capacite_Circuits) {
            out_.incomplet = true;
            return;
        }
        const int numero = ++t_.Nb_Res_Temp[v];
        Chemin& r = t_.Res_Temp[v][numero];
        r[0] = static_cast<Entier>(n + 1);
        std::memcpy(&r[1], debut, sizeof(Entier) * n);
        r[n + 1] = static_cast<Entier>(v);
        std::memcpy(t_.ch_tmp.data(), r.data(), sizeof(Entier) * (n + 2));
        inserer(t_, f.case_libre, k, v, numero);
    }

    [[gnu::noinline]] void surveiller(std::uint64_t appels) {
        if (!control_) return;
        control_->appels.store(appels, std::memory_order_relaxed);
        if (control_->cancel.load(std::memory_order_relaxed)) throw Annulee{};
    }

    // A few thousand calls take some microseconds: a cancel is seen at once.
    static constexpr std::uint64_t Intervalle = 4096;

    CircuitTables& t_;
    SearchControl* const control_;
    CircuitOutcome& out_;
    std::uint64_t appels_ = 0;
};

void preparer(CircuitTables& t, const GraphStore& g) {
    const int n = g.Nb_Sommets;
    for (int v = 1; v <= n; ++v) {
        t.Nb_Tab_Circuits[v] = 0;
        t.Nb_Res_Temp[v] = 0;
    }
    // The records are not cleared between analyses (as the tab's first design
    // did, three million elements): nothing past a record's count is read,
    // every comparison checks the counts first.
    for (int f = 0; f <= Borne_Tables; ++f) {
        int nb = 0;
        for (int i = 0; i <= Borne_Tables; ++i) {
            const bool a = f >= 1 && f <= n && i >= 1 && i <= n && g.Mat_Adj[f][i] == 1;
            t.arc[f][i] = a;
            if (a) t.suivants[f][nb++] = static_cast<Entier>(i);
        }
        t.nb_suivants[f] = static_cast<Entier>(nb);
    }
    t.position.fill(0);
    nouvelle_generation(t.index);
}

bool annule(const SearchControl* control) { return control && control->cancel.load(std::memory_order_relaxed); }

void Optimiser_Circuit(CircuitTables& t, int n, CircuitOutcome& out) {
    // The index is built again from the records themselves, so the reduction
    // depends on Res_Temp and Nb_Res_Temp alone.
    nouvelle_generation(t.index);
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= t.Nb_Res_Temp[v]; ++k) {
            const Chemin& r = t.Res_Temp[v][k];
            if (r[0] <= 0) continue;
            const std::uint64_t c = cle(poly_record(r), v, r[0]);
            const Trouve f = chercher(t, v, c, &r[1], r[0] - 1, r[r[0]]);
            if (f.numero == 0) inserer(t, f.case_libre, c, v, k);
        }
    for (int i = 2; i <= n; ++i) {
        const int nb = t.Nb_Res_Temp[i];
        for (int k = 1; k <= nb; ++k) {
            Chemin& r = t.Res_Temp[i][k];
            const int L = r[0];
            int m = 1000;
            int p = 0;
            for (int q = 2; q <= L - 1; ++q)
                if (r[q] < m && r[q] < i) {
                    m = r[q];
                    p = q;
                }
            if (m == 1000) continue;
            const bool pleine = t.Nb_Res_Temp[m] >= Capacite_Circuits;
            Chemin& nouveau = pleine ? t.tampon : t.Res_Temp[m][t.Nb_Res_Temp[m] + 1];
            // m, R(p+1..L-1), i, R(2..p-1), m: R(p..L) then R(2..p).
            std::memcpy(&nouveau[1], &r[p], sizeof(Entier) * (L - p + 1));
            std::memcpy(&nouveau[L - p + 2], &r[2], sizeof(Entier) * (p - 1));
            nouveau[0] = static_cast<Entier>(L);
            r[0] = 0;
            const std::uint64_t k2 = cle(poly_record(nouveau), m, L);
            const Trouve f = chercher(t, m, k2, &nouveau[1], L - 1, static_cast<Entier>(m));
            if (f.numero != 0) continue;  // m already held it: the copy is dropped
            if (pleine) {
                // Mend: the moved circuit is lost rather than written past the
                // vertex's last record.
                out.incomplet = true;
                continue;
            }
            const int numero = ++t.Nb_Res_Temp[m];
            inserer(t, f.case_libre, k2, m, numero);
        }
    }
}

void Pas_De_Redandance(CircuitTables& t, int n) {
    for (int v = 1; v <= n; ++v) {
        const int nb = t.Nb_Res_Temp[v];
        for (int k = 1; k <= nb; ++k) {
            const Chemin& r = t.Res_Temp[v][k];
            if (r[0] > 0) {
                // Mettre
                const int numero = ++t.Nb_Tab_Circuits[v];
                std::memcpy(t.Tab_Circuits[v][numero].data(), r.data(), sizeof(Entier) * (r[0] + 1));
            }
        }
    }
}

void construire_lignes(const CircuitTables& t, int n, CircuitOutcome& out) {
    std::size_t total = 0;
    for (int v = 1; v <= n; ++v) total += static_cast<std::size_t>(t.Nb_Tab_Circuits[v]);
    out.lignes.clear();
    out.lignes.reserve(total);  // no reallocation: the set below views the lines
    std::unordered_set<std::string_view> vues;
    vues.reserve(total);
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= t.Nb_Tab_Circuits[v]; ++k) {
            out.lignes.push_back(ligne_circuit(t.Tab_Circuits[v][k]));
            if (!vues.insert(out.lignes.back()).second) out.lignes.pop_back();
        }
}

const char* const Pas_De_Circuits = " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------";

}  // namespace

CircuitState::CircuitState()
    : courantes(std::make_unique<CircuitTables>()), reserve(std::make_unique<CircuitTables>()) {}

std::string texte_progression(int sommet, int nb_sommets) {
    std::string t = "Recherche des circuits...\nSommet de départ ";
    t += std::to_string(sommet);
    t += " sur ";
    t += std::to_string(nb_sommets);
    return t;
}

std::string ligne_circuit(const Chemin& record) {
    std::string ligne;
    ligne.reserve(static_cast<std::size_t>(record[0]) * 6);
    char nombre[8];
    for (int q = 1; q <= record[0]; ++q) {
        if (q > 1) ligne += "--->";
        const auto fin = std::to_chars(nombre, nombre + sizeof nombre, record[q]).ptr;
        ligne.append(nombre, fin);
    }
    return ligne;
}

bool Sortir_Chemins(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    preparer(t, g);
    out.incomplet = false;
    Recherche recherche(t, control, out);
    try {
        for (int s = 1; s <= g.Nb_Sommets; ++s) {
            if (control) control->sommet.store(s, std::memory_order_relaxed);
            recherche.Sortir_Chemin(s);
        }
    } catch (const Annulee&) {
        return false;
    }
    out.appels = recherche.appels();
    if (control) control->appels.store(out.appels, std::memory_order_relaxed);
    return true;
}

void reduire_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out) {
    Optimiser_Circuit(t, g.Nb_Sommets, out);
    Pas_De_Redandance(t, g.Nb_Sommets);
}

bool chercher_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    if (!Sortir_Chemins(t, g, out, control)) return false;
    reduire_circuits(t, g, out);
    if (annule(control)) return false;
    construire_lignes(t, g.Nb_Sommets, out);
    return !annule(control);
}

CircuitsDisplay conclure_analyse(CircuitState& st, const GraphStore& g, CircuitOutcome&& out) {
    std::swap(st.courantes, st.reserve);
    st.Liste_Circuits = std::move(out.lignes);
    st.Nb_Circuits = static_cast<int>(st.Liste_Circuits.size());
    st.incomplet = out.incomplet;
    st.Debut_Page_Circuits = 0;
    st.Deja_Analyse = true;
    st.arcs.take(g);

    CircuitsDisplay d;
    d.Label33 = std::to_string(st.Nb_Circuits) + (st.incomplet ? "+" : "");
    if (st.Nb_Circuits == 0) {
        d.page.lignes[0] = Pas_De_Circuits;
        return d;
    }
    for (int j = 0; j < std::min(6, st.Nb_Circuits); ++j) d.page.lignes[j] = st.Liste_Circuits[j];
    if (st.Nb_Circuits > 6) {
        st.Debut_Page_Circuits = 6;
        d.page.autre_visible = true;
    }
    return d;
}

CircuitsDisplay analyser_circuits(CircuitState& st, const GraphStore& g) {
    CircuitOutcome out;
    chercher_circuits(*st.reserve, g, out);
    return conclure_analyse(st, g, std::move(out));
}

Page page_suivante_circuits(CircuitState& st) {
    Page page;
    page.lignes.fill(std::string());
    page.autre_visible = false;
    const int r = st.Nb_Circuits - st.Debut_Page_Circuits;
    for (int j = 0; j < std::min(r, 6); ++j) page.lignes[j] = st.Liste_Circuits[st.Debut_Page_Circuits + j];
    if (r > 6) {
        st.Debut_Page_Circuits += 6;
        page.autre_visible = true;
    }
    return page;
}

}  // namespace graphe
