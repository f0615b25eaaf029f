#include "analysis/circuits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "circuits_reference.h"
#include "graph_fixtures.h"

namespace graphe::testing {
namespace {

// The records of each vertex, elements 1..count of each; an emptied record is {}.
using Records = std::map<int, std::vector<std::vector<int>>>;

std::vector<int> elements(const Chemin& r) { return std::vector<int>(r.begin() + 1, r.begin() + 1 + r[0]); }

Records records(const Table_Chemins& table, const Compteurs& nb, int n) {
    Records out;
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= nb[v]; ++k) out[v].push_back(elements(table[v][k]));
    return out;
}

std::string texte(const Records& r) {
    std::ostringstream s;
    for (const auto& [v, list] : r) {
        s << v << ":";
        for (const auto& rec : list) {
            s << " (";
            for (std::size_t q = 0; q < rec.size(); ++q) s << (q ? "," : "") << rec[q];
            s << ")";
        }
        s << "\n";
    }
    return s.str();
}

const char* const Pas_De_Circuits = " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------";

// One set of tables for the whole file: allocating and zeroing them is the
// slow part of an analysis.
CircuitTables& tables() {
    static auto t = std::make_unique<CircuitTables>();
    return *t;
}

struct Example {
    const char* name;
    int n;
    Arcs arcs;
    Records before;  // Res_Temp after the search
    Records after;   // Tab_Circuits after the reduction
    std::vector<std::string> lines;
};

const Example examples[] = {
    {"no arc", 3, {}, {}, {}, {}},
    {"triangle",
     3,
     {{1, 2}, {2, 3}, {3, 1}},
     {{1, {{1, 2, 3, 1}}}, {2, {{2, 3, 1, 2}}}, {3, {{3, 1, 2, 3}}}},
     {{1, {{1, 2, 3, 1}}}},
     {"1--->2--->3--->1"}},
    {"loop and arc", 2, {{1, 1}, {1, 2}}, {{1, {{1, 1}}}}, {{1, {{1, 1}}}}, {"1--->1"}},
    {"all six arcs of three vertices",
     3,
     {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}},
     {{1, {{1, 2, 1}, {1, 3, 1}}}, {2, {{2, 1, 2}, {2, 3, 2}}}, {3, {{3, 1, 3}, {3, 2, 3}}}},
     {{1, {{1, 2, 1}, {1, 3, 1}}}, {2, {{2, 3, 2}}}},
     {"1--->2--->1", "1--->3--->1", "2--->3--->2"}},
    {"circuit met under another vertex",
     5,
     {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}},
     {{1, {{1, 2, 3, 1}}},
      {2, {{2, 3, 1, 2}}},
      {3, {{3, 4, 5, 3}, {3, 1, 2, 3}}},
      {4, {{4, 5, 3, 4}}},
      {5, {{5, 3, 4, 5}}}},
     {{1, {{1, 2, 3, 1}}}, {3, {{3, 4, 5, 3}}}},
     {"1--->2--->3--->1", "3--->4--->5--->3"}},
    {"circuit beyond a path",
     4,
     {{1, 2}, {2, 3}, {3, 4}, {4, 3}},
     {{3, {{3, 4, 3}}}, {4, {{4, 3, 4}}}},
     {{3, {{3, 4, 3}}}},
     {"3--->4--->3"}},
    {"two vertices both ways",
     3,
     {{2, 3}, {3, 2}},
     {{2, {{2, 3, 2}}}, {3, {{3, 2, 3}}}},
     {{2, {{2, 3, 2}}}},
     {"2--->3--->2"}},
    {"moved to its smallest vertex",
     5,
     {{5, 3}, {3, 1}, {1, 2}, {2, 5}},
     {{1, {{1, 2, 5, 3, 1}}}, {2, {{2, 5, 3, 1, 2}}}, {3, {{3, 1, 2, 5, 3}}}, {5, {{5, 3, 1, 2, 5}}}},
     {{1, {{1, 2, 5, 3, 1}}}},
     {"1--->2--->5--->3--->1"}},
    // The loop closes the path at once, so 4, 6, 4 is only found from 6.
    {"loop and larger vertex",
     6,
     {{4, 4}, {4, 6}, {6, 4}},
     {{4, {{4, 4}}}, {6, {{6, 4, 6}}}},
     {{4, {{4, 4}, {4, 6, 4}}}},
     {"4--->4", "4--->6--->4"}},
    {"never found from its smallest vertex",
     3,
     {{1, 2}, {2, 1}, {2, 3}, {3, 1}},
     {{1, {{1, 2, 1}}}, {2, {{2, 1, 2}, {2, 3, 1, 2}}}, {3, {{3, 1, 2, 3}}}},
     {{1, {{1, 2, 1}, {1, 2, 3, 1}}}},
     {"1--->2--->1", "1--->2--->3--->1"}},
};

TEST(Circuits, DescribedExamplesGiveTheirRecordsAndLines) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const GraphStore g = graphe_de(e.n, e.arcs);
        CircuitTables& t = tables();
        CircuitOutcome out;
        ASSERT_TRUE(Sortir_Chemins(t, g, out));
        EXPECT_EQ(texte(records(t.Res_Temp, t.Nb_Res_Temp, e.n)), texte(e.before));
        reduire_circuits(t, g, out);
        EXPECT_EQ(texte(records(t.Tab_Circuits, t.Nb_Tab_Circuits, e.n)), texte(e.after));
        EXPECT_FALSE(out.incomplet);

        CircuitState st;
        const CircuitsDisplay d = analyser_circuits(st, g);
        EXPECT_EQ(st.Liste_Circuits, e.lines);
        EXPECT_EQ(st.Nb_Circuits, static_cast<int>(e.lines.size()));
        EXPECT_EQ(d.Label33, std::to_string(e.lines.size()));
        EXPECT_EQ(d.page.lignes[0], e.lines.empty() ? std::string(Pas_De_Circuits) : e.lines[0]);
        for (std::size_t j = std::max<std::size_t>(e.lines.size(), 1); j < 6; ++j)
            EXPECT_FALSE(d.page.lignes[j]) << "row " << j << " keeps its caption";
        EXPECT_FALSE(d.page.autre_visible);
    }
}

// The reduction alone, on records put in by hand.
struct Manual {
    GraphStore g;
    CircuitTables& t = tables();
    CircuitOutcome out;

    explicit Manual(int n) {
        g.Nb_Sommets = static_cast<Entier>(n);
        for (int v = 1; v <= n; ++v) t.Nb_Res_Temp[v] = t.Nb_Tab_Circuits[v] = 0;
    }
    void put(std::vector<int> rec) {
        const int v = rec[0];
        Chemin& r = t.Res_Temp[v][++t.Nb_Res_Temp[v]];
        r[0] = static_cast<Entier>(rec.size());
        for (std::size_t q = 0; q < rec.size(); ++q) r[q + 1] = static_cast<Entier>(rec[q]);
    }
    Records reduce() {
        reduire_circuits(t, g, out);
        return records(t.Tab_Circuits, t.Nb_Tab_Circuits, g.Nb_Sommets);
    }
};

TEST(Circuits, ReductionKeepsLoopsAndLargerOnlyCircuitsAndOrdersMovedRecordsLast) {
    Manual m(6);
    m.put({1, 3, 1});
    m.put({4, 6, 4});
    m.put({4, 4});
    m.put({5, 3, 1, 2, 5});
    m.put({6, 4, 6});
    m.put({6, 2, 6});
    EXPECT_EQ(texte(m.reduce()),
              texte({{1, {{1, 3, 1}, {1, 2, 5, 3, 1}}}, {2, {{2, 6, 2}}}, {4, {{4, 6, 4}, {4, 4}}}}));
    // Moved records are emptied where they were, dropped copies give their slot back.
    EXPECT_EQ(m.t.Res_Temp[5][1][0], 0);
    EXPECT_EQ(m.t.Res_Temp[6][1][0], 0);
    EXPECT_EQ(m.t.Nb_Res_Temp[4], 2);
}

// Mend: a vertex holds at most 100 records; a circuit that would be a 101st
// is not stored, nothing is overwritten, and the count is marked with "+".
TEST(Circuits, ReductionNeverMovesACircuitPastAFullVertex) {
    for (const bool nouveau : {false, true}) {
        SCOPED_TRACE(nouveau ? "a new circuit is lost" : "a copy is dropped");
        Manual m(12);
        std::vector<std::vector<int>> cent;
        for (int a = 2; a <= 11; ++a)
            for (int b = 2; b <= 12; ++b)
                if (a != b && cent.size() < 100) cent.push_back({1, a, b, 1});
        for (const auto& r : cent) m.put(r);
        m.put({3, 1, 2, 3});                // 1, 2, 3, 1: already there
        if (nouveau) m.put({3, 1, 12, 3});  // 1, 12, 3, 1: no room for it
        const Records after = m.reduce();
        EXPECT_EQ(after.at(1), cent);
        EXPECT_EQ(after.count(3), 0u);
        EXPECT_EQ(m.t.Nb_Res_Temp[1], 100);
        EXPECT_EQ(m.out.incomplet, nouveau);
    }
}

TEST(Circuits, SearchStopsStoringAtAFullVertexAndTheCountSaysSo) {
    // 2^8 circuits go through vertex 1; it keeps the first 100 found.
    const GraphStore g = acyclique_plus_retour(10);
    CircuitTables& t = tables();
    CircuitOutcome out;
    ASSERT_TRUE(Sortir_Chemins(t, g, out));
    reference::Circuits ref;
    ref.chercher(g);
    EXPECT_EQ(t.Nb_Res_Temp[1], 100);
    EXPECT_TRUE(out.incomplet);
    EXPECT_EQ(texte(records(t.Res_Temp, t.Nb_Res_Temp, 10)), texte(records(*ref.Res_Temp, ref.Nb_Res_Temp, 10)));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}), elements(t.Res_Temp[1][1]));

    CircuitState st;
    const CircuitsDisplay d = analyser_circuits(st, g);
    EXPECT_TRUE(st.incomplet);
    EXPECT_EQ(d.Label33, "100+");  // every circuit goes through 1, which kept 100
}

GraphStore boucles(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Entier>(n);
    for (int v = 1; v <= n; ++v) g.Mat_Adj[v][v] = 1;
    return g;
}

TEST(Circuits, PagesGoThroughEveryLineSixAtATime) {
    CircuitState st;
    const CircuitsDisplay d = analyser_circuits(st, boucles(15));
    EXPECT_EQ(d.Label33, "15");
    ASSERT_TRUE(d.page.lignes[5]);
    EXPECT_EQ(*d.page.lignes[0], "1--->1");
    EXPECT_EQ(*d.page.lignes[5], "6--->6");
    EXPECT_EQ(d.page.autre_visible, true);

    const Page deux = page_suivante_circuits(st);
    EXPECT_EQ(deux.lignes[0], "7--->7");
    EXPECT_EQ(deux.lignes[5], "12--->12");
    EXPECT_EQ(deux.autre_visible, true);

    const Page trois = page_suivante_circuits(st);
    EXPECT_EQ(trois.lignes[0], "13--->13");
    EXPECT_EQ(trois.lignes[2], "15--->15");
    EXPECT_EQ(trois.lignes[3], "");
    EXPECT_EQ(trois.lignes[5], "");
    EXPECT_EQ(trois.autre_visible, false);

    // The complete digraph on 99 vertices: 4851 lines, all listed.
    GraphStore complet;
    complet.Nb_Sommets = 99;
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j)
            if (i != j) complet.Mat_Adj[i][j] = 1;
    EXPECT_EQ(analyser_circuits(st, complet).Label33, "4851");
    int pages = 1;
    Page p;
    do {
        p = page_suivante_circuits(st);
        ++pages;
    } while (*p.autre_visible);
    EXPECT_EQ(pages, 809);
    EXPECT_EQ(p.lignes[2], "98--->99--->98");
    EXPECT_EQ(p.lignes[3], "");
}

TEST(Circuits, AnalysingAgainGivesTheSameLinesWhateverCameBefore) {
    std::mt19937 rng(7);
    CircuitState st;
    const GraphStore a = graphe_aleatoire(rng, 8, 0.35);
    const GraphStore b = graphe_aleatoire(rng, 9, 0.6);
    const CircuitsDisplay first = analyser_circuits(st, a);
    const std::vector<std::string> lines = st.Liste_Circuits;
    ASSERT_FALSE(lines.empty());
    analyser_circuits(st, b);
    analyser_circuits(st, a);
    const CircuitsDisplay again = analyser_circuits(st, a);
    EXPECT_EQ(st.Liste_Circuits, lines);
    EXPECT_EQ(again.Label33, first.Label33);
    EXPECT_EQ(again.page.lignes, first.page.lignes);
    EXPECT_EQ(st.Debut_Page_Circuits, first.page.autre_visible ? 6 : 0);
}

// The fast analysis against the plain one, record for record, on graphs from
// tiny to dense enough to fill vertices.
TEST(Circuits, SameRecordsAsThePlainAnalysisOnRandomGraphs) {
    std::mt19937 rng(20240601);
    reference::Circuits ref;
    CircuitTables& t = tables();
    int remplis = 0;
    int cherche_plein = 0;
    for (int essai = 0; essai < 1000; ++essai) {
        const int n = essai < 600 ? 1 + essai % 8 : 9 + essai % 3;
        const double densite = essai < 600 ? 0.1 + 0.1 * (essai % 6) : 0.3 + 0.05 * (essai % 4);
        const GraphStore g = graphe_aleatoire(rng, n, densite, essai % 3 == 0);
        CircuitOutcome out;
        ASSERT_TRUE(Sortir_Chemins(t, g, out));
        ref.chercher(g);
        ASSERT_EQ(texte(records(t.Res_Temp, t.Nb_Res_Temp, n)), texte(records(*ref.Res_Temp, ref.Nb_Res_Temp, n)))
            << decrire(g);
        ASSERT_EQ(out.appels, ref.appels) << decrire(g);
        ASSERT_EQ(out.incomplet, ref.incomplet) << "after the search; " << decrire(g);
        cherche_plein += out.incomplet;
        reduire_circuits(t, g, out);
        ref.reduire();
        ASSERT_EQ(texte(records(t.Tab_Circuits, t.Nb_Tab_Circuits, n)),
                  texte(records(*ref.Tab_Circuits, ref.Nb_Tab_Circuits, n)))
            << decrire(g);
        ASSERT_EQ(out.incomplet, ref.incomplet) << decrire(g);
        remplis += out.incomplet;
    }
    // The capacity mend was exercised, in the search and in the reduction.
    EXPECT_GT(cherche_plein, 10);
    EXPECT_GT(remplis, cherche_plein);
}

// A circuit exists when some vertex reaches itself: the closure of the arcs.
bool a_un_circuit(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    std::vector<std::vector<bool>> r(n + 1, std::vector<bool>(n + 1));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) r[i][j] = g.Mat_Adj[i][j] == 1;
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (r[i][k] && r[k][j]) r[i][j] = true;
    for (int v = 1; v <= n; ++v)
        if (r[v][v]) return true;
    return false;
}

std::vector<int> sommets_de(const std::string& ligne) {
    std::vector<int> v;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fleche = ligne.find("--->", debut);
        v.push_back(std::stoi(ligne.substr(debut, fleche - debut)));
        if (fleche == std::string::npos) return v;
        debut = fleche + 4;
    }
}

TEST(Circuits, EveryLineIsAnElementaryCircuitFromItsSmallestVertexOnce) {
    std::mt19937 rng(99);
    CircuitState st;
    for (int essai = 0; essai < 400; ++essai) {
        const GraphStore g = graphe_aleatoire(rng, 1 + essai % 9, 0.05 + 0.05 * (essai % 8), essai % 2 == 0);
        analyser_circuits(st, g);
        const std::set<std::string> distinctes(st.Liste_Circuits.begin(), st.Liste_Circuits.end());
        ASSERT_EQ(distinctes.size(), st.Liste_Circuits.size()) << decrire(g);
        ASSERT_EQ(st.Nb_Circuits > 0, a_un_circuit(g)) << decrire(g);
        for (const std::string& ligne : st.Liste_Circuits) {
            const std::vector<int> c = sommets_de(ligne);
            ASSERT_GE(c.size(), 2u) << ligne;
            ASSERT_EQ(c.front(), c.back()) << ligne;
            const std::set<int> interieur(c.begin(), c.end() - 1);
            ASSERT_EQ(interieur.size(), c.size() - 1) << ligne << " repeats a vertex; " << decrire(g);
            ASSERT_EQ(*interieur.begin(), c.front()) << ligne << " does not start at its smallest vertex";
            for (std::size_t q = 0; q + 1 < c.size(); ++q)
                ASSERT_EQ(g.Mat_Adj[c[q]][c[q + 1]], 1) << ligne << " uses a missing arc; " << decrire(g);
        }
    }
}

TEST(Circuits, ACancelledSearchStopsAndLeavesTheStateAsItWas) {
    CircuitState st;
    const GraphStore petit = graphe_de(3, {{1, 2}, {2, 1}});
    analyser_circuits(st, petit);
    const CircuitTables* avant = &st.tables();

    // Far too long to end by itself: it must see the cancel.
    const GraphStore enorme = acyclique_plus_retour(60);
    SearchControl control;
    CircuitOutcome out;
    bool fini = true;
    std::thread travail([&] { fini = chercher_circuits(*st.reserve, enorme, out, &control); });
    while (control.appels.load() == 0) std::this_thread::yield();
    control.cancel = true;
    travail.join();
    EXPECT_FALSE(fini);
    EXPECT_EQ(control.sommet.load(), 1);
    EXPECT_EQ(&st.tables(), avant);
    EXPECT_EQ(st.Liste_Circuits, std::vector<std::string>{"1--->2--->1"});
    EXPECT_EQ(st.Nb_Circuits, 1);
    EXPECT_TRUE(st.arcs.matches(petit));

    // The tables it left behind do not spoil the next analysis.
    EXPECT_EQ(analyser_circuits(st, petit).Label33, "1");
    EXPECT_EQ(st.Liste_Circuits, std::vector<std::string>{"1--->2--->1"});
}

}  // namespace
}  // namespace graphe::testing
