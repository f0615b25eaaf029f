#include "analysis/circuits/reduction.h"

#include <cstring>

#include "analysis/circuits/record_index.h"

namespace graphe::circuits {

namespace {

// The design's start for the smallest vertex of a record: above every
// vertex number, so that it means "none smaller".
constexpr int kNoSmallerVertex = 1000;

}  // namespace

void Optimiser_Circuit(CircuitTables& t, int n, CircuitOutcome& out) {
    // The index is built again from the records themselves, so the reduction
    // depends on Res_Temp and Nb_Res_Temp alone.
    next_generation(t.scratch.index);
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= t.Nb_Res_Temp[v]; ++k) {
            const PathRecord& r = t.Res_Temp[v][k];
            if (r[0] <= 0) continue;
            const std::uint64_t c = hash_key(record_hash(r), v, r[0]);
            const Lookup f = find_stored(t, v, c, &r[1], r[0] - 1, r[r[0]]);
            if (f.number == 0) insert_slot(t, f.free_slot, c, v, k);
        }
    for (int i = 2; i <= n; ++i) {
        const int nb = t.Nb_Res_Temp[i];
        for (int k = 1; k <= nb; ++k) {
            PathRecord& r = t.Res_Temp[i][k];
            const int L = r[0];
            int m = kNoSmallerVertex;
            int p = 0;
            for (int q = 2; q <= L - 1; ++q)
                if (r[q] < m && r[q] < i) {
                    m = r[q];
                    p = q;
                }
            if (m == kNoSmallerVertex) continue;
            const bool full = t.Nb_Res_Temp[m] >= kCircuitCapacity;
            PathRecord& moved = full ? t.scratch.spare_record : t.Res_Temp[m][t.Nb_Res_Temp[m] + 1];
            // m, R(p+1..L-1), i, R(2..p-1), m: R(p..L) then R(2..p).
            std::memcpy(&moved[1], &r[p], sizeof(Int16) * (L - p + 1));
            std::memcpy(&moved[L - p + 2], &r[2], sizeof(Int16) * (p - 1));
            moved[0] = static_cast<Int16>(L);
            r[0] = 0;
            const std::uint64_t k2 = hash_key(record_hash(moved), m, L);
            const Lookup f = find_stored(t, m, k2, &moved[1], L - 1, static_cast<Int16>(m));
            if (f.number != 0) continue;  // m already held it: the copy is dropped
            if (full) {
                // The moved circuit is lost rather than written past the
                // vertex's last record (B-CAPACITY).
                out.incomplete = true;
                continue;
            }
            const int number = ++t.Nb_Res_Temp[m];
            insert_slot(t, f.free_slot, k2, m, number);
        }
    }
}

void Pas_De_Redandance(CircuitTables& t, int n) {
    for (int v = 1; v <= n; ++v) {
        const int nb = t.Nb_Res_Temp[v];
        for (int k = 1; k <= nb; ++k) {
            const PathRecord& r = t.Res_Temp[v][k];
            if (r[0] > 0) {
                // Mettre
                const int number = ++t.Nb_Tab_Circuits[v];
                std::memcpy(t.Tab_Circuits[v][number].data(), r.data(), sizeof(Int16) * (r[0] + 1));
            }
        }
    }
}

}  // namespace graphe::circuits
