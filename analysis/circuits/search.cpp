#include "analysis/circuits/search.h"

#include <cstring>

#include "analysis/circuits/record_index.h"

namespace graphe::circuits {

Search::Search(CircuitTables& t, const GraphStore& g, SearchControl* control, CircuitOutcome& out)
    : t_(t), n_(g.Nb_Sommets), control_(control), out_(out) {
    for (int f = 1; f <= n_; ++f) {
        all_.add(f);
        for (int i = 1; i <= n_; ++i)
            if (t_.scratch.arc[f][i]) {
                successors_[f].add(i);
                predecessors_[i].add(f);
            }
    }
    prune_ = unpruned_searches.load() == 0;
    on_circuit_ = on_circuits(all_);
    settled_ = all_.without(on_circuit_);
    finished_ = on_circuit_.empty();
}

bool Search::run() {
    for (int s = 1; s <= n_; ++s) {
        if (control_) control_->start_vertex.store(s, std::memory_order_relaxed);
        if (!Sortir_Chemin(s)) return false;
    }
    if (control_) control_->calls.store(calls_, std::memory_order_relaxed);
    return true;
}

// The search from start vertex s: Sortir_Chemin(s, 1, s) and every call it
// makes of itself, as a loop over the path's depth L, next_successor[L]
// being the next successor to try at depth L: going one deeper is a call,
// going back a return. Events happen in the same order.
bool Search::Sortir_Chemin(const int s) {
    Int16* const P = t_.Tab_Chemins[s][1].data();
    const bool loop = t_.scratch.arc[s][s];
    // The path record as the recursion leaves it: cut back to s, or s, s
    // when a loop closed it at once.
    P[0] = static_cast<Int16>(loop ? 2 : 1);
    P[1] = static_cast<Int16>(s);
    P[2] = static_cast<Int16>(s);
    if (finished_) return true;

    ++calls_;
    t_.scratch.prefix_hash[1] = static_cast<std::uint64_t>(s);
    if (loop) {
        if (may_store(s)) close_path(s, P, 1);
        return true;
    }
    s_ = s;
    closers_ = predecessors_[s];
    closer_predecessors_ = VertexSet();
    for (VertexSet c = closers_; !c.empty();) closer_predecessors_ |= predecessors_[c.take_first()];
    dead_[1] = VertexSet();
    start_cycles_known_ = false;
    unmeetable_ = meetable_ = VertexSet();
    quiet_ = settled_;
    dominators_known_ = false;
    keeps_alive_.fill(0);
    looked_at_.fill(0);
    std::uint8_t* const position = t_.scratch.position.data();
    std::uint64_t* const prefix_hash = t_.scratch.prefix_hash.data();
    std::array<std::uint8_t, kTableSize> next_successor;
    // Once a branch at depth L turns out dead, the vertices whose
    // branches may still store, for the other successors at that depth.
    std::array<VertexSet, kTableSize> may_live;
    std::array<bool, kTableSize> may_live_known;
    may_live_known[1] = false;
    int L = 1;
    position[s] = 1;
    path_ = single(s);
    next_successor[1] = 0;
    while (!finished_) {
        if (steps_ >= next_watch_) watch();
        if (cancelled_) return false;
        const int f = P[L];
        if (next_successor[L] == t_.scratch.successor_counts[f]) {
            if (L == 1) break;
            position[f] = 0;
            path_.remove(f);
            --L;
            continue;
        }
        const int i = t_.scratch.successors[f][next_successor[L]++];
        ++steps_;
        if (const int p = position[i]) {
            if (may_store(i)) meet(i, p, P, L);
            continue;
        }
        const bool closes = closers_.has(i);
        if (closes) {
            if (!may_store(s)) continue;
        } else if (prune_) {
            if (may_live_known[L] && !may_live[L].has(i)) continue;
            if (!worth_entering(i, L)) {
                if (!may_live_known[L]) {
                    may_live[L] = live_successors(P[L], L);
                    may_live_known[L] = true;
                }
                continue;
            }
        }
        ++calls_;
        P[L + 1] = static_cast<Int16>(i);
        prefix_hash[L + 1] = prefix_hash[L] * kBase + static_cast<std::uint64_t>(i);
        // A path is closed as soon as it can be, and never continued.
        if (closes) {
            close_path(s, P, L + 1);
            continue;
        }
        ++L;
        position[i] = static_cast<std::uint8_t>(L);
        path_.add(i);
        next_successor[L] = 0;
        may_live_known[L] = false;
        dead_[L] = prune_ ? dead_next_ : VertexSet();
    }
    for (int q = 1; q <= L; ++q) position[P[q]] = 0;
    return true;
}

void Search::settle(int v) {
    settled_.add(v);
    quiet_.add(v);
    if (on_circuit_.without(settled_).empty()) finished_ = true;
}

// The path P(1..L), s: a circuit under s.
void Search::close_path(int s, const Int16* P, int L) {
    const std::uint64_t k = hash_key(t_.scratch.prefix_hash[L] * kBase + static_cast<std::uint64_t>(s), s, L + 1);
    store_circuit(s, k, P + 1, L);
}

// i met at position p: the circuit P(p..L), i under i.
void Search::meet(int i, int p, const Int16* P, int L) {
    const std::uint64_t poly = t_.scratch.prefix_hash[L] - t_.scratch.prefix_hash[p - 1] * kPowers[L - p + 1];
    const std::uint64_t k = hash_key(poly * kBase + static_cast<std::uint64_t>(i), i, L - p + 2);
    store_circuit(i, k, P + p, L - p + 1);
}

void Search::store_circuit(int v, std::uint64_t k, const Int16* first, int n) {
    const Lookup f = find_stored(t_, v, k, first, n, static_cast<Int16>(v));
    if (f.number != 0) return;
    // A full vertex takes no more records: nothing is overwritten, and the
    // count says the list is incomplete (B-CAPACITY).
    if (t_.Nb_Res_Temp[v] >= kCircuitCapacity) {
        turn_away();
        return;
    }
    const int number = ++t_.Nb_Res_Temp[v];
    PathRecord& r = t_.Res_Temp[v][number];
    r[0] = static_cast<Int16>(n + 1);
    std::memcpy(&r[1], first, sizeof(Int16) * n);
    r[n + 1] = static_cast<Int16>(v);
    std::memcpy(t_.ch_tmp.data(), r.data(), sizeof(Int16) * (n + 2));
    insert_slot(t_, f.free_slot, k, v, number);
    if (number == kCircuitCapacity && out_.incomplete) settle(v);
}

// The first circuit turned away sets the "+": from then on a full vertex
// can change nothing.
void Search::turn_away() {
    if (out_.incomplete) return;
    out_.incomplete = true;
    for (int v = 1; v <= n_; ++v)
        if (t_.Nb_Res_Temp[v] >= kCircuitCapacity) settle(v);
}

bool Search::watch() {
    next_watch_ = steps_ + kWatchInterval;
    if (!control_) return true;
    control_->calls.store(calls_, std::memory_order_relaxed);
    if (control_->cancel.load(std::memory_order_relaxed)) cancelled_ = true;
    return !cancelled_;
}

}  // namespace graphe::circuits
