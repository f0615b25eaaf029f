/*
 * Compares two whole stores cell by cell and keeps the old and new contents of each differing
 * cell, so undo and redo are plain overwrites that leave the other cells alone.
 */
#include "model/store_change.h"

namespace graphe {

StoreChange StoreChange::between(const GraphStore& before, const GraphStore& after) {
    StoreChange change;
    for (std::size_t i = 0; i < kTableSize; ++i)
        for (std::size_t j = 0; j < kTableSize; ++j) {
            const Int16 ab = before.Mat_Adj[i][j], aa = after.Mat_Adj[i][j];
            const Int16 vb = before.Mat_Val[i][j], va = after.Mat_Val[i][j];
            // Arc and value are recorded together even when just one differs, so a restored cell
            // gets both.
            if (ab != aa || vb != va)
                change.entries_.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), ab, aa, vb, va});
        }
    return change;
}

void StoreChange::undo(GraphStore& g) const {
    for (const Entry& e : entries_) {
        g.Mat_Adj[e.i][e.j] = e.adj_before;
        g.Mat_Val[e.i][e.j] = e.val_before;
    }
}

void StoreChange::redo(GraphStore& g) const {
    for (const Entry& e : entries_) {
        g.Mat_Adj[e.i][e.j] = e.adj_after;
        g.Mat_Val[e.i][e.j] = e.val_after;
    }
}

}  // namespace graphe
