#include "entry/successor_list.h"

#include <gtest/gtest.h>

#include <string>

using namespace graphe;

namespace {

const Message pas_positif{"vous devez entrez une valeure strictement positive !!!", "erreur", Icon::Warning,
                          Buttons::Ok};
const Message trop_grand{"le N° du noeud est > au nbr d'els !!!!", "attention...", Icon::Warning, Buttons::Ok};

GraphStore graph(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Entier>(n);
    return g;
}

TEST(AfficheInfo, ListsInAscendingOrderWithTrailingSeparator) {
    GraphStore g = graph(4);
    g.Mat_Adj[2][3] = 1;
    g.Mat_Adj[2][1] = 1;
    g.Mat_Adj[4][2] = 1;
    g.Mat_Adj[1][2] = 1;
    g.Mat_Adj[3][4] = 1;  // not about vertex 2
    EXPECT_EQ(Affiche_info(g, 2), (VertexView{"X 2 ---------------------------------->", "X 1, X 3, ", "X 1, X 4, "}));
    EXPECT_EQ(Affiche_info(g, 1), (VertexView{"X 1 ---------------------------------->", "X 2, ", "X 2, "}));
}

TEST(AfficheInfo, EmptyListsAreEmptyCaptions) {
    GraphStore g = graph(3);
    g.Mat_Adj[2][0] = 1;  // column 0 and vertices past N are no vertices
    g.Mat_Adj[0][2] = 1;
    g.Mat_Adj[2][4] = 1;
    g.Mat_Adj[4][2] = 1;
    EXPECT_EQ(Affiche_info(g, 2), (VertexView{"X 2 ---------------------------------->", "", ""}));
}

TEST(AfficheInfo, TwoDigitVerticesAndLoops) {
    GraphStore g = graph(99);
    g.Mat_Adj[99][99] = 1;
    g.Mat_Adj[99][10] = 1;
    g.Mat_Adj[1][99] = 1;
    EXPECT_EQ(Affiche_info(g, 99),
              (VertexView{"X 99 ---------------------------------->", "X 10, X 99, ", "X 1, X 99, "}));
}

TEST(Navigation, OpeningShowsVertexOne) {
    GraphStore g = graph(3);
    g.Noeud_Courant = 3;
    g.Mat_Adj[1][3] = 1;
    EXPECT_EQ(ouvrir_liste(g), (VertexView{"X 1 ---------------------------------->", "X 3, ", ""}));
    EXPECT_EQ(g.Noeud_Courant, 1);
}

TEST(Navigation, StepsWrapAtBothEnds) {
    const struct {
        int n, from, previous, next;
    } cases[] = {
        {1, 1, 1, 1}, {2, 1, 2, 2}, {2, 2, 1, 1},    {4, 1, 4, 2},
        {4, 3, 2, 4}, {4, 4, 3, 1}, {99, 99, 98, 1}, {99, 1, 99, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("N = " + std::to_string(c.n) + " from " + std::to_string(c.from));
        GraphStore g = graph(c.n);
        g.Noeud_Courant = static_cast<Entier>(c.from);
        auto v = noeud_precedent(g);
        EXPECT_EQ(g.Noeud_Courant, c.previous);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Label1, "X " + std::to_string(c.previous) + " ---------------------------------->");
        g.Noeud_Courant = static_cast<Entier>(c.from);
        v = noeud_suivant(g);
        EXPECT_EQ(g.Noeud_Courant, c.next);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Label1, "X " + std::to_string(c.next) + " ---------------------------------->");
    }
}

TEST(Navigation, NoVerticesMeansNoMove) {
    GraphStore g = graph(0);
    ouvrir_liste(g);
    EXPECT_FALSE(noeud_precedent(g));
    EXPECT_FALSE(noeud_suivant(g));
    EXPECT_EQ(g.Noeud_Courant, 1);
}

TEST(Confirmer, RejectionsChangeNothing) {
    const struct {
        const char* text;
        const Message& message;
    } cases[] = {
        {"", pas_positif},   {"  ", pas_positif},  {"0", pas_positif},  {"-3", pas_positif},
        {"a5", pas_positif}, {".1", pas_positif},  {".5", pas_positif},  // rounds to 0
        {"5", trop_grand},   {"9e", trop_grand},   {"4.1", trop_grand},  // the bound is on the typed value
        {"1e9", trop_grand}, {"&H10", trop_grand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GraphStore g = graph(4);
        ouvrir_liste(g);
        const GraphStore before = g;
        const ConfirmOutcome out = confirmer_suivant(g, c.text);
        ASSERT_TRUE(out.message);
        EXPECT_EQ(*out.message, c.message);
        EXPECT_FALSE(out.view);
        EXPECT_EQ(g.Mat_Adj, before.Mat_Adj);
        EXPECT_EQ(g.Noeud_Courant, 1);
    }
}

TEST(Confirmer, StoresTheRoundedSuccessorAndShowsTheListsAgain) {
    const struct {
        const char* text;
        int j;
        const char* successors;
    } cases[] = {
        {"3", 3, "X 3, "},   {"03", 3, "X 3, "}, {" 4", 4, "X 4, "}, {".6", 1, "X 1, "},
        {"2.5", 2, "X 2, "}, {"3a", 3, "X 3, "}, {"+2", 2, "X 2, "}, {"&H3", 3, "X 3, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GraphStore g = graph(4);
        ouvrir_liste(g);
        noeud_suivant(g);  // vertex 2
        const ConfirmOutcome out = confirmer_suivant(g, c.text);
        EXPECT_FALSE(out.message);
        ASSERT_TRUE(out.view);
        EXPECT_EQ(out.view->Label2, c.successors);
        EXPECT_EQ(out.view->Label1, "X 2 ---------------------------------->");
        EXPECT_EQ(g.Mat_Adj[2][c.j], 1);
        int arcs = 0;
        for (const auto& row : g.Mat_Adj)
            for (Entier a : row) arcs += a;
        EXPECT_EQ(arcs, 1);
    }
}

TEST(Confirmer, LoopIsListedBothWaysAtOnce) {
    GraphStore g = graph(3);
    ouvrir_liste(g);
    noeud_suivant(g);
    g.Mat_Adj[1][2] = 1;
    const ConfirmOutcome out = confirmer_suivant(g, "2");
    ASSERT_TRUE(out.view);
    EXPECT_EQ(*out.view, (VertexView{"X 2 ---------------------------------->", "X 2, ", "X 1, X 2, "}));
    EXPECT_EQ(g.Mat_Adj[2][2], 1);
}

TEST(Confirmer, SameSuccessorTwiceIsListedOnce) {
    GraphStore g = graph(3);
    ouvrir_liste(g);
    confirmer_suivant(g, "3");
    confirmer_suivant(g, "1");
    const ConfirmOutcome out = confirmer_suivant(g, "3");
    ASSERT_TRUE(out.view);
    EXPECT_EQ(out.view->Label2, "X 1, X 3, ");
    EXPECT_EQ(out.view->Label3, "X 1, ");
    EXPECT_EQ(g.Mat_Adj[1][3], 1);
}

TEST(Confirmer, KeepsArcValues) {
    GraphStore g = graph(3);
    ouvrir_liste(g);
    g.Mat_Val[1][2] = 7;
    confirmer_suivant(g, "2");
    confirmer_suivant(g, "3");
    EXPECT_EQ(g.Mat_Val[1][2], 7);
    EXPECT_EQ(g.Mat_Val[1][3], 0);
}

}  // namespace
