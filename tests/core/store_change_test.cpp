// The change of the store that undo takes back and redo makes again.

#include <gtest/gtest.h>

#include <random>

#include "model/store_change.h"
#include "tests/support/test_scale.h"

namespace graphe {
namespace {

void scramble(GraphStore& g, std::mt19937& rng, int changes) {
    std::uniform_int_distribution cell(0, kTableBound);
    for (int k = 0; k < changes; ++k) {
        const auto i = static_cast<std::size_t>(cell(rng));
        const auto j = static_cast<std::size_t>(cell(rng));
        if (rng() % 2)
            g.Mat_Adj[i][j] = static_cast<Int16>(1 - g.Mat_Adj[i][j]);
        else
            g.Mat_Val[i][j] = static_cast<Int16>(std::uniform_int_distribution(-32768, 32767)(rng));
    }
}

// A chain of changes undone in reverse gives back every store on the way,
// and redone gives the last one, whatever the count and current vertex do.
TEST(StoreChange, UndoneAndRedoneInOrderGiveBackEveryStore) {
    std::mt19937 rng(11);
    for (int run = 0; run < testing::scaled(50); ++run) {
        std::vector<GraphStore> stores(1);
        stores[0].Nb_Sommets = 99;
        std::vector<StoreChange> changes;
        for (int k = 0; k < 8; ++k) {
            GraphStore next = stores.back();
            scramble(next, rng, std::uniform_int_distribution(0, 300)(rng));
            changes.push_back(StoreChange::between(stores.back(), next));
            stores.push_back(next);
        }
        GraphStore g = stores.back();
        g.Noeud_Courant = 5;
        for (std::size_t k = changes.size(); k-- > 0;) {
            changes[k].undo(g);
            ASSERT_TRUE(g.Mat_Adj == stores[k].Mat_Adj && g.Mat_Val == stores[k].Mat_Val) << "undo " << k;
        }
        for (std::size_t k = 0; k < changes.size(); ++k) changes[k].redo(g);
        EXPECT_TRUE(g.Mat_Adj == stores.back().Mat_Adj && g.Mat_Val == stores.back().Mat_Val);
        EXPECT_EQ(g.Nb_Sommets, 99);
        EXPECT_EQ(g.Noeud_Courant, 5);
    }
}

TEST(StoreChange, HoldsOnlyTheEntriesThatChanged) {
    GraphStore a;
    EXPECT_TRUE(StoreChange::between(a, a).empty());
    GraphStore b = a;
    b.Mat_Adj[1][2] = 1;
    b.Mat_Val[1][2] = 1;  // one entry: the same cell of both tables
    b.Mat_Val[100][0] = -4;
    b.Nb_Sommets = 4;  // not a change of arcs or values
    EXPECT_EQ(StoreChange::between(a, b).size(), 2u);
}

}  // namespace
}  // namespace graphe
