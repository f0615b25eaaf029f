#include "analysis/circuits/search.h"

namespace graphe::circuits {

// Whether the branch that goes on from the path to i, which does not
// close, can store anything: some walk from i off the path, going
// through vertices that do not close, must reach a vertex that closes
// (while the start is not quiet), have an arc to a path vertex that is
// not quiet, which it meets, or enter a vertex, not quiet, that a path
// can meet itself on among the vertices off the path that do not close.
// Each of these is a record the walk reaches (a closed path ends at once;
// a meet does not stop the path), and every record of the branch is one
// of them, so a branch that fails the test stores nothing and turns
// nothing away. A record that can be made is then looked up among the
// stored ones (newness.cpp): a vertex all of whose records there are
// stored is dead for the branch and everything inside it.
bool Search::worth_entering(int i, int L) {
    VertexSet off_path = all_.without(path_);
    off_path.remove(i);
    const VertexSet open = off_path.without(closers_);
    const VertexSet done = quiet_ | dead_[L];
    VertexSet dead = dead_[L];
    const auto alive = [&] {
        dead_next_ = dead;
        return true;
    };
    VertexSet path_targets = path_.without(done);
    if (!done.has(i)) path_targets.add(i);
    bool start_open = !done.has(s_);
    const VertexSet circuit_targets = start_cycles().without(done | unmeetable_) & off_path;
    // The vertices the walk entered that it may meet itself on, nearest
    // first: their flows cost most, and are looked at only once the cheaper
    // records are ruled out.
    std::array<Int16, kTableSize> entered;
    int entered_count = 0;
    VertexSet seen;
    VertexSet todo = single(i);
    while (!todo.empty()) {
        const VertexSet& next = successors_[todo.take_first()];
        ++steps_;
        for (VertexSet met = next & path_targets; !met.empty();) {
            const int x = met.take_first();
            if (!quiet_for_start(x)) {
                if (new_on_path(x, i, open, L)) return alive();
                dead.add(x);
            }
            path_targets.remove(x);
        }
        const VertexSet fresh = next.without(seen) & off_path;
        seen |= fresh;
        if (start_open && !(fresh & closers_).empty()) {
            if (new_close(i, open, L)) return alive();
            start_open = false;
            dead.add(s_);
        }
        for (VertexSet e = fresh & circuit_targets; !e.empty();)
            entered[entered_count++] = static_cast<Int16>(e.take_first());
        todo |= fresh & open;
    }
    if (entered_count == 0) return false;
    const VertexSet on_reached_circuits = cycles_reached(i, open);
    for (int k = 0; k < entered_count; ++k) {
        const int x = entered[k];
        if (on_reached_circuits.has(x) && meetable_off_path(x) && meetable_within(x, open, i) && !quiet_for_start(x) &&
            new_off_path(x, i, open))
            return alive();
    }
    return false;
}

// The same test for all the successors of the path's end f at once, by
// walking back from where a record may be made: the vertices that close
// (while the start is not quiet), those with an arc to a path vertex not
// quiet, and the vertices not quiet that a path can meet itself on.
// Worked out for the path without its next vertex, it holds every vertex
// whose branch passes the test, and it stays so while vertices turn quiet
// or dead, as both only take records away.
VertexSet Search::live_successors(int f, int L) {
    const VertexSet off_path = all_.without(path_);
    const VertexSet open = off_path.without(closers_);
    const VertexSet done = quiet_ | dead_[L];
    VertexSet sources;
    if (!done.has(s_)) sources = closers_ & off_path;
    for (VertexSet targets = path_.without(done); !targets.empty();)
        sources |= predecessors_[targets.take_first()] & open;
    VertexSet meet_targets = start_cycles().without(done | unmeetable_) & open;
    if (!meet_targets.empty()) meet_targets = meet_targets & cycles_reached(f, open);
    for (VertexSet targets = meet_targets; !targets.empty();) {
        const int x = targets.take_first();
        if (meetable_off_path(x) && meetable_within(x, open, f)) sources.add(x);
    }
    steps_ += kReachSteps;
    return reach(sources, sources | open, predecessors_.data());
}

// The vertices of `open` on a circuit of the vertices of `open` that
// `from` reaches through them. A path from `from` can meet itself on an off
// path vertex x only on such a circuit: the circuit from x back to x lies in
// `open`, and `from` reaches it. One look at the strongly connected parts
// then spares the flow of meetable_within for every other vertex.
VertexSet Search::cycles_reached(int from, const VertexSet& open) {
    steps_ += kReachSteps;
    return on_circuits(reach(successors_[from] & open, open, successors_.data()));
}

}  // namespace graphe::circuits
