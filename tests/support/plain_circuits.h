/*
 * Enumerates a graph's circuits by walking paths depth-first from vertices 1 to N in turn and
 * storing each new circuit under the vertex where it closes, while there is room. A second pass
 * moves circuits to their smallest vertex, so that rotations of one circuit become equal records
 * and the repeats drop out. What remains is copied to a result table and written as text lines.
 * The phases share the tables and their counts, so they must run as search, reduce, build_lines;
 * the counts are reset in search alone, hence one reduce per search.
 */
#pragma once

// The circuit analysis written out plainly, step by step as its procedures
// are described: a linear Position, whole-record copies, every Egale
// comparison made, a quadratic check of the lines. Only the capacity rule is
// added (a vertex holding 100 records takes no more). The tests compare the fast
// analysis against it; the benchmarks time it as the "before".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/circuits.h"
#include "model/graph_store.h"

namespace graphe::reference {

// A record keeps its length at index 0 and its vertices from index 1. A circuit repeats its first
// vertex at the end, so 1 -> 2 -> 1 is held as 3, 1, 2, 1. Tables are indexed by vertex, then by
// record number, both from 1.
struct Circuits {
    // Borrowed, not owned: the graph passed to search must outlive reduce and build_lines.
    const GraphStore* g = nullptr;
    std::unique_ptr<RecordTable> Tab_Chemins = std::make_unique<RecordTable>();
    std::unique_ptr<RecordTable> Res_Temp = std::make_unique<RecordTable>();
    std::unique_ptr<RecordTable> Tab_Circuits = std::make_unique<RecordTable>();
    PathRecord ch_tmp{};
    RecordCounts Nb_Res_Temp{};
    RecordCounts Nb_Tab_Circuits{};
    std::vector<std::string> Liste_Circuits;
    bool Deja_Analyse = false;
    // Set when a new circuit meets a full vertex, in the search or in the reduction, so its value
    // is final only after reduce.
    bool incomplete = false;
    std::uint64_t calls = 0;

    int Position(int ind1, int deb1, int num1) {
        const PathRecord& p = (*Tab_Chemins)[deb1][num1];
        for (int k = 1; k <= p[0]; ++k)
            if (p[k] == ind1) return k;
        return 0;
    }

    // Lengths need no comparison during the search: a circuit's first vertex comes back only at
    // its end, so a shorter or longer record already differs where one of the two closes.
    bool Egale(int ind1, int num1) {
        for (int q = 1; q <= ch_tmp[0]; ++q)
            if (ch_tmp[q] != (*Res_Temp)[ind1][num1][q]) return false;
        return true;
    }

    void Affecter_A_ch_tmp(int deb1, int num1) {
        const PathRecord& p = (*Tab_Chemins)[deb1][num1];
        for (int q = 0; q <= p[0]; ++q) ch_tmp[q] = p[q];
    }

    void Affecter_A_Res_Temp(int deb1, int num1) {
        for (int q = 0; q <= ch_tmp[0]; ++q) (*Res_Temp)[deb1][num1][q] = ch_tmp[q];
    }

    // Grows one path in place, p[0] being its current length, and recurses once per successor not
    // yet on it. A successor already on the path closes an inner circuit, which is stored under
    // that successor.
    void Sortir_Chemin(int Debut_Chemin, int Num_Chemin, int Fin_Temporaire) {
        ++calls;
        const int s = Debut_Chemin;
        PathRecord& p = (*Tab_Chemins)[s][Num_Chemin];
        const int L = p[0];
        // An arc back to the start ends this branch: the path is recorded as a circuit and the
        // other successors of its end are not tried.
        if (g->Mat_Adj[Fin_Temporaire][s] == 1) {
            p[L + 1] = static_cast<Int16>(s);
            p[0] = static_cast<Int16>(L + 1);
            Affecter_A_ch_tmp(s, Num_Chemin);
            const int count = Nb_Res_Temp[s];
            // Duplicates are looked for before the capacity test, so meeting a known circuit again
            // at a full vertex does not mark the result incomplete.
            for (int k = 1; k <= count; ++k)
                if (Egale(s, k)) return;
            if (Nb_Res_Temp[s] >= kCircuitCapacity) {
                incomplete = true;
                return;
            }
            ++Nb_Res_Temp[s];
            (*Res_Temp)[s][Nb_Res_Temp[s]] = p;
            return;
        }
        const int n = g->Nb_Sommets;
        for (int i = 1; i <= n; ++i) {
            if (g->Mat_Adj[Fin_Temporaire][i] != 1) continue;
            const int pos = Position(i, s, Num_Chemin);
            if (pos == 0) {
                p[L + 1] = static_cast<Int16>(i);
                p[0] = static_cast<Int16>(L + 1);
                Sortir_Chemin(s, Num_Chemin, i);
                // The call may have left the length at L + 2 by closing the circuit; without this
                // reset Position would take abandoned vertices as still on the path.
                p[0] = static_cast<Int16>(L);
            } else {
                // Cuts the circuit out of the path from i onwards. With path 1, 2, 3 and an arc 3
                // -> 2, pos is 2 and L is 3, giving 2, 3, 2 with length 3.
                for (int q = pos; q <= L; ++q) ch_tmp[q - pos + 1] = p[q];
                ch_tmp[L - pos + 2] = static_cast<Int16>(i);
                ch_tmp[0] = static_cast<Int16>(L - pos + 2);
                bool equal_records = false;
                const int count = Nb_Res_Temp[i];
                for (int k = 1; k <= count && !equal_records; ++k) equal_records = Egale(i, k);
                if (equal_records) continue;
                if (Nb_Res_Temp[i] >= kCircuitCapacity) {
                    incomplete = true;
                    continue;
                }
                ++Nb_Res_Temp[i];
                Affecter_A_Res_Temp(i, Nb_Res_Temp[i]);
            }
        }
    }

    // Compares with the earlier records of the vertex, length included, so a record emptied by the
    // reduction (length 0) never matches a real circuit.
    bool Chemin_Existe(int deb1, int num1) {
        const PathRecord& r = (*Res_Temp)[deb1][num1];
        for (int j = 1; j <= num1 - 1; ++j) {
            const PathRecord& a = (*Res_Temp)[deb1][j];
            bool differs = false;
            for (int q = 0; q <= a[0] && !differs; ++q) differs = a[q] != r[q];
            if (!differs) return true;
        }
        return false;
    }

    // Vertex 1 is skipped, as no vertex is smaller. A moved record goes to a vertex m < i that the
    // loop has already passed, and it starts at its smallest vertex there, so it needs no second
    // visit.
    void Optimiser_Circuit() {
        const int n = g->Nb_Sommets;
        for (int i = 2; i <= n; ++i) {
            if (Nb_Res_Temp[i] <= 0) continue;
            const int count = Nb_Res_Temp[i];
            for (int k = 1; k <= count; ++k) {
                PathRecord& r = (*Res_Temp)[i][k];
                const int L = r[0];
                int m = 1000;
                int p = 0;
                for (int q = 2; q <= L - 1; ++q)
                    if (r[q] < m && r[q] < i) {
                        m = r[q];
                        p = q;
                    }
                // No inner vertex is smaller than i, so the circuit already starts at its smallest
                // vertex and stays.
                if (m == 1000) continue;
                PathRecord new_one{};
                int q2 = 1;
                // Rotates the circuit to start at position p, skipping x == 1 because r[1] and
                // r[L] are the same vertex. For 3, 1, 2, 3 (L = 4, p = 2), x runs 2, 3, 4, 1,
                // which gives 1, 2, 3; the closing 1 is added after the loop.
                for (int q = 1; q <= L; ++q) {
                    const int x = ((q + p + L - 2) % L) + 1;
                    if (x == 1) continue;
                    new_one[q2++] = r[x];
                }
                new_one[L] = static_cast<Int16>(m);
                new_one[0] = static_cast<Int16>(L);
                // Length 0 marks the record as moved, and Pas_De_Redandance passes over it. This
                // must follow the rotation, which reads r.
                r[0] = 0;
                if (Nb_Res_Temp[m] >= kCircuitCapacity) {
                    // A full vertex still compares, but never writes a 101st record (B-CAPACITY).
                    bool exists = false;
                    for (int j = 1; j <= Nb_Res_Temp[m] && !exists; ++j) {
                        const PathRecord& a = (*Res_Temp)[m][j];
                        bool differs = false;
                        for (int q = 0; q <= a[0] && !differs; ++q) differs = a[q] != new_one[q];
                        exists = !differs;
                    }
                    if (!exists) incomplete = true;
                    continue;
                }
                ++Nb_Res_Temp[m];
                (*Res_Temp)[m][Nb_Res_Temp[m]] = new_one;
                // The record is appended first because Chemin_Existe compares stored records;
                // lowering the count drops a repeat, and the next record overwrites its slot.
                if (Chemin_Existe(m, Nb_Res_Temp[m])) --Nb_Res_Temp[m];
            }
        }
    }

    void Mettre(int deb1, int num1) {
        const PathRecord& r = (*Res_Temp)[deb1][num1];
        PathRecord& t = (*Tab_Circuits)[deb1][Nb_Tab_Circuits[deb1] + 1];
        for (int q = 0; q <= r[0]; ++q) t[q] = r[q];
        ++Nb_Tab_Circuits[deb1];
    }

    // Packs the records that still have a length into Tab_Circuits, without gaps and in their
    // stored order.
    void Pas_De_Redandance() {
        const int n = g->Nb_Sommets;
        for (int v = 1; v <= n; ++v) {
            if (Nb_Res_Temp[v] <= 0) continue;
            for (int k = 1; k <= Nb_Res_Temp[v]; ++k)
                if ((*Res_Temp)[v][k][0] > 0) Mettre(v, k);
        }
    }

    // Steps 1 to 5 of the analysis: the records before the reduction.
    void search(const GraphStore& graph) {
        g = &graph;
        const int n = g->Nb_Sommets;
        Liste_Circuits.clear();
        incomplete = false;
        calls = 0;
        for (int v = 1; v <= n; ++v) {
            Nb_Tab_Circuits[v] = 0;
            Nb_Res_Temp[v] = 0;
        }
        // Fresh tables start zeroed, so only later runs clear them. Index 0 is left alone: the
        // counts reset above keep old lengths from being read.
        if (Deja_Analyse) {
            for (int c = 1; c <= 100; ++c) ch_tmp[c] = 0;
            for (int a = 1; a <= 100; ++a)
                for (int b = 1; b <= 100; ++b)
                    for (int c = 1; c <= 100; ++c) {
                        (*Tab_Chemins)[a][b][c] = 0;
                        (*Tab_Circuits)[a][b][c] = 0;
                        (*Res_Temp)[a][b][c] = 0;
                    }
        }
        Deja_Analyse = true;
        for (int s = 1; s <= n; ++s) {
            (*Tab_Chemins)[s][1][0] = 1;
            (*Tab_Chemins)[s][1][1] = static_cast<Int16>(s);
            Sortir_Chemin(s, 1, s);
        }
    }

    void reduce() {
        Optimiser_Circuit();
        Pas_De_Redandance();
    }

    void build_lines() {
        const int n = g->Nb_Sommets;
        for (int v = 1; v <= n; ++v)
            for (int k = 1; k <= Nb_Tab_Circuits[v]; ++k) {
                const PathRecord& r = (*Tab_Circuits)[v][k];
                std::string line;
                for (int q = 1; q <= r[0]; ++q) {
                    if (q > 1) line += "--->";
                    line += std::to_string(r[q]);
                }
                bool equal_record = false;
                // Lines keep the order of first appearance, by starting vertex and then by record.
                for (const std::string& l : Liste_Circuits)
                    if (l == line) {
                        equal_record = true;
                        break;
                    }
                if (!equal_record) Liste_Circuits.push_back(line);
            }
    }

    void analyse(const GraphStore& graph) {
        search(graph);
        reduce();
        build_lines();
    }
};

}  // namespace graphe::reference
