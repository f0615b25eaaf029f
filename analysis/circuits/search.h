#pragma once

// The search of every start vertex, walking only the branches that can still
// change what is stored. Its parts: the walk and the storing (search.cpp),
// what decides a branch is worth walking (pruning.cpp), whether a vertex can
// be met at all (meeting.cpp, with the flows of flows.cpp), whether what a
// branch can give a vertex is stored already (newness.cpp, met_circuits.cpp),
// and whether a vertex holds every circuit it can get in a start
// (quiet.cpp).

#include <array>
#include <atomic>
#include <cstdint>

#include "analysis/circuits.h"
#include "analysis/circuits/vertex_set.h"

namespace graphe::circuits {

// How many UnprunedCircuitSearch live (state.cpp).
extern std::atomic<int> unpruned_searches;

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
// once it also holds every circuit it can get in that start, and dead for a
// branch once it holds every circuit the branch can give it. Records under
// settled or quiet vertices are not even looked up; a branch whose every
// possible record would go under a settled, quiet or dead vertex is not
// walked; once every vertex on a circuit is settled, the search ends.
// Branches are left out whole and in the order they come, so whatever is
// stored is stored in the same order as by a full walk. Every branch walked
// stores something, so the walk grows with what is stored, not with the
// number of paths.
class Search {
public:
    Search(CircuitTables& t, const GraphStore& g, SearchControl* control, CircuitOutcome& out);

    // Sortir_Chemin(s, 1, s) for every start vertex s. False when cancelled.
    bool run();

    std::uint64_t calls() const { return calls_; }
    std::uint64_t steps() const { return steps_; }

private:
    // search.cpp
    bool Sortir_Chemin(const int s);
    void settle(int v);
    // Rare beside the steps of the loop, these three are kept out of line:
    // inlined, they would crowd the loop's registers and code.
    [[gnu::noinline]] void close_path(int s, const Int16* P, int L);
    [[gnu::noinline]] void meet(int i, int p, const Int16* P, int L);
    void store_circuit(int v, std::uint64_t k, const Int16* first, int n);
    void turn_away();
    [[gnu::noinline]] bool watch();

    // pruning.cpp
    bool may_store(int v) const { return !quiet_.has(v); }
    bool worth_entering(int i, int L);
    VertexSet live_successors(int f, int L);
    VertexSet cycles_reached(int from, const VertexSet& open);

    // meeting.cpp
    bool meetable_within(int x, const VertexSet& open, int from);
    bool meetable_off_path(int x);
    const VertexSet& start_cycles();
    VertexSet on_circuits(VertexSet within) const;

    // newness.cpp
    bool stored_circuit(int v, const Int16* first, int n, std::uint64_t poly) const;
    template <class Look>
    bool grow(int n0, std::uint64_t poly0, VertexSet& avail, Look look);
    bool new_close(int i, const VertexSet& open, int L);
    bool new_on_path(int x, int i, const VertexSet& open, int L);
    bool path_witness_met(int v, int i, const VertexSet& open, int L);
    bool new_walk_back(int x, int n0, std::uint64_t poly0, VertexSet& avail);
    // A new circuit of n elements and hash poly is in head_.
    bool found_new(int n, std::uint64_t poly) {
        met_length_ = n;
        met_poly_ = poly;
        return true;
    }

    // met_circuits.cpp
    bool new_off_path(int x, int i, const VertexSet& open);
    enum class Listing { all_stored, new_one_met, new_one_unmet };
    Listing circuits_in_part(int x, int i, const VertexSet& part);
    VertexSet entries_of(int i, const VertexSet& open, const VertexSet& part);
    bool new_met_circuit(int x, const VertexSet& entries, const VertexSet& part);
    bool met_from(int i, const VertexSet& open);
    void keep_witness(int x);
    bool witness_met(int x, int i, const VertexSet& open);
    struct Proofs;
    void remember_proof(Proofs& p, const VertexSet& part, const VertexSet& entries);

    // flows.cpp
    // No vertex is numbered 0: a flow from it starts at a set of vertices.
    static constexpr int kEntries = 0;
    bool first_way(int a, const VertexSet& a_steps, int x, const VertexSet& into, VertexSet& used);
    bool second_way(int a, const VertexSet& a_steps, int b, int x, const VertexSet& into, const VertexSet& used);
    bool two_ways_into(int a, const VertexSet& a_steps, int b, int x, const VertexSet& within);

    // quiet.cpp
    bool quiet_for_start(int x);
    const VertexSet& dominators(int v);
    bool holds_every_circuit(int x, const VertexSet& within);

    // A flow walks each vertex a few times.
    static constexpr std::uint64_t kFlowSteps = 16;

    // A vertex is looked at after it kept this many branches alive since it
    // was last looked at: listing its circuits costs as much as walking many
    // branches, and the tests of what is stored (newness.cpp) already leave
    // out most of what it would.
    static constexpr int kLookAfter = 64;
    // A vertex holds 100 records at most: past that many circuits listed it
    // seldom holds them all, and the listing is given up.
    static constexpr int kLookAtMost = kCircuitCapacity;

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

    // Of the start being searched.
    int s_ = 0;
    VertexSet closers_;  // the start's predecessors: a path ending there closes
    VertexSet closer_predecessors_;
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
    // What a walk over the vertex sets (reach, a closure, a dominator round)
    // counts towards the next look at the cancel flag: some eight successor
    // steps' worth of time.
    static constexpr std::uint64_t kReachSteps = 8;
    // Per depth of the path, the vertices that can get nothing new in the
    // branch walked there; and those found so for the branch worth_entering
    // looked at last.
    std::array<VertexSet, kTableSize + 1> dead_;
    VertexSet dead_next_;
    // What newness.cpp grows: the elements of a record, the steps left at
    // each length, the length of the new circuit found.
    std::array<Int16, kTableSize + 2> head_{};
    std::array<VertexSet, kTableSize + 2> steps_from_{};
    int met_length_ = 0;
    std::uint64_t met_poly_ = 0;
    // Per vertex, the last parts inside which every circuit through it is
    // stored, or every circuit met from entries inside the ones kept.
    static constexpr int kProofsPerVertex = 16;
    struct Proofs {
        std::array<VertexSet, kProofsPerVertex> parts{}, entries{};
        int count = 0;
        int next = 0;
    };
    std::array<Proofs, kTableSize> part_proofs_{}, met_proofs_{};
    // Per vertex, the last new circuit found through it (none while 0 long).
    struct Witness {
        std::array<Int16, kTableSize> circuit{};
        int length = 0;
        std::uint64_t poly = 0;
        VertexSet on;
    };
    std::array<Witness, kTableSize> witnesses_{};
    // Scratch of flows.cpp.
    std::array<Int16, kTableSize> flow_next_{}, flow_prev_{};
    std::array<VertexSet, kTableSize + 1> layers_{};
};

}  // namespace graphe::circuits
