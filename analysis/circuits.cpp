#include "analysis/circuits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace graphe {

namespace {

// How many UnprunedCircuitSearch live.
std::atomic<int> unpruned_searches{0};

// Circuits are hashed as polynomials over their elements 1..count, so the
// hash of a circuit cut out of the path comes from the path's prefix hashes
// in constant time. Equal hashes are always confirmed on the records.
constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

constexpr std::array<std::uint64_t, kTableSize + 2> powers() {
    std::array<std::uint64_t, kTableSize + 2> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * kBase;
    return p;
}
constexpr auto kPowers = powers();

std::uint64_t hash_key(std::uint64_t poly, int vertex, int count) {
    std::uint64_t x = poly ^ (static_cast<std::uint64_t>(count << 8 | vertex) * 0xC2B2AE3D27D4EB4Full);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return x;
}

std::uint64_t record_hash(const PathRecord& r) {
    std::uint64_t h = 0;
    for (int q = 1; q <= r[0]; ++q) h = h * kBase + static_cast<std::uint64_t>(r[q]);
    return h;
}

void next_generation(CircuitIndex& ix) {
    if (++ix.generation == 0) {
        ix.entries.fill({});
        ix.generation = 1;
    }
}

// The look-up half of the index: where a circuit of vertex v equal to
// `first[0..n-1], last` is stored, or the free case to store it in.
struct Lookup {
    int number;  // 0 when not stored
    int free_slot;
};

Lookup find_stored(const CircuitTables& t, int v, std::uint64_t k, const Int16* first, int n, Int16 last) {
    const CircuitIndex& ix = t.index;
    constexpr std::size_t mask = (std::size_t{1} << CircuitIndex::kBits) - 1;
    std::size_t h = static_cast<std::size_t>(k >> (64 - CircuitIndex::kBits));
    for (;;) {
        const CircuitIndex::Slot& c = ix.entries[h];
        if (c.generation != ix.generation) return {0, static_cast<int>(h)};
        if (c.hash_key == k && c.vertex == v) {
            const PathRecord& r = t.Res_Temp[v][c.number];
            if (r[0] == n + 1 && r[n + 1] == last && std::memcmp(&r[1], first, sizeof(Int16) * n) == 0)
                return {c.number, -1};
        }
        h = (h + 1) & mask;
    }
}

void insert_slot(CircuitTables& t, int free_slot, std::uint64_t k, int v, int number) {
    CircuitIndex::Slot& c = t.index.entries[free_slot];
    c.hash_key = k;
    c.generation = t.index.generation;
    c.vertex = static_cast<Int16>(v);
    c.number = static_cast<Int16>(number);
}

// A set of vertices, one bit per vertex number (at most 99).
struct VertexSet {
    std::uint64_t w[2] = {0, 0};

    void add(int v) { w[v >> 6] |= std::uint64_t{1} << (v & 63); }
    void remove(int v) { w[v >> 6] &= ~(std::uint64_t{1} << (v & 63)); }
    bool has(int v) const { return (w[v >> 6] >> (v & 63)) & 1; }
    bool empty() const { return (w[0] | w[1]) == 0; }
    int first() const { return w[0] ? std::countr_zero(w[0]) : 64 + std::countr_zero(w[1]); }
    int take_first() {
        const int v = first();
        w[v >> 6] &= w[v >> 6] - 1;
        return v;
    }
    bool more_than_one() const { return std::popcount(w[0]) + std::popcount(w[1]) > 1; }

    VertexSet operator&(const VertexSet& o) const { return {{w[0] & o.w[0], w[1] & o.w[1]}}; }
    VertexSet operator|(const VertexSet& o) const { return {{w[0] | o.w[0], w[1] | o.w[1]}}; }
    VertexSet without(const VertexSet& o) const { return {{w[0] & ~o.w[0], w[1] & ~o.w[1]}}; }
    VertexSet& operator|=(const VertexSet& o) { return *this = *this | o; }
};

VertexSet single(int v) {
    VertexSet s;
    s.add(v);
    return s;
}

// The vertices of `within` that `from` reaches by arcs `adjacent` inside
// `within`, those of `from` included.
VertexSet reach(VertexSet from, const VertexSet& within, const VertexSet* adjacent) {
    VertexSet seen = from & within;
    VertexSet todo = seen;
    while (!todo.empty()) {
        const VertexSet fresh = adjacent[todo.take_first()].without(seen) & within;
        seen |= fresh;
        todo |= fresh;
    }
    return seen;
}

// The depth-first search of every start vertex, walking only the branches
// that can still change what is stored. Position is answered from the
// path's vertex positions, a circuit is compared with the stored ones
// through the index, and nothing is copied but a circuit being stored.
//
// What decides the pruning. A record can only go under a vertex that lies
// on a circuit, and storing one changes the tables only when it is new and
// its vertex has room, or when it is the first new one turned away (the
// "+"). A vertex is settled once it is full and the "+" is set: nothing
// that comes to it can change anything. It is quiet for the rest of a start
// once it also holds every circuit it can get in that start. Records under
// settled or quiet vertices are not even looked up; a branch whose every
// possible record would go under one is not walked, nor a branch that walks
// again what an earlier one walked; once every vertex on a circuit is
// settled, the search ends. Branches are left out whole and in the order
// they come, so whatever is stored is stored in the same order as by a full
// walk.
class Search {
public:
    Search(CircuitTables& t, const GraphStore& g, SearchControl* control, CircuitOutcome& out)
        : t_(t), n_(g.Nb_Sommets), control_(control), out_(out) {
        for (int f = 1; f <= n_; ++f) {
            all_.add(f);
            for (int i = 1; i <= n_; ++i)
                if (t_.arc[f][i]) {
                    successors_[f].add(i);
                    predecessors_[i].add(f);
                }
        }
        prune_ = unpruned_searches.load() == 0;
        on_circuit_ = on_circuits(all_);
        settled_ = all_.without(on_circuit_);
        finished_ = on_circuit_.empty();
    }

    // Sortir_Chemin(s, 1, s) for every start vertex s. False when cancelled.
    bool run() {
        for (int s = 1; s <= n_; ++s) {
            if (control_) control_->start_vertex.store(s, std::memory_order_relaxed);
            if (!Sortir_Chemin(s)) return false;
        }
        if (control_) control_->calls.store(calls_, std::memory_order_relaxed);
        return true;
    }

    std::uint64_t calls() const { return calls_; }

private:
    // The search from start vertex s: Sortir_Chemin(s, 1, s) and every call it
    // makes of itself, as a loop over the path's depth L, next_successor[L]
    // being the next successor to try at depth L: going one deeper is a call,
    // going back a return. Events happen in the same order.
    bool Sortir_Chemin(const int s) {
        Int16* const P = t_.Tab_Chemins[s][1].data();
        const bool loop = t_.arc[s][s];
        // The path record as the recursion leaves it: cut back to s, or s, s
        // when a loop closed it at once.
        P[0] = static_cast<Int16>(loop ? 2 : 1);
        P[1] = static_cast<Int16>(s);
        P[2] = static_cast<Int16>(s);
        if (finished_) return true;

        ++calls_;
        t_.prefix_hash[1] = static_cast<std::uint64_t>(s);
        if (loop) {
            if (may_store(s)) close_path(s, P, 1);
            return true;
        }
        s_ = s;
        closers_ = predecessors_[s];
        start_cycles_known_ = false;
        unmeetable_ = meetable_ = VertexSet();
        quiet_ = settled_;
        dominators_known_ = false;
        keeps_alive_.fill(0);
        looked_at_.fill(0);
        std::uint8_t* const position = t_.position.data();
        std::uint64_t* const prefix_hash = t_.prefix_hash.data();
        std::array<std::uint8_t, kTableSize> next_successor;
        // Once a branch at depth L turns out dead, the vertices whose
        // branches may still store, for the other successors at that depth.
        std::array<VertexSet, kTableSize> may_live;
        std::array<bool, kTableSize> may_live_known;
        // What the branch at each depth can walk: the vertices off the path
        // that do not close and that its end reaches through them.
        std::array<VertexSet, kTableSize> branch_reach;
        may_live_known[1] = false;
        int L = 1;
        position[s] = 1;
        path_ = single(s);
        next_successor[1] = 0;
        while (!finished_) {
            if (steps_ >= next_watch_) watch();
            if (cancelled_) return false;
            const int f = P[L];
            if (next_successor[L] == t_.successor_counts[f]) {
                if (L == 1) break;
                if (prune_) remember_walked(f, branch_reach[L]);
                position[f] = 0;
                path_.remove(f);
                --L;
                continue;
            }
            const int i = t_.successors[f][next_successor[L]++];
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
                if (!worth_entering(i)) {
                    if (!may_live_known[L]) {
                        may_live[L] = live_successors(P[L]);
                        may_live_known[L] = true;
                    }
                    continue;
                }
                if (!first_walk(i)) continue;
                branch_reach[L + 1] = reach(successors_[i] & open_after(i), open_after(i), successors_.data());
                steps_ += kReachSteps;
                if (walked_before(i, branch_reach[L + 1])) continue;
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
        }
        for (int q = 1; q <= L; ++q) position[P[q]] = 0;
        return true;
    }

    bool may_store(int v) const { return !quiet_.has(v); }

    // The vertices a branch entered at i may walk through: off the path, not
    // i, not closing.
    VertexSet open_after(int i) const {
        VertexSet open = all_.without(path_ | closers_);
        open.remove(i);
        return open;
    }

    // Branches walked before, remembered by their end f and what they could
    // walk, R. Whatever a branch records falls in three kinds: a circuit
    // closed under the start (its whole path in it), a circuit met on a path
    // vertex before f (the path's part from there in it), and a circuit met
    // on f or on a vertex after f, made of f and the walk alone. Once a
    // branch (f, R) has been walked to its end, every circuit of the third
    // kind it met is stored or its vertex settled (full, with the "+" set),
    // for good: records are never taken back. A later branch (f, R') with
    // R' inside R walks a part of the same walks, so its circuits of the
    // third kind are among those; it can change something only by the other
    // two kinds. So it is left out when its walk reaches no vertex that
    // closes (or the start is settled) and has arcs into no path vertex but
    // settled ones. The start changes nothing to this: the walks of R' avoid
    // the vertices that close in every start they are taken in.
    bool walked_before(int f, const VertexSet& r) {
        const Walked& w = walked_branches_[f];
        bool covered = false;
        for (int k = 0; k < w.count && !covered; ++k) covered = r.without(w.reach[k]).empty();
        if (!covered) return false;
        VertexSet around = r;
        around.add(f);
        if (!settled_.has(s_))
            for (VertexSet c = closers_; !c.empty();)
                if (!(predecessors_[c.take_first()] & around).empty()) return false;
        for (VertexSet on = path_.without(settled_); !on.empty();)
            if (!(predecessors_[on.take_first()] & around).empty()) return false;
        return true;
    }

    void remember_walked(int f, const VertexSet& r) {
        Walked& w = walked_branches_[f];
        for (int k = 0; k < w.count; ++k)
            if (r.without(w.reach[k]).empty()) return;
        w.reach[w.next] = r;
        w.next = (w.next + 1) % kWalkedPerVertex;
        w.count = std::min(w.count + 1, kWalkedPerVertex);
    }

    // Whether the branch that goes on from the path to i, which does not
    // close, can store anything: some walk from i off the path, going
    // through vertices that do not close, must reach a vertex that closes
    // (while the start is not quiet), have an arc to a path vertex that is
    // not quiet, which it meets, or enter a vertex, not quiet, that a path
    // can meet itself on among the vertices off the path that do not close.
    // Each of these is a record the walk reaches (a closed path ends at once;
    // a meet does not stop the path), and every record of the branch is one
    // of them, so a branch that fails the test stores nothing and turns
    // nothing away. The walk does not go into a vertex whose branch was
    // walked once and that reaches neither the path nor i (see first_walk):
    // a walk through it meets nothing new, unless it meets a vertex on its
    // way in, which the walk looks at on its way.
    bool worth_entering(int i) {
        VertexSet off_path = all_.without(path_);
        off_path.remove(i);
        const VertexSet open = off_path.without(closers_);
        VertexSet path_targets = path_.without(quiet_);
        if (!quiet_.has(i)) path_targets.add(i);
        const bool start_open = !quiet_.has(s_);
        VertexSet circuit_targets = start_cycles().without(quiet_ | unmeetable_) & off_path;
        VertexSet seen;
        VertexSet todo = single(i);
        while (!todo.empty()) {
            const VertexSet& next = successors_[todo.take_first()];
            ++steps_;
            for (VertexSet met = next & path_targets; !met.empty();) {
                const int x = met.take_first();
                if (!quiet_for_start(x)) return true;
                path_targets.remove(x);
            }
            VertexSet fresh = next.without(seen) & off_path;
            seen |= fresh;
            for (VertexSet again = fresh & walked_; !again.empty();) {
                const int y = again.take_first();
                if (!reaches_path(y, i)) fresh.remove(y);
            }
            if (start_open && !(fresh & closers_).empty()) return true;
            for (VertexSet entered = fresh & circuit_targets; !entered.empty();) {
                const int x = entered.take_first();
                if (meetable_off_path(x) && meetable_within(x, open, i) && !quiet_for_start(x)) return true;
                circuit_targets.remove(x);
            }
            todo |= fresh & open;
        }
        return false;
    }

    // The same test for all the successors of the path's end f at once, by
    // walking back from where a record may be made: the vertices that close
    // (while the start is not quiet), those with an arc to a path vertex not
    // quiet, and the vertices not quiet that a path can meet itself on.
    // Worked out for the path without its next vertex, it holds every vertex
    // whose branch passes the test, and it stays so while vertices turn quiet
    // and branches are walked, as both only take records away.
    VertexSet live_successors(int f) {
        const VertexSet off_path = all_.without(path_);
        const VertexSet open = off_path.without(closers_);
        VertexSet sources;
        if (!quiet_.has(s_)) sources = closers_ & off_path;
        for (VertexSet targets = path_.without(quiet_); !targets.empty();)
            sources |= predecessors_[targets.take_first()] & open;
        for (VertexSet targets = start_cycles().without(quiet_ | unmeetable_) & open; !targets.empty();) {
            const int x = targets.take_first();
            if (meetable_off_path(x) && meetable_within(x, open, f)) sources.add(x);
        }
        VertexSet passable = open;
        for (VertexSet once = walked_ & open; !once.empty();) {
            const int y = once.take_first();
            if (!reaches_path(y, 0)) passable.remove(y);
        }
        steps_ += 8;
        return reach(sources, sources | passable, predecessors_.data());
    }

    // A branch entered at a vertex that cannot reach the path (nor so the
    // start) walks the same paths wherever it is entered from: the paths
    // from that vertex through the vertices it reaches, none of which is on
    // the path. Whatever they meet was stored, turned away or settled the
    // first time, so the branch is walked only once. True when it is to be
    // walked.
    bool first_walk(int i) {
        if (reaches_path(i, 0)) return true;
        if (walked_.has(i)) return false;
        walked_.add(i);
        return true;
    }

    // Whether y reaches the path or i (none when 0).
    bool reaches_path(int y, int i) {
        if (!closure_known_.has(y)) {
            closure_[y] = reach(single(y), all_, successors_.data());
            closure_known_.add(y);
            steps_ += 8;
        }
        return closure_[y].has(i) || !(closure_[y] & path_).empty();
    }

    // Whether a path ending at `from` can go on to meet itself on x among
    // the vertices `open` (x among them, `from` not): a path from `from` into
    // x and a circuit of `open` from x back to x that share nothing but x.
    // That is a flow of 2 into x from `from` and from x itself, each vertex
    // of `open` passed once: one augmenting path, then a second through what
    // the first left. Exact, where a walk into x and a circuit through x each
    // on its own would let every vertex be used twice.
    bool meetable_within(int x, const VertexSet& open, int from) {
        if (successors_[x].has(x)) return reach(successors_[from] & open, open, successors_.data()).has(x);
        steps_ += kFlowSteps;
        // The first path, from `from` to x; parent_ of each vertex it reached.
        VertexSet seen;
        VertexSet frontier = single(from);
        bool found = false;
        while (!found && !frontier.empty()) {
            VertexSet next;
            for (VertexSet todo = frontier; !todo.empty() && !found;) {
                const int u = todo.take_first();
                for (VertexSet fresh = (successors_[u] & open).without(seen); !fresh.empty();) {
                    const int w = fresh.take_first();
                    seen.add(w);
                    parent_[w] = static_cast<Int16>(u);
                    if (w == x) {
                        found = true;
                        break;
                    }
                    next.add(w);
                }
            }
            frontier = next;
        }
        if (!found) return false;
        // The flow: flow_next_ and flow_prev_ along the first path, `used` its
        // inner vertices.
        VertexSet used;
        for (int w = x; w != from;) {
            const int u = parent_[w];
            flow_next_[u] = static_cast<Int16>(w);
            flow_prev_[w] = static_cast<Int16>(u);
            if (u != from) used.add(u);
            w = u;
        }
        // The second path, from x's way out to x's way in, in the residual
        // graph: a vertex is entered (its in side) or left (its out side).
        // A used vertex entered can only be left backwards along the flow,
        // to the out side of the vertex before it; its out side reached
        // backwards can go forward anywhere or back to its own in side.
        VertexSet in_seen, out_seen;
        std::array<Int16, kTableSize> in_todo, out_todo;
        int in_count = 0, out_count = 0;
        out_todo[out_count++] = static_cast<Int16>(x);
        out_seen.add(x);
        const auto enter = [&](int w) {
            if (!in_seen.has(w)) {
                in_seen.add(w);
                in_todo[in_count++] = static_cast<Int16>(w);
            }
        };
        const auto leave = [&](int w) {
            if (!out_seen.has(w)) {
                out_seen.add(w);
                out_todo[out_count++] = static_cast<Int16>(w);
            }
        };
        while (in_count + out_count > 0) {
            if (out_count > 0) {
                const int u = out_todo[--out_count];
                VertexSet targets = successors_[u] & open;
                if (u == from || used.has(u)) targets.remove(flow_next_[u]);
                if (targets.has(x)) return true;
                for (VertexSet t = targets.without(in_seen); !t.empty();) enter(t.take_first());
                if (used.has(u)) enter(u);
            } else {
                const int w = in_todo[--in_count];
                if (!used.has(w)) {
                    leave(w);
                } else if (flow_prev_[w] != from) {
                    leave(flow_prev_[w]);
                } else {
                    // Back to `from`: the first path may leave it another way.
                    leave(from);
                }
            }
        }
        return false;
    }
    // A flow walks each vertex a few times.
    static constexpr std::uint64_t kFlowSteps = 16;

    // Whether a path from the start can meet itself on x, x coming after the
    // path's start: x is entered from one of its predecessors u, and the
    // path comes back to x around a circuit that avoids u, the start and the
    // vertices that close. A vertex with a single predecessor, for one, is
    // never met. False answers are kept for the rest of the start.
    bool meetable_off_path(int x) {
        if (meetable_.has(x)) return true;
        const VertexSet space = on_circuit_.without(closers_ | single(s_));
        VertexSet entries = predecessors_[x].without(closers_);
        entries.remove(x);
        while (!entries.empty()) {
            VertexSet within = space;
            within.remove(entries.take_first());
            steps_ += 8;
            if (reach(successors_[x] & within, within, successors_.data()).has(x)) {
                meetable_.add(x);
                return true;
            }
        }
        unmeetable_.add(x);
        return false;
    }

    // The vertices that a path from the start can meet itself on off its
    // own vertices: those on circuits that avoid the start and the vertices
    // that close.
    const VertexSet& start_cycles() {
        if (!start_cycles_known_) {
            start_cycles_ = on_circuits(on_circuit_.without(closers_ | single(s_)));
            start_cycles_known_ = true;
        }
        return start_cycles_;
    }

    // The vertices of `within` on a circuit inside it, strongly connected
    // part by part.
    VertexSet on_circuits(VertexSet within) const {
        VertexSet on;
        while (!within.empty()) {
            const int v = within.first();
            const VertexSet part =
                reach(single(v), within, successors_.data()) & reach(single(v), within, predecessors_.data());
            if (part.more_than_one() || successors_[v].has(v)) on |= part;
            within = within.without(part);
        }
        return on;
    }

    // A vertex that keeps branches alive may already hold every circuit it
    // can get in this start. A record under it is a circuit through it met
    // by a path from the start, so the circuit avoids the start, the
    // vertices that close and the path that led to it, hence the vertices on
    // every such path (its dominators). Once it has kept branches alive
    // often, and has stored something since it was last looked at, those
    // circuits are listed and looked up. True when it holds them all:
    // nothing under it can change anything until the next start.
    bool quiet_for_start(int x) {
        if (x == s_ || ++keeps_alive_[x] < kLookAfter) return false;
        keeps_alive_[x] = 0;
        if (looked_at_[x] == t_.Nb_Res_Temp[x] + 1) return false;
        looked_at_[x] = t_.Nb_Res_Temp[x] + 1;
        VertexSet within = on_circuit_.without(closers_ | dominators(x));
        within.add(x);
        if (!holds_every_circuit(x, within) || cancelled_) return false;
        quiet_.add(x);
        return true;
    }
    static constexpr int kLookAfter = 16;
    static constexpr int kLookAtMost = 1000;

    // The vertices on every path from the start to v through vertices that do
    // not close, v and the start included; all of them when there is none.
    const VertexSet& dominators(int v) {
        if (!dominators_known_) {
            const VertexSet reached = reach(single(s_), all_.without(closers_), successors_.data());
            for (int u = 1; u <= n_; ++u) dominators_[u] = reached.has(u) ? reached : all_;
            dominators_[s_] = single(s_);
            for (bool changed = true; changed;) {
                changed = false;
                for (VertexSet todo = reached.without(single(s_)); !todo.empty();) {
                    const int u = todo.take_first();
                    VertexSet d = reached;
                    for (VertexSet from = predecessors_[u] & reached; !from.empty();)
                        d = d & dominators_[from.take_first()];
                    d.add(u);
                    steps_ += 8;
                    if (d.w[0] != dominators_[u].w[0] || d.w[1] != dominators_[u].w[1]) {
                        dominators_[u] = d;
                        changed = true;
                    }
                }
            }
            dominators_known_ = true;
        }
        return dominators_[v];
    }

    // Whether x holds every elementary circuit through it inside `within`
    // that the start can reach x around. Past kLookAtMost circuits it gives
    // up and says no.
    bool holds_every_circuit(int x, const VertexSet& within) {
        const auto stored = [&](const Int16* first, int n, std::uint64_t poly) {
            const std::uint64_t k = hash_key(poly * kBase + static_cast<std::uint64_t>(x), x, n + 1);
            return find_stored(t_, x, k, first, n, static_cast<Int16>(x)).number != 0;
        };
        std::array<Int16, kTableSize> path;
        std::array<std::uint64_t, kTableSize> poly;
        std::array<VertexSet, kTableSize> children;
        path[0] = static_cast<Int16>(x);
        poly[0] = static_cast<std::uint64_t>(x);
        int circuits = 0;
        int unstored = 0;
        if (successors_[x].has(x) && (++circuits, !stored(path.data(), 1, poly[0]))) return false;
        VertexSet ends = predecessors_[x] & within;
        ends.remove(x);
        VertexSet on = single(x);
        int depth = 0;
        children[0] = successors_[x] & reach(ends, within.without(on), predecessors_.data());
        while (depth >= 0) {
            if (steps_ >= next_watch_ && !watch()) return false;
            if (children[depth].empty()) {
                on.remove(path[depth]);
                --depth;
                continue;
            }
            const int j = children[depth].take_first();
            ++depth;
            path[depth] = static_cast<Int16>(j);
            poly[depth] = poly[depth - 1] * kBase + static_cast<std::uint64_t>(j);
            on.add(j);
            if (ends.has(j) && !stored(path.data(), depth + 1, poly[depth])) {
                // A circuit the start cannot reach x around, without going
                // through it, is never met in this start.
                if (++unstored > kLookAtMost) return false;
                VertexSet around = on;
                around.remove(x);
                steps_ += 8;
                if (reach(single(s_), all_.without(closers_ | around), successors_.data()).has(x)) return false;
            }
            if (ends.has(j) && ++circuits > kLookAtMost) return false;
            steps_ += 8;
            children[depth] = successors_[j] & reach(ends.without(on), within.without(on), predecessors_.data());
        }
        return true;
    }

    void settle(int v) {
        settled_.add(v);
        quiet_.add(v);
        if (on_circuit_.without(settled_).empty()) finished_ = true;
    }

    // The path P(1..L), s: a circuit under s.
    [[gnu::noinline]] void close_path(int s, const Int16* P, int L) {
        const std::uint64_t k = hash_key(t_.prefix_hash[L] * kBase + static_cast<std::uint64_t>(s), s, L + 1);
        store_circuit(s, k, P + 1, L);
    }

    // i met at position p: the circuit P(p..L), i under i.
    [[gnu::noinline]] void meet(int i, int p, const Int16* P, int L) {
        const std::uint64_t poly = t_.prefix_hash[L] - t_.prefix_hash[p - 1] * kPowers[L - p + 1];
        const std::uint64_t k = hash_key(poly * kBase + static_cast<std::uint64_t>(i), i, L - p + 2);
        store_circuit(i, k, P + p, L - p + 1);
    }

    void store_circuit(int v, std::uint64_t k, const Int16* first, int n) {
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
    void turn_away() {
        if (out_.incomplete) return;
        out_.incomplete = true;
        for (int v = 1; v <= n_; ++v)
            if (t_.Nb_Res_Temp[v] >= kCircuitCapacity) settle(v);
    }

    [[gnu::noinline]] bool watch() {
        next_watch_ = steps_ + kWatchInterval;
        if (!control_) return true;
        control_->calls.store(calls_, std::memory_order_relaxed);
        if (control_->cancel.load(std::memory_order_relaxed)) cancelled_ = true;
        return !cancelled_;
    }

    // A few thousand steps take some microseconds: a cancel is seen at once.
    static constexpr std::uint64_t kWatchInterval = 4096;

    CircuitTables& t_;
    const int n_;
    SearchControl* const control_;
    CircuitOutcome& out_;
    std::uint64_t calls_ = 0;
    std::uint64_t steps_ = 0;  // calls, successors tried and pruning work
    std::uint64_t next_watch_ = kWatchInterval;
    bool cancelled_ = false;
    bool prune_ = true;      // false under UnprunedCircuitSearch
    bool finished_ = false;  // every vertex on a circuit is settled

    std::array<VertexSet, kTableSize> successors_{};
    std::array<VertexSet, kTableSize> predecessors_{};
    VertexSet all_;
    VertexSet on_circuit_;  // vertices on a circuit of the graph
    VertexSet settled_;
    // Settled, or holding already every circuit it can get in this start.
    VertexSet quiet_;
    std::array<VertexSet, kTableSize> closure_{};  // what each vertex reaches, itself included
    VertexSet closure_known_;
    VertexSet walked_;  // branches walked once from a vertex that cannot reach the path

    // Of the start being searched.
    int s_ = 0;
    VertexSet closers_;  // the start's predecessors: a path ending there closes
    VertexSet path_;
    VertexSet start_cycles_;
    bool start_cycles_known_ = false;
    // Of start_cycles_, the vertices found meetable by a path from the start,
    // and those never met.
    VertexSet meetable_, unmeetable_;
    std::array<VertexSet, kTableSize> dominators_;
    bool dominators_known_ = false;
    std::array<int, kTableSize> keeps_alive_;
    std::array<int, kTableSize> looked_at_;  // 1 + its record count when last looked at, 0 before
    // Few sets per vertex: looking them up costs two word operations each,
    // and a branch walked again is found among the last ones walked.
    static constexpr int kWalkedPerVertex = 32;
    struct Walked {
        std::array<VertexSet, kWalkedPerVertex> reach{};
        int count = 0;
        int next = 0;
    };
    std::array<Walked, kTableSize> walked_branches_{};
    // A walk over the vertices, counted like a flow.
    static constexpr std::uint64_t kReachSteps = 8;
    // Scratch of meetable_within.
    std::array<Int16, kTableSize> parent_{}, flow_next_{}, flow_prev_{};
};

void prepare(CircuitTables& t, const GraphStore& g) {
    const int n = g.Nb_Sommets;
    for (int v = 1; v <= n; ++v) {
        t.Nb_Tab_Circuits[v] = 0;
        t.Nb_Res_Temp[v] = 0;
    }
    // The records are not cleared between analyses (three million elements):
    // nothing past a record's count is read, every comparison checks the
    // counts first.
    for (int f = 0; f <= kTableBound; ++f) {
        int nb = 0;
        for (int i = 0; i <= kTableBound; ++i) {
            const bool a = f >= 1 && f <= n && i >= 1 && i <= n && g.Mat_Adj[f][i] == 1;
            t.arc[f][i] = a;
            if (a) t.successors[f][nb++] = static_cast<Int16>(i);
        }
        t.successor_counts[f] = static_cast<Int16>(nb);
    }
    t.position.fill(0);
    next_generation(t.index);
}

bool cancelled(const SearchControl* control) { return control && control->cancel.load(std::memory_order_relaxed); }

void Optimiser_Circuit(CircuitTables& t, int n, CircuitOutcome& out) {
    // The index is built again from the records themselves, so the reduction
    // depends on Res_Temp and Nb_Res_Temp alone.
    next_generation(t.index);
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
            int m = 1000;
            int p = 0;
            for (int q = 2; q <= L - 1; ++q)
                if (r[q] < m && r[q] < i) {
                    m = r[q];
                    p = q;
                }
            if (m == 1000) continue;
            const bool full = t.Nb_Res_Temp[m] >= kCircuitCapacity;
            PathRecord& moved = full ? t.spare_record : t.Res_Temp[m][t.Nb_Res_Temp[m] + 1];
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

void build_lines(const CircuitTables& t, int n, CircuitOutcome& out) {
    std::size_t total = 0;
    for (int v = 1; v <= n; ++v) total += static_cast<std::size_t>(t.Nb_Tab_Circuits[v]);
    out.lines.clear();
    out.lines.reserve(total);  // no reallocation: the set below views the lines
    std::unordered_set<std::string_view> seen;
    seen.reserve(total);
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= t.Nb_Tab_Circuits[v]; ++k) {
            out.lines.push_back(circuit_line(t.Tab_Circuits[v][k]));
            if (!seen.insert(out.lines.back()).second) out.lines.pop_back();
        }
}

const char* const kNoCircuitsLine = " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------";

}  // namespace

UnprunedCircuitSearch::UnprunedCircuitSearch() { ++unpruned_searches; }
UnprunedCircuitSearch::~UnprunedCircuitSearch() { --unpruned_searches; }

CircuitState::CircuitState() : current(std::make_unique<CircuitTables>()), spare(std::make_unique<CircuitTables>()) {}

std::string search_progress_text(int vertex, int vertex_count) {
    std::string t = "Recherche des circuits...\nSommet de départ ";
    t += std::to_string(vertex);
    t += " sur ";
    t += std::to_string(vertex_count);
    return t;
}

std::string circuit_line(const PathRecord& record) {
    std::string line;
    line.reserve(static_cast<std::size_t>(record[0]) * 6);
    char digits[8];
    for (int q = 1; q <= record[0]; ++q) {
        if (q > 1) line += "--->";
        const auto end = std::to_chars(digits, digits + sizeof digits, record[q]).ptr;
        line.append(digits, end);
    }
    return line;
}

std::vector<int> circuit_vertices(std::string_view line) {
    PathRecord record{};
    std::size_t at = 0;
    for (;;) {
        int v = 0;
        int digits = 0;
        // Four digits at most: a longer number is no vertex, and could overflow.
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && digits < 4) {
            v = v * 10 + (line[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || record[0] == kTableBound) return {};
        record[++record[0]] = static_cast<Int16>(v);
        if (at == line.size()) break;
        if (line.substr(at, 4) != "--->") return {};
        at += 4;
    }
    // Written back, the line must come out the same (no leading zero), and
    // close on its first vertex.
    if (record[0] < 2 || record[1] != record[record[0]] || circuit_line(record) != line) return {};
    return std::vector<int>(record.begin() + 1, record.begin() + 1 + record[0]);
}

bool search_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    prepare(t, g);
    out.incomplete = false;
    Search search(t, g, control, out);
    const bool completed = search.run();
    out.calls = search.calls();
    return completed;
}

void reduce_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out) {
    Optimiser_Circuit(t, g.Nb_Sommets, out);
    Pas_De_Redandance(t, g.Nb_Sommets);
}

bool find_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    if (!search_circuits(t, g, out, control)) return false;
    reduce_circuits(t, g, out);
    if (cancelled(control)) return false;
    build_lines(t, g.Nb_Sommets, out);
    return !cancelled(control);
}

CircuitsDisplay conclude_analysis(CircuitState& st, const GraphStore& g, CircuitOutcome&& out) {
    std::swap(st.current, st.spare);
    st.Liste_Circuits = std::move(out.lines);
    st.Nb_Circuits = static_cast<int>(st.Liste_Circuits.size());
    st.incomplete = out.incomplete;
    st.Debut_Page_Circuits = 0;
    st.Deja_Analyse = true;
    st.arcs.take(g);

    CircuitsDisplay d;
    d.Label33 = std::to_string(st.Nb_Circuits) + (st.incomplete ? "+" : "");
    d.page = first_page(st.Liste_Circuits, st.Debut_Page_Circuits);
    if (st.Nb_Circuits == 0) d.page.rows[0] = kNoCircuitsLine;
    return d;
}

CircuitsDisplay analyse_circuits(CircuitState& st, const GraphStore& g) {
    CircuitOutcome out;
    find_circuits(*st.spare, g, out);
    return conclude_analysis(st, g, std::move(out));
}

Page next_circuit_page(CircuitState& st) { return next_page(st.Liste_Circuits, st.Debut_Page_Circuits); }

}  // namespace graphe
