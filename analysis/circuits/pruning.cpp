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
// nothing away. The walk does not go into a vertex whose branch was
// walked once and that reaches neither the path nor i (see first_walk):
// a walk through it meets nothing new, unless it meets a vertex on its
// way in, which the walk looks at on its way.
bool Search::worth_entering(int i) {
    VertexSet off_path = all_.without(path_);
    off_path.remove(i);
    const VertexSet open = off_path.without(closers_);
    VertexSet path_targets = path_.without(quiet_);
    if (!quiet_.has(i)) path_targets.add(i);
    const bool start_open = !quiet_.has(s_);
    const VertexSet circuit_targets = start_cycles().without(quiet_ | unmeetable_) & off_path;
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
        for (VertexSet e = fresh & circuit_targets; !e.empty();)
            entered[entered_count++] = static_cast<Int16>(e.take_first());
        todo |= fresh & open;
    }
    if (entered_count == 0) return false;
    const VertexSet on_reached_circuits = cycles_reached(i, open);
    for (int k = 0; k < entered_count; ++k) {
        const int x = entered[k];
        if (on_reached_circuits.has(x) && meetable_off_path(x) && meetable_within(x, open, i) && !quiet_for_start(x))
            return true;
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
VertexSet Search::live_successors(int f) {
    const VertexSet off_path = all_.without(path_);
    const VertexSet open = off_path.without(closers_);
    VertexSet sources;
    if (!quiet_.has(s_)) sources = closers_ & off_path;
    for (VertexSet targets = path_.without(quiet_); !targets.empty();)
        sources |= predecessors_[targets.take_first()] & open;
    VertexSet meet_targets = start_cycles().without(quiet_ | unmeetable_) & open;
    if (!meet_targets.empty()) meet_targets = meet_targets & cycles_reached(f, open);
    for (VertexSet targets = meet_targets; !targets.empty();) {
        const int x = targets.take_first();
        if (meetable_off_path(x) && meetable_within(x, open, f)) sources.add(x);
    }
    VertexSet passable = open;
    for (VertexSet once = walked_ & open; !once.empty();) {
        const int y = once.take_first();
        if (!reaches_path(y, 0)) passable.remove(y);
    }
    steps_ += kReachSteps;
    return reach(sources, sources | passable, predecessors_.data());
}

// A branch entered at a vertex that cannot reach the path (nor so the
// start) walks the same paths wherever it is entered from: the paths
// from that vertex through the vertices it reaches, none of which is on
// the path. Whatever they meet was stored, turned away or settled the
// first time, so the branch is walked only once. True when it is to be
// walked.
bool Search::first_walk(int i) {
    if (reaches_path(i, 0)) return true;
    if (walked_.has(i)) return false;
    walked_.add(i);
    return true;
}

// Whether y reaches the path or i (none when 0).
bool Search::reaches_path(int y, int i) {
    if (!closure_known_.has(y)) {
        closure_[y] = reach(single(y), all_, successors_.data());
        closure_known_.add(y);
        steps_ += kReachSteps;
    }
    return closure_[y].has(i) || !(closure_[y] & path_).empty();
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
