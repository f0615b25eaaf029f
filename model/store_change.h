#pragma once

#include <cstdint>
#include <vector>

#include "model/graph_store.h"

namespace graphe {

// One change of the store's arcs and values, as the entries it changed:
// what undo puts back and redo puts again. The count and the list window's
// current vertex are no part of it: the count is fixed once taken, and a
// file opened replaces the whole store with no change to undo.
class StoreChange {
public:
    // The entries of Mat_Adj and Mat_Val that differ between the two stores,
    // over the whole tables (subscripts 0..100).
    static StoreChange between(const GraphStore& before, const GraphStore& after);

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void undo(GraphStore& g) const;
    void redo(GraphStore& g) const;

private:
    struct Entry {
        std::uint8_t i;
        std::uint8_t j;
        Int16 adj_before;
        Int16 adj_after;
        Int16 val_before;
        Int16 val_after;
    };
    std::vector<Entry> entries_;
};

}  // namespace graphe
