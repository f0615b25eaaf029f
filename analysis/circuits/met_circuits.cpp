#include <algorithm>

#include "analysis/circuits/growing.h"

namespace graphe::circuits {

// Whether a branch can give something new to a vertex off its path (see
// newness.cpp): the circuits through the vertex that a path from the
// branch can meet, listed until one is not stored. Listing them from every
// branch would list the same ones again and again, so what is proven is
// kept, by the room it was proven for.

// Under x, off the path: a circuit through x inside `open`, met by a path
// from i to x that does not touch it. Every such circuit lies in the
// strongly connected part of x inside `open`.
bool Search::new_off_path(int x, int i, const VertexSet& open) {
    if (t_.Nb_Res_Temp[x] == 0) return true;
    steps_ += 2 * kReachSteps;
    const VertexSet part = reach(single(x), open, successors_.data()) & reach(single(x), open, predecessors_.data());
    // When every circuit through x in a part is stored, so is every one of
    // a later branch whose part lies inside it, whatever its start.
    const Proofs& proofs = part_proofs_[x];
    for (int k = 0; k < proofs.count; ++k)
        if (part.without(proofs.rooms[k]).empty()) return false;
    switch (circuits_in_part(x, i, part)) {
        case Listing::all_stored:
            remember_proof(part_proofs_[x], part, 0);
            return false;
        case Listing::new_one_met:
            return true;
        case Listing::new_one_unmet:
            break;
    }
    // Every path from i to x goes through the gate g (i itself when no
    // other vertex is on all of them), so a circuit met from i is met from
    // g by a path that leaves g's own way in behind: a proof for g holds for
    // every i behind it. A new circuit met from g that i cannot meet sends
    // the question back to i.
    const int g = nearest_gate(i, x, open);
    VertexSet past = open;
    past.remove(g);
    const VertexSet room = meeting_room(x, g, past, part);
    if (proven_met(x, g, room)) return false;
    if (proven_by_next(x, g, past) || !new_met_circuit(x, g, past)) {
        remember_proof(met_proofs_[x], room, g);
        return false;
    }
    return g == i || met_from(i, open) || new_met_circuit(x, i, open);
}

// The circuits through x inside `part`, grown from x while they can come
// back to x, until one is not stored: then whether i can meet it.
Search::Listing Search::circuits_in_part(int x, int i, const VertexSet& part) {
    VertexSet avail = part;
    avail.remove(x);
    head_[0] = static_cast<Int16>(x);
    const bool unstored = grow(1, static_cast<std::uint64_t>(x), avail, [&](int n, std::uint64_t poly) {
        const VertexSet& out = successors_[head_[n - 1]];
        if (out.has(x) && !stored_circuit(x, head_.data(), n, poly)) {
            met_length_ = n;
            return true;
        }
        steps_ += kReachSteps;
        steps_from_[n] = out & reach(predecessors_[x] & avail, avail, predecessors_.data());
        return false;
    });
    if (!unstored) return Listing::all_stored;
    if (cancelled_) return Listing::new_one_met;
    VertexSet open = all_.without(path_ | closers_);
    open.remove(i);
    return met_from(i, open) ? Listing::new_one_met : Listing::new_one_unmet;
}

// The circuits through x inside `open` that a path from i to x can meet
// without touching them, grown from x, each step kept only when i and the
// step's end can still both reach x without sharing a vertex. Every step
// kept leads to such a circuit.
bool Search::new_met_circuit(int x, int i, const VertexSet& open) {
    VertexSet avail = open;
    avail.remove(x);
    head_[0] = static_cast<Int16>(x);
    return grow(1, static_cast<std::uint64_t>(x), avail, [&](int n, std::uint64_t poly) {
        const VertexSet& out = successors_[head_[n - 1]];
        if (out.has(x)) {
            VertexSet around = avail;
            around.add(x);
            steps_ += kReachSteps;
            if (reach(successors_[i] & around, around, successors_.data()).has(x) &&
                !stored_circuit(x, head_.data(), n, poly)) {
                met_length_ = n;
                return true;
            }
        }
        steps_from_[n] = VertexSet();
        for (VertexSet z = out & avail; !z.empty();) {
            const int w = z.take_first();
            VertexSet within = avail;
            within.remove(w);
            if (two_ways_into(i, w, x, within)) steps_from_[n].add(w);
        }
        return false;
    });
}

// Whether i reaches the circuit left in head_ (of met_length_ elements)
// through `open` without touching it but at its first vertex.
bool Search::met_from(int i, const VertexSet& open) {
    VertexSet around = open;
    for (int q = 1; q < met_length_; ++q) around.remove(head_[q]);
    steps_ += kReachSteps;
    return reach(successors_[i] & around, around, successors_.data()).has(head_[0]);
}

// What a path from g that meets circuits through x can go through: what g
// reaches that reaches x, and the part of x. The circuits met from g and
// their meeting paths lie in it, so a proof made for a larger room holds.
VertexSet Search::meeting_room(int x, int g, const VertexSet& past, const VertexSet& part) {
    steps_ += 2 * kReachSteps;
    return (reach(successors_[g] & past, past, successors_.data()) &
            reach(predecessors_[x] & past, past, predecessors_.data())) |
           part;
}

bool Search::proven_met(int x, int g, const VertexSet& room) const {
    const Proofs& met = met_proofs_[x];
    for (int k = 0; k < met.count; ++k)
        if (met.from[k] == g && room.without(met.rooms[k]).empty()) return true;
    return false;
}

// A path from g meets x past one of g's successors j, leaving g behind:
// what it meets, a path from j meets in the room past j. When that is
// proven for every j, and g has no arc into x, it is for g.
bool Search::proven_by_next(int x, int g, const VertexSet& past) {
    if (successors_[g].has(x)) return false;
    for (VertexSet next = successors_[g] & past; !next.empty();) {
        const int j = next.take_first();
        VertexSet beyond = past;
        beyond.remove(j);
        steps_ += 2 * kReachSteps;
        const VertexSet part =
            reach(single(x), beyond, successors_.data()) & reach(single(x), beyond, predecessors_.data());
        const VertexSet room = meeting_room(x, j, beyond, part);
        if (proven_met(x, j, room)) continue;
        if (new_met_circuit(x, j, beyond)) return false;
        remember_proof(met_proofs_[x], room, j);
    }
    return true;
}

void Search::remember_proof(Proofs& p, const VertexSet& room, int from) {
    p.rooms[p.next] = room;
    p.from[p.next] = static_cast<Int16>(from);
    p.next = (p.next + 1) % kProofsPerVertex;
    p.count = std::min(p.count + 1, kProofsPerVertex);
}

}  // namespace graphe::circuits
