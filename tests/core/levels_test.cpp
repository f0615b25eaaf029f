#include "analysis/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "graph_fixtures.h"

namespace graphe::testing {
namespace {

std::vector<std::string> lignes(const LevelState& st) {
    return std::vector<std::string>(st.Lignes_Niveaux.begin(), st.Lignes_Niveaux.begin() + st.Dernier_Niveau + 1);
}

struct Example {
    const char* name;
    int n;
    Arcs arcs;
    std::vector<std::string> levels;
};

const Example examples[] = {
    {"diamond", 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, {"{ 1 }", "{ 2 - 3 }", "{ 4 }"}},
    {"no arc", 3, {}, {"{ 1 - 2 - 3 }"}},
    {"one vertex", 1, {}, {"{ 1 }"}},
    {"triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, {"{ 1 - 2 - 3 }"}},
    {"triangle fed by 4", 4, {{4, 1}, {1, 2}, {2, 3}, {3, 1}}, {"{ 4 }", "{ 1 - 2 - 3 }"}},
    // A loop counts for its vertex while it is not placed.
    {"loop", 2, {{2, 2}}, {"{ 1 }", "{ 2 }"}},
    {"two-digit vertices",
     12,
     {{11, 12}, {12, 10}},
     {"{ 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 11 }", "{ 12 }", "{ 10 }"}},
};

TEST(Levels, DescribedExamples) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        LevelState st;
        const GraphStore g = graphe_de(e.n, e.arcs);
        const LevelsDisplay d = calculer_niveaux(st, g);
        EXPECT_EQ(lignes(st), e.levels);
        EXPECT_EQ(st.Dernier_Niveau + 1, static_cast<int>(e.levels.size()));
        for (std::size_t r = 0; r < 6; ++r) {
            if (r < e.levels.size())
                EXPECT_EQ(d.page.lignes[r], e.levels[r]);
            else
                EXPECT_FALSE(d.page.lignes[r]) << "box " << r << " is not written";
        }
        EXPECT_FALSE(d.page.autre_visible);
        EXPECT_TRUE(st.arcs.matches(g));
    }
    LevelState st;
    calculer_niveaux(st, graphe_de(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}));
    EXPECT_EQ(st.Niveaux[1][0], 2);
    EXPECT_EQ(st.Niveaux[1][1], 2);
    EXPECT_EQ(st.Niveaux[1][2], 3);
    EXPECT_EQ(st.Niveaux[2][0], 1);
    EXPECT_EQ(st.Niveaux[2][1], 4);
}

GraphStore chaine(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Entier>(n);
    for (int v = 1; v < n; ++v) g.Mat_Adj[v][v + 1] = 1;
    return g;
}

const std::array<std::string, 6> titres_dessin = {
    "Niveau 0 ............................", "Niveau 1 ............................",
    "Niveau 2 ............................", "Niveau 3............................",
    "Niveau 4 ............................", "Niveau 5 ............................"};

TEST(Levels, PagesOfSixLevelsWithTheirTitles) {
    LevelState st;
    const LevelsDisplay d = calculer_niveaux(st, chaine(8));
    EXPECT_EQ(d.titres, titres_dessin);
    EXPECT_EQ(d.page.lignes[0], "{ 1 }");
    EXPECT_EQ(d.page.lignes[5], "{ 6 }");
    EXPECT_EQ(d.page.autre_visible, true);

    const LevelsDisplay p = page_suivante_niveaux(st);
    EXPECT_EQ(p.titres[0], "Niveau 6............................");
    EXPECT_EQ(p.titres[5], "Niveau 11............................");
    EXPECT_EQ(p.page.lignes, (std::array<std::optional<std::string>, 6>{"{ 7 }", "{ 8 }", "", "", "", ""}));
    EXPECT_EQ(p.page.autre_visible, false);

    EXPECT_EQ(calculer_niveaux(st, chaine(8)).titres, titres_dessin);

    // Exactly six levels fit the first page and leave the button alone.
    EXPECT_FALSE(calculer_niveaux(st, chaine(6)).page.autre_visible);
}

// Room for every graph of 99 vertices: a chain has 99 levels, on 17 pages.
TEST(Levels, AChainOf99VerticesHas99LevelsOnSeventeenPages) {
    LevelState st;
    calculer_niveaux(st, chaine(99));
    EXPECT_EQ(st.Dernier_Niveau, 98);
    EXPECT_EQ(st.Niveaux[98][0], 1);
    EXPECT_EQ(st.Niveaux[98][1], 99);
    int pages = 1;
    LevelsDisplay p;
    do {
        p = page_suivante_niveaux(st);
        ++pages;
    } while (*p.page.autre_visible);
    EXPECT_EQ(pages, 17);
    EXPECT_EQ(p.titres[0], "Niveau 96............................");
    EXPECT_EQ(p.page.lignes[2], "{ 99 }");
    EXPECT_EQ(p.page.lignes[3], "");

    // 99 vertices on one level.
    calculer_niveaux(st, graphe_de(99, {}));
    EXPECT_EQ(st.Dernier_Niveau, 0);
    EXPECT_EQ(st.Niveaux[0][0], 99);
    EXPECT_EQ(st.Niveaux[0][99], 99);
}

// Without circuits the levels are the usual ranks: 0 without predecessor,
// otherwise one above the highest predecessor.
TEST(Levels, AcyclicGraphsGetTheirRanks) {
    std::mt19937 rng(5);
    LevelState st;
    for (int essai = 0; essai < 300; ++essai) {
        const int n = 1 + essai % 40 + (essai % 50 == 0 ? 59 : 0);
        const GraphStore g = graphe_sans_circuit(rng, n, 0.02 + 0.04 * (essai % 7));
        calculer_niveaux(st, g);
        std::vector<int> rang(n + 1, 0);
        for (int v = 1; v <= n; ++v)  // every predecessor of v is smaller than v
            for (int u = 1; u < v; ++u)
                if (g.Mat_Adj[u][v] == 1) rang[v] = std::max(rang[v], rang[u] + 1);
        const int dernier = *std::max_element(rang.begin() + 1, rang.end());
        ASSERT_EQ(st.Dernier_Niveau, dernier) << decrire(g);
        for (int L = 0; L <= dernier; ++L) {
            std::vector<int> attendu;
            for (int v = 1; v <= n; ++v)
                if (rang[v] == L) attendu.push_back(v);
            const std::vector<int> trouve(st.Niveaux[L].begin() + 1, st.Niveaux[L].begin() + 1 + st.Niveaux[L][0]);
            ASSERT_EQ(trouve, attendu) << "level " << L << "; " << decrire(g);
        }
    }
}

// The computation as first written: every predecessor count summed again on
// each pass from the remaining matrix.
std::vector<std::string> niveaux_a_la_main(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    Matrice reste{};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) reste[i][j] = g.Mat_Adj[i][j];
    std::vector<std::string> out;
    int places = 0;
    for (;;) {
        for (int v = 1; v <= n; ++v)
            if (reste[0][v] >= 0) {
                int s = 0;
                for (int u = 1; u <= n; ++u) s += reste[u][v];
                reste[0][v] = static_cast<Entier>(s);
            }
        int min_pred = 100;
        std::vector<int> niveau;
        for (int v = 1; v <= n; ++v) {
            if (reste[0][v] == min_pred) {
                niveau.push_back(v);
            } else if (reste[0][v] >= 0 && reste[0][v] < min_pred) {
                niveau = {v};
                min_pred = reste[0][v];
            }
        }
        std::string ligne = "{";
        for (int w : niveau) {
            reste[0][w] = -1;
            for (int u = 1; u <= n; ++u) reste[w][u] = 0;
            ++places;
            ligne += ' ';
            ligne += std::to_string(w);
            ligne += " -";
        }
        ligne.pop_back();
        ligne += '}';
        out.push_back(ligne);
        if (places >= n) return out;
    }
}

TEST(Levels, SameLevelsAsThePlainComputationOnGraphsWithCircuits) {
    std::mt19937 rng(11);
    LevelState st;
    for (int essai = 0; essai < 300; ++essai) {
        const GraphStore g = graphe_aleatoire(rng, 1 + essai % 30, 0.02 + 0.03 * (essai % 9), essai % 2 == 0);
        calculer_niveaux(st, g);
        ASSERT_EQ(lignes(st), niveaux_a_la_main(g)) << decrire(g);
    }
}

TEST(Levels, CircuitCountIsAskedForAgainWhenUnknownOrForOtherArcs) {
    CircuitState circuits;
    GraphStore g = graphe_de(3, {{1, 2}, {2, 1}});
    EXPECT_TRUE(circuits_a_compter(circuits, g));
    EXPECT_FALSE(question_circuits(circuits));

    analyser_circuits(circuits, g);
    EXPECT_FALSE(circuits_a_compter(circuits, g));
    EXPECT_EQ(question_circuits(circuits),
              (Message{"Le graph a un ou plusieurs circuits !!!, voulez vous afficher les niveaux quand même ?",
                       "Circuit détécté...", Icon::None, Buttons::YesNo}));

    // Mend: a count made before an entry window changed the arcs is not
    // trusted; without this the question would be asked of a graph that has
    // no circuit any more.
    g.Mat_Adj[2][1] = 0;
    EXPECT_TRUE(circuits_a_compter(circuits, g));
    analyser_circuits(circuits, g);
    EXPECT_EQ(circuits.Nb_Circuits, 0);
    EXPECT_FALSE(question_circuits(circuits));
    EXPECT_TRUE(circuits_a_compter(circuits, g));  // a count of 0 is always searched again
}

}  // namespace
}  // namespace graphe::testing
