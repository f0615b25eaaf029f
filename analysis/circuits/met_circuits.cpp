#include <algorithm>

#include "analysis/circuits/growing.h"

namespace graphe::circuits {

// Whether a branch can give something new to a vertex off its path (see
// newness.cpp): the circuits through the vertex that a path from the
// branch can meet, listed until one is not stored. Listing them from every
// branch would list the same ones again and again, so what is proven is
// kept, by what it was proven for.

// Under x, off the path: a circuit through x inside `open`, met by a path
// from i to x that does not touch it. Such a circuit lies in the strongly
// connected part of x inside `open`, and so does the meeting path from the
// first vertex of the part it enters on: a vertex after it that left the
// part could not come back to x. Before that the path is off the part, so
// off the circuit. What i meets is then what is met from the part's
// vertices that i enters first (its entries), by paths inside the part:
// it depends on the part and the entries alone, and a proof made for a
// part and entries holds for every branch whose part and entries lie
// inside them, whatever its start.
bool Search::new_off_path(int x, int i, const VertexSet& open) {
    if (t_.Nb_Res_Temp[x] == 0) return true;
    // The new circuit last found for x, if this branch can still meet it:
    // the listing would find one again, most often the same.
    if (witness_met(x, i, open)) return true;
    steps_ += 2 * kReachSteps;
    const VertexSet part = reach(single(x), open, successors_.data()) & reach(single(x), open, predecessors_.data());
    // Every circuit through x in the part stored: whatever the entries.
    const Proofs& proofs = part_proofs_[x];
    for (int k = 0; k < proofs.count; ++k)
        if (part.without(proofs.parts[k]).empty()) return false;
    switch (circuits_in_part(x, i, part)) {
        case Listing::all_stored:
            remember_proof(part_proofs_[x], part, VertexSet());
            return false;
        case Listing::new_one_met:
            if (!cancelled_) keep_witness(x);
            return true;
        case Listing::new_one_unmet:
            break;
    }
    const VertexSet entries = entries_of(i, open, part);
    const Proofs& met = met_proofs_[x];
    for (int k = 0; k < met.count; ++k)
        if (part.without(met.parts[k]).empty() && entries.without(met.entries[k]).empty()) return false;
    if (new_met_circuit(x, entries, part)) {
        if (!cancelled_) keep_witness(x);
        return true;
    }
    remember_proof(met_proofs_[x], part, entries);
    return false;
}

// The vertices of the part that i enters first: its successors there, and
// those of what it reaches off the part.
VertexSet Search::entries_of(int i, const VertexSet& open, const VertexSet& part) {
    const VertexSet off_part = open.without(part);
    steps_ += kReachSteps;
    VertexSet from = reach(successors_[i] & off_part, off_part, successors_.data());
    from.add(i);
    VertexSet entries;
    for (VertexSet f = from; !f.empty();) entries |= successors_[f.take_first()];
    return entries & part;
}

// The circuit left in head_ (met_length_ elements, hash met_poly_), kept
// as x's witness: the next branches try it before listing anything, and it
// is most often still new and theirs to meet.
void Search::keep_witness(int x) {
    Witness& w = witnesses_[x];
    w.length = met_length_;
    w.poly = met_poly_;
    w.on = VertexSet();
    for (int q = 0; q < met_length_; ++q) {
        w.circuit[q] = head_[q];
        w.on.add(head_[q]);
    }
}

bool Search::witness_met(int x, int i, const VertexSet& open) {
    const Witness& w = witnesses_[x];
    if (w.length == 0 || !w.on.without(open).empty() || stored_circuit(x, w.circuit.data(), w.length, w.poly))
        return false;
    VertexSet around = open.without(w.on);
    around.add(x);
    steps_ += kReachSteps;
    return reach(successors_[i] & around, around, successors_.data()).has(x);
}

void Search::remember_proof(Proofs& p, const VertexSet& part, const VertexSet& entries) {
    p.parts[p.next] = part;
    p.entries[p.next] = entries;
    p.next = (p.next + 1) % kProofsPerVertex;
    p.count = std::min(p.count + 1, kProofsPerVertex);
}

// The circuits through x inside `part`, grown from x while they can come
// back to x, until one is not stored: then whether i can meet it.
Search::Listing Search::circuits_in_part(int x, int i, const VertexSet& part) {
    VertexSet avail = part;
    avail.remove(x);
    head_[0] = static_cast<Int16>(x);
    if (!new_walk_back(x, 1, static_cast<std::uint64_t>(x), avail)) return Listing::all_stored;
    if (cancelled_) return Listing::new_one_met;
    VertexSet open = all_.without(path_ | closers_);
    open.remove(i);
    return met_from(i, open) ? Listing::new_one_met : Listing::new_one_unmet;
}

// The circuits through x inside `part` that a path from one of `entries`
// to x can meet without touching them, grown from x, each step kept only
// when the entries (as one source) and the step's end can still both reach
// x without sharing a vertex. Every step kept leads to such a circuit.
bool Search::new_met_circuit(int x, const VertexSet& entries, const VertexSet& part) {
    VertexSet avail = part;
    avail.remove(x);
    head_[0] = static_cast<Int16>(x);
    return grow(1, static_cast<std::uint64_t>(x), avail, [&](int n, std::uint64_t poly) {
        const VertexSet& out = successors_[head_[n - 1]];
        if (out.has(x)) {
            VertexSet around = avail;
            around.add(x);
            steps_ += kReachSteps;
            if (reach(entries & around, around, successors_.data()).has(x) && !stored_circuit(x, head_.data(), n, poly))
                return found_new(n, poly);
        }
        steps_from_[n] = VertexSet();
        for (VertexSet z = out & avail; !z.empty();) {
            const int w = z.take_first();
            VertexSet within = avail;
            within.remove(w);
            if (two_ways_into(kEntries, entries, w, x, within)) steps_from_[n].add(w);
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

}  // namespace graphe::circuits
