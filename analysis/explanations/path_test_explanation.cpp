/*
 * Judges the path typed in the boxes against four definitions and explains each answer in French.
 * explain_path_test reads the boxes into e.path, counts the graph's arcs, and fills the verdicts
 * in the order Hamiltonian, pre-Hamiltonian, Eulerian, pre-Eulerian. Each verdict keeps the first
 * reason for failure with the numbers needed to tell it, and no reason means that the property
 * holds. write_text comes last, because it reads the finished verdicts.
 */
#include "analysis/explanations/path_test_explanation.h"

#include "analysis/answer.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace {

// As the test reads them: a number outside 1..N is a vertex without arcs
// (B-PATH-BOX-NUMBERS).
bool is_arc(const GraphStore& g, long long i, long long j) {
    // Both ends are checked before the matrix is indexed, since the boxes can hold any number,
    // negative or huge.
    return is_vertex(g, i) && is_vertex(g, j) && g.Mat_Adj[i][j] != 0;
}

// A view of the path by 1-based position. It holds references, so the graph and the vector must
// outlive it.
struct Walk {
    const GraphStore& g;
    const std::vector<long long>& p;

    // Signed on purpose for the callers: size() - 1 is -1 for an empty path, where an unsigned
    // size would wrap round.
    int size() const { return static_cast<int>(p.size()); }
    long long at(int k) const { return p[static_cast<std::size_t>(k - 1)]; }  // 1-based as the boxes

    // The first step that is no arc, into v.
    bool first_step_not_an_arc(PathVerdict& v) const {
        // A path of no vertex or one vertex has no step, so the result is false and v is left
        // untouched.
        for (int k = 1; k < size(); ++k)
            if (!is_arc(g, at(k), at(k + 1))) {
                v.reason = PathFailure::NotAnArc;
                v.from = at(k);
                v.to = at(k + 1);
                v.position = k;
                return true;
            }
        return false;
    }
    bool takes(int i, int j) const {
        for (int k = 1; k < size(); ++k)
            if (at(k) == i && at(k + 1) == j) return true;
        return false;
    }
    bool meets(int v) const {
        for (int k = 1; k <= size(); ++k)
            if (at(k) == v) return true;
        return false;
    }
};

std::string step_text(long long from, long long to) { return integer_text(from) + " → " + integer_text(to); }

// kind is the index of the verdict, 0 to 3. The fields of v are read only under the reason that
// fills them, so a new reason needs its fields set by the judge and a case here.
std::string reason_text(const GraphStore& g, const PathTestExplanation& e, int kind, const PathVerdict& v) {
    const int n = e.vertex_count;
    const std::string length = count_text(static_cast<long long>(e.path.size()), "sommet", "sommets");
    switch (v.reason) {
        case PathFailure::None:
            switch (kind) {
                case 0:
                    return "Le chemin passe une fois et une seule par chacun des " +
                           count_text(n, "sommet", "sommets") + " du graphe, et chacun de ses pas est un arc.";
                case 1:
                    return "Chacun de ses pas est un arc et le chemin passe au moins une fois par chacun des " +
                           count_text(n, "sommet", "sommets") + " du graphe.";
                case 2:
                    // Without arcs, this verdict holds only for a path of exactly one vertex,
                    // hence the separate sentence.
                    return e.arc_count == 0
                               ? "Le graphe n'a aucun arc et le chemin n'a aucun pas."
                               : "Le chemin emprunte chacun des " + count_text(e.arc_count, "arc", "arcs") +
                                     " du graphe une fois et une seule.";
                default:
                    return e.arc_count == 0 ? "Le graphe n'a aucun arc à emprunter, et chaque pas du chemin est un arc."
                                            : "Le chemin emprunte chaque arc du graphe au moins une fois, et chacun "
                                              "de ses pas est un arc.";
            }
        case PathFailure::EmptyPath:
            return "Aucun sommet n'est saisi : un chemin eulérien a un sommet de plus que le graphe n'a d'arcs.";
        case PathFailure::Length:
            // Kind 0 fails on any length other than n, while kind 1 fails only on a shorter path,
            // so the two need different sentences.
            return kind == 0 ? "Le chemin a " + length + " ; le graphe en a " + integer_text(n) +
                                   ". Un chemin hamiltonien passe une fois par chaque sommet."
                             : "Le chemin a " + length + ", moins que les " + integer_text(n) +
                                   " du graphe : il ne peut pas passer par chacun.";
        case PathFailure::NotAnArc: {
            std::string s = "Le pas " + step_text(v.from, v.to) + " (du sommet n° " + integer_text(v.position) +
                            " au suivant) n'est pas un arc du graphe";
            // Names the end that is not a vertex, the first one if neither is.
            if (!is_vertex(g, v.from) || !is_vertex(g, v.to))
                s += " : " + integer_text(is_vertex(g, v.from) ? v.to : v.from) + " n'est pas un sommet du graphe";
            return s + ".";
        }
        case PathFailure::NotAVertex:
            return integer_text(v.vertex) + " n'est pas un sommet du graphe.";
        case PathFailure::RepeatedVertex:
            return "Le sommet " + integer_text(v.vertex) + " est rencontré deux fois (sommets n° " +
                   integer_text(v.position) + " et " + integer_text(v.second_position) + " du chemin).";
        case PathFailure::NotVisited:
            return v.vertices.size() == 1 ? "Le chemin ne passe pas par le sommet " + vertices_text(v.vertices) + "."
                                          : "Le chemin ne passe pas par les sommets " + vertices_text(v.vertices) + ".";
        case PathFailure::ArcsNotUsed:
            return v.arcs.size() == 1 ? "Le chemin n'emprunte pas l'arc " + arcs_text(v.arcs) + "."
                                      : "Le chemin n'emprunte pas les arcs " + arcs_text(v.arcs) + ".";
        case PathFailure::ArcUsedTwice:
            // second_position is the earlier step here, so it is printed first to keep the two
            // numbers ascending.
            return "L'arc " + step_text(v.from, v.to) + " est emprunté deux fois (pas n° " +
                   integer_text(v.second_position) + " et " + integer_text(v.position) + ").";
    }
    return {};
}

// Hamiltonian: every vertex once, by arcs: the first reason it is not.
void judge_hamiltonian(const GraphStore& g, const Walk& w, PathVerdict& ham) {
    const int n = g.Nb_Sommets;
    // The length is tested first. Once it equals n, having only valid vertices and no repeat means
    // that each vertex is met exactly once, so no search for missing vertices is needed.
    if (w.size() != n) {
        ham.reason = PathFailure::Length;
    } else if (!w.first_step_not_an_arc(ham)) {
        // With two vertices or more, the arc test has already shown that every number is a vertex.
        // This catches the path without steps: the single number 7 on a graph of one vertex.
        for (int k = 1; k <= w.size() && ham.reason == PathFailure::None; ++k)
            if (!is_vertex(g, w.at(k))) {
                ham.reason = PathFailure::NotAVertex;
                ham.vertex = w.at(k);
                ham.position = k;
            }
        // Reports the earliest vertex that comes again, with its next position: for 1, 2, 1 on
        // three vertices, positions 1 and 3.
        for (int i = 1; i <= w.size() && ham.reason == PathFailure::None; ++i)
            for (int k = i + 1; k <= w.size(); ++k)
                if (w.at(i) == w.at(k)) {
                    ham.reason = PathFailure::RepeatedVertex;
                    ham.vertex = w.at(i);
                    ham.position = i;
                    ham.second_position = k;
                    break;
                }
    }
}

// Eulerian: every arc once: the first reason it is not.
void judge_eulerian(const GraphStore& g, const Walk& w, int arc_count, const std::vector<Arc>& unused,
                    PathVerdict& euler) {
    // Once no arc is unused, comparing counts is enough: each arc takes at least one step, so as
    // many steps as arcs means that each is used once and no step is anything else.
    if (!unused.empty()) {
        euler.reason = PathFailure::ArcsNotUsed;
        euler.arcs = unused;
    } else if (w.size() == 0) {
        // Reached only when the graph has no arcs, since an empty path would leave any arc unused.
        euler.reason = PathFailure::EmptyPath;
    } else if (arc_count != w.size() - 1) {
        // Every arc is taken, by steps of its own, so there are more steps
        // than arcs: the first step that is no arc or takes an arc again.
        for (int k = 1; k < w.size() && euler.reason == PathFailure::None; ++k) {
            if (!is_arc(g, w.at(k), w.at(k + 1))) {
                euler.reason = PathFailure::NotAnArc;
                euler.from = w.at(k);
                euler.to = w.at(k + 1);
                euler.position = k;
                break;
            }
            // Looks for the same step earlier in the path. With arcs 1 -> 2 and 2 -> 1, the path
            // 1, 2, 1, 2 has three steps for two arcs; step 3 repeats step 1, so position is 3 and
            // second_position 1.
            for (int q = 1; q < k; ++q)
                if (w.at(q) == w.at(k) && w.at(q + 1) == w.at(k + 1)) {
                    euler.reason = PathFailure::ArcUsedTwice;
                    euler.from = w.at(k);
                    euler.to = w.at(k + 1);
                    euler.position = k;
                    euler.second_position = q;
                    break;
                }
        }
    }
}

void write_text(const GraphStore& g, const Walk& w, PathTestExplanation& e) {
    const int n = g.Nb_Sommets;
    // The order must match the indices of e.verdicts and the kinds in reason_text.
    static const char* const titles[] = {"Hamiltonien", "Pré-hamiltonien", "Eulérien", "Pré-eulérien"};
    ExplanationText& t = e.text;
    t.add("Test du chemin");
    if (e.path.empty()) {
        t.add("Le chemin testé ne contient aucun sommet : la première case est vide ou vaut 0.");
    } else {
        std::string walk;
        // Joined here because the path holds long long values, while walk_text takes int.
        for (std::size_t k = 0; k < e.path.size(); ++k) walk += (k ? " → " : "") + integer_text(e.path[k]);
        t.add("Le chemin testé : " + walk + " (" + count_text(w.size(), "sommet", "sommets") + ", " +
              count_text(w.size() - 1, "pas", "pas") + "). Le graphe a " + count_text(n, "sommet", "sommets") + " et " +
              count_text(e.arc_count, "arc", "arcs") + ".");
    }
    for (int kind = 0; kind < 4; ++kind) {
        const PathVerdict& v = e.verdicts[static_cast<std::size_t>(kind)];
        t.add(std::string(titles[kind]) + " : " + answer_text(v.holds));
        t.add(reason_text(g, e, kind, v));
    }
}

}  // namespace

PathTestExplanation explain_path_test(const GraphStore& g, const PathBoxes& boxes) {
    const int n = g.Nb_Sommets;
    PathTestExplanation e;
    e.vertex_count = n;
    // Read as "&Tester" reads them: up to the first box that gives 0.
    for (const std::string& box : boxes) {
        // The value is rounded before the test for 0, so 0.5 ends the path as well, and 2.5 is
        // read as vertex 2. Other numbers are kept even when they are no vertex, so that the
        // verdicts can name them.
        const long long v = round_half_even(Valeur_Texte(box));
        if (v == 0) break;
        e.path.push_back(v);
    }
    const Walk w{g, e.path};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (g.Mat_Adj[i][j] == 1) ++e.arc_count;

    judge_hamiltonian(g, w, e.verdicts[0]);

    PathVerdict& pre_ham = e.verdicts[1];
    // A longer path is accepted here, since vertices may be repeated; a shorter one cannot meet
    // all n.
    if (w.size() < n) {
        pre_ham.reason = PathFailure::Length;
    } else if (!w.first_step_not_an_arc(pre_ham)) {
        // Collects every missing vertex, in ascending order, so that the sentence can list them
        // all.
        for (int v = 1; v <= n; ++v)
            if (!w.meets(v)) pre_ham.vertices.push_back(v);
        if (!pre_ham.vertices.empty()) pre_ham.reason = PathFailure::NotVisited;
    }

    std::vector<Arc> unused;
    // Computed once and shared by both Eulerian verdicts, which test it before anything else.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (g.Mat_Adj[i][j] == 1 && !w.takes(i, j)) unused.push_back({i, j});

    judge_eulerian(g, w, e.arc_count, unused, e.verdicts[2]);

    // Pre-Eulerian asks for a path of the graph too (B-PRE-EULERIAN-WALK).
    PathVerdict& pre_euler = e.verdicts[3];
    if (!unused.empty()) {
        pre_euler.reason = PathFailure::ArcsNotUsed;
        pre_euler.arcs = unused;
    } else {
        // The result is not needed: a bad step writes its reason into pre_euler, and otherwise the
        // reason stays None. An empty path on a graph without arcs therefore passes here, though
        // it fails the Eulerian test.
        w.first_step_not_an_arc(pre_euler);
    }

    // holds is derived from the reason in one place, so the two cannot disagree; it must be set
    // before write_text prints the answers.
    for (PathVerdict& v : e.verdicts) v.holds = v.reason == PathFailure::None;

    write_text(g, w, e);
    return e;
}

}  // namespace graphe
