/*
 * Answers four yes/no questions about a graph from its adjacency matrix. Three are plain scans
 * over pairs of vertices; strong connectivity runs a depth-first search for each ordered pair
 * without a direct arc. Those searches share the tables in PropertiesWork, so a path proved for
 * one pair shortens later searches.
 */
#include "analysis/properties.h"

#include "analysis/answer.h"

namespace graphe {
namespace {

// The depth-first search towards the fixed target j1. A successor already
// marked for j1 is passed over, so each vertex is searched once per search.
bool search_towards(const GraphStore& g, PropertiesWork& w, int in1, int j1) {
    // Past this test j1 is not a successor of in1, so the loop only meets vertices on the way to
    // it.
    if (g.Mat_Adj[in1][j1] == 1) return true;
    bool found = false;
    const int n = g.Nb_Sommets;
    for (int k = 1; k <= n; ++k) {
        if (k == in1 || g.Mat_Adj[in1][k] != 1) continue;
        if (w.Chemin_Connu[k][j1]) {
            found = true;
        } else if (!w.Deja_Visite[k][j1]) {
            // Marked before the descent, or a circuit such as 2 to 3 to 2 would recurse without
            // end. The starting vertex is not marked, so a circuit can enter it once more.
            w.Deja_Visite[k][j1] = true;
            if (search_towards(g, w, k, j1)) found = true;
        }
    }
    return found;
}

bool symmetric(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    bool yes = true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (g.Mat_Adj[i][j] != g.Mat_Adj[j][i]) yes = false;
    return yes;
}

bool antisymmetric(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    bool yes = true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j && g.Mat_Adj[i][j] + g.Mat_Adj[j][i] != 1) yes = false;
    return yes;
}

bool strongly_connected(const GraphStore& g, PropertiesWork& w) {
    // A true entry is taken as a proven path without searching, so entries left from other arcs
    // would give wrong answers.
    w.Chemin_Connu = {};  // see trouve_chemin
    const int n = g.Nb_Sommets;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (g.Mat_Adj[i][j] == 1) {
                w.Chemin_Connu[i][j] = true;
            } else if (j != i) {
                w.Chemin_Connu[i][j] = trouve_chemin(g, w, i, j);
                w.Deja_Visite[i][j] = true;
                // One unreachable pair settles the answer, and the rest of the table stays
                // unfilled.
                if (!w.Chemin_Connu[i][j]) return false;
            }
        }
    return true;
}

// One arc in either direction is enough for a pair. Loops are ignored, and a graph with fewer than
// two vertices passes because it has no pair to test.
bool complete(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (j != i && g.Mat_Adj[i][j] == 0 && g.Mat_Adj[j][i] == 0) return false;
    return true;
}

}  // namespace

bool trouve_chemin(const GraphStore& g, PropertiesWork& w, int in1, int j1) {
    // Deja_Visite's marks for j1 hold for one search, Chemin_Connu's for one
    // c- scan (B-PROPERTY-MARKS).
    for (auto& row : w.Deja_Visite) row[j1] = false;
    return search_towards(g, w, in1, j1);
}

PropertyAnswers Proprietes_Graphe(const GraphStore& g, PropertiesWork& w) {
    PropertyAnswers r;
    r[0] = answer_text(symmetric(g));
    r[1] = answer_text(antisymmetric(g));
    r[2] = answer_text(strongly_connected(g, w));
    r[3] = answer_text(complete(g));
    return r;
}

}  // namespace graphe
