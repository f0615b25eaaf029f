#include "analysis/circuits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "tests/support/circuit_families.h"
#include "tests/support/definitions.h"
#include "tests/support/graph_builders.h"
#include "tests/support/plain_circuits.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// The records of each vertex, elements 1..count of each; an emptied record is {}.
using Records = std::map<int, std::vector<std::vector<int>>>;

std::vector<int> elements(const PathRecord& r) { return std::vector<int>(r.begin() + 1, r.begin() + 1 + r[0]); }

Records records(const RecordTable& table, const RecordCounts& count, int n) {
    Records out;
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= count[v]; ++k) out[v].push_back(elements(table[v][k]));
    return out;
}

std::string as_text(const Records& r) {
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

const char* const kNoCircuitsLine = " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------";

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
        const GraphStore g = graph_of(e.n, e.arcs);
        CircuitTables& t = tables();
        CircuitOutcome out;
        ASSERT_TRUE(search_circuits(t, g, out));
        EXPECT_EQ(as_text(records(t.Res_Temp, t.Nb_Res_Temp, e.n)), as_text(e.before));
        reduce_circuits(t, g, out);
        EXPECT_EQ(as_text(records(t.Tab_Circuits, t.Nb_Tab_Circuits, e.n)), as_text(e.after));
        EXPECT_FALSE(out.incomplete);

        CircuitState st;
        const CircuitsDisplay d = analyse_circuits(st, g);
        EXPECT_EQ(st.Liste_Circuits, e.lines);
        EXPECT_EQ(st.Nb_Circuits, static_cast<int>(e.lines.size()));
        EXPECT_EQ(d.Label33, std::to_string(e.lines.size()));
        EXPECT_EQ(d.page.rows[0], e.lines.empty() ? std::string(kNoCircuitsLine) : e.lines[0]);
        for (std::size_t j = std::max<std::size_t>(e.lines.size(), 1); j < 6; ++j)
            EXPECT_FALSE(d.page.rows[j]) << "row " << j << " keeps its caption";
        EXPECT_FALSE(d.page.more_visible);
    }
}

// The reduction alone, on records put in by hand.
struct Manual {
    GraphStore g;
    CircuitTables& t = tables();
    CircuitOutcome out;

    explicit Manual(int n) {
        g.Nb_Sommets = static_cast<Int16>(n);
        for (int v = 1; v <= n; ++v) t.Nb_Res_Temp[v] = t.Nb_Tab_Circuits[v] = 0;
    }
    void put(std::vector<int> rec) {
        const int v = rec[0];
        PathRecord& r = t.Res_Temp[v][++t.Nb_Res_Temp[v]];
        r[0] = static_cast<Int16>(rec.size());
        for (std::size_t q = 0; q < rec.size(); ++q) r[q + 1] = static_cast<Int16>(rec[q]);
    }
    Records reduce() {
        reduce_circuits(t, g, out);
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
    EXPECT_EQ(as_text(m.reduce()),
              as_text({{1, {{1, 3, 1}, {1, 2, 5, 3, 1}}}, {2, {{2, 6, 2}}}, {4, {{4, 6, 4}, {4, 4}}}}));
    // Moved records are emptied where they were, dropped copies give their slot back.
    EXPECT_EQ(m.t.Res_Temp[5][1][0], 0);
    EXPECT_EQ(m.t.Res_Temp[6][1][0], 0);
    EXPECT_EQ(m.t.Nb_Res_Temp[4], 2);
}

// A vertex holds at most 100 records; a circuit that would be a 101st
// is not stored, nothing is overwritten, and the count is marked with "+".
TEST(Circuits, ReductionNeverMovesACircuitPastAFullVertex) {
    for (const bool new_one : {false, true}) {
        SCOPED_TRACE(new_one ? "a new circuit is lost" : "a copy is dropped");
        Manual m(12);
        std::vector<std::vector<int>> hundred;
        for (int a = 2; a <= 11; ++a)
            for (int b = 2; b <= 12; ++b)
                if (a != b && hundred.size() < 100) hundred.push_back({1, a, b, 1});
        for (const auto& r : hundred) m.put(r);
        m.put({3, 1, 2, 3});                // 1, 2, 3, 1: already there
        if (new_one) m.put({3, 1, 12, 3});  // 1, 12, 3, 1: no room for it
        const Records after = m.reduce();
        EXPECT_EQ(after.at(1), hundred);
        EXPECT_EQ(after.count(3), 0u);
        EXPECT_EQ(m.t.Nb_Res_Temp[1], 100);
        EXPECT_EQ(m.out.incomplete, new_one);
    }
}

TEST(Circuits, SearchStopsStoringAtAFullVertexAndTheCountSaysSo) {
    // 2^8 circuits go through vertex 1; it keeps the first 100 found.
    const GraphStore g = acyclic_plus_back_arc(10);
    CircuitTables& t = tables();
    CircuitOutcome out;
    ASSERT_TRUE(search_circuits(t, g, out));
    reference::Circuits ref;
    ref.search(g);
    EXPECT_EQ(t.Nb_Res_Temp[1], 100);
    EXPECT_TRUE(out.incomplete);
    EXPECT_EQ(as_text(records(t.Res_Temp, t.Nb_Res_Temp, 10)), as_text(records(*ref.Res_Temp, ref.Nb_Res_Temp, 10)));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}), elements(t.Res_Temp[1][1]));

    CircuitState st;
    const CircuitsDisplay d = analyse_circuits(st, g);
    EXPECT_TRUE(st.incomplete);
    EXPECT_EQ(d.Label33, "100+");  // every circuit goes through 1, which kept 100
}

GraphStore loops(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int v = 1; v <= n; ++v) g.Mat_Adj[v][v] = 1;
    return g;
}

TEST(Circuits, PagesGoThroughEveryLineSixAtATime) {
    CircuitState st;
    const CircuitsDisplay d = analyse_circuits(st, loops(15));
    EXPECT_EQ(d.Label33, "15");
    ASSERT_TRUE(d.page.rows[5]);
    EXPECT_EQ(*d.page.rows[0], "1--->1");
    EXPECT_EQ(*d.page.rows[5], "6--->6");
    EXPECT_EQ(d.page.more_visible, true);

    const Page second_page = next_circuit_page(st);
    EXPECT_EQ(second_page.rows[0], "7--->7");
    EXPECT_EQ(second_page.rows[5], "12--->12");
    EXPECT_EQ(second_page.more_visible, true);

    const Page third_page = next_circuit_page(st);
    EXPECT_EQ(third_page.rows[0], "13--->13");
    EXPECT_EQ(third_page.rows[2], "15--->15");
    EXPECT_EQ(third_page.rows[3], "");
    EXPECT_EQ(third_page.rows[5], "");
    EXPECT_EQ(third_page.more_visible, false);

    // The complete digraph on 99 vertices: 4851 lines, all listed.
    GraphStore complete_graph;
    complete_graph.Nb_Sommets = 99;
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j)
            if (i != j) complete_graph.Mat_Adj[i][j] = 1;
    EXPECT_EQ(analyse_circuits(st, complete_graph).Label33, "4851");
    int pages = 1;
    Page p;
    do {
        p = next_circuit_page(st);
        ++pages;
    } while (*p.more_visible);
    EXPECT_EQ(pages, 809);
    EXPECT_EQ(p.rows[2], "98--->99--->98");
    EXPECT_EQ(p.rows[3], "");
}

TEST(Circuits, AnalysingAgainGivesTheSameLinesWhateverCameBefore) {
    std::mt19937 rng(7);
    CircuitState st;
    const GraphStore a = random_graph(rng, 8, 0.35);
    const GraphStore b = random_graph(rng, 9, 0.6);
    const CircuitsDisplay first = analyse_circuits(st, a);
    const std::vector<std::string> lines = st.Liste_Circuits;
    ASSERT_FALSE(lines.empty());
    analyse_circuits(st, b);
    analyse_circuits(st, a);
    const CircuitsDisplay again = analyse_circuits(st, a);
    EXPECT_EQ(st.Liste_Circuits, lines);
    EXPECT_EQ(again.Label33, first.Label33);
    EXPECT_EQ(again.page.rows, first.page.rows);
    EXPECT_EQ(st.Debut_Page_Circuits, first.page.more_visible ? 6 : 0);
}

// What the analysis leaves, beside what the plain analysis leaves: the
// records after the search and after the reduction, the "+" after each, the
// lines and the count. The fast search may only make fewer calls.
struct Comparison {
    int plus_after_search = 0;
    int plus_after_reduction = 0;
    std::uint64_t calls = 0;
    std::uint64_t plain_calls = 0;
};

::testing::AssertionResult same_as_plain(const GraphStore& g, reference::Circuits& ref, Comparison& c) {
    const int n = g.Nb_Sommets;
    CircuitTables& t = tables();
    CircuitOutcome out;
    if (!search_circuits(t, g, out)) return ::testing::AssertionFailure() << "cancelled; " << describe(g);
    ref.search(g);
    const auto differ = [&](const char* what, const std::string& fast, const std::string& plain) {
        return ::testing::AssertionFailure() << what << " differ; " << describe(g) << "\nfast:\n"
                                             << fast << "plain:\n"
                                             << plain;
    };
    if (const std::string a = as_text(records(t.Res_Temp, t.Nb_Res_Temp, n)),
        b = as_text(records(*ref.Res_Temp, ref.Nb_Res_Temp, n));
        a != b)
        return differ("records after the search", a, b);
    if (out.incomplete != ref.incomplete) return differ("\"+\" after the search", "", "");
    if (out.calls > ref.calls)
        return ::testing::AssertionFailure() << out.calls << " calls, " << ref.calls << " plain; " << describe(g);
    c.plus_after_search += out.incomplete;
    c.calls += out.calls;
    c.plain_calls += ref.calls;

    reduce_circuits(t, g, out);
    ref.reduce();
    if (const std::string a = as_text(records(t.Tab_Circuits, t.Nb_Tab_Circuits, n)),
        b = as_text(records(*ref.Tab_Circuits, ref.Nb_Tab_Circuits, n));
        a != b)
        return differ("records after the reduction", a, b);
    if (out.incomplete != ref.incomplete) return differ("\"+\" after the reduction", "", "");
    c.plus_after_reduction += out.incomplete;

    static CircuitState st;
    const CircuitsDisplay d = analyse_circuits(st, g);
    ref.build_lines();
    if (st.Liste_Circuits != ref.Liste_Circuits) return differ("lines", "", "");
    const std::string count = std::to_string(ref.Liste_Circuits.size()) + (ref.incomplete ? "+" : "");
    if (d.Label33 != count) return differ("counts", d.Label33, count);
    return ::testing::AssertionSuccess();
}

// Graphs from tiny to dense enough to fill vertices, smallest first, so that
// the first failure is on the smallest graph. The plain analysis takes up to
// a tenth of a second on 14 vertices: there are fewer large graphs.
TEST(Circuits, SameRecordsLinesAndCountAsThePlainAnalysisOnRandomGraphs) {
    const int graphs_of_size[15] = {0, 850, 850, 850, 850, 850, 850, 850, 850, 850, 800, 700, 480, 250, 120};
    std::mt19937 rng(20240601);
    auto ref = std::make_unique<reference::Circuits>();
    Comparison c;
    for (int n = 1; n <= 14; ++n)
        for (int k = 0; k < scaled(graphs_of_size[n]); ++k) {
            const GraphStore g = random_graph(rng, n, 0.05 + 0.05 * (k % 18), k % 3 == 0);
            // Step 3 clears six megabytes of elements past the records'
            // counts, which nothing reads: skipped, it would take most of the
            // time.
            ref->Deja_Analyse = false;
            ASSERT_TRUE(same_as_plain(g, *ref, c));
        }
    // The capacity rule was exercised, in the search and in the reduction,
    // and the search skipped work.
    EXPECT_GT(c.plus_after_search, 10);
    EXPECT_GT(c.plus_after_reduction, c.plus_after_search);
    EXPECT_LT(c.calls, c.plain_calls / 2);
}

// Larger graphs, 20 to 30 vertices, numbered at random: the pruning must not
// lean on the numbering. Sparse enough for the plain analysis to finish in a
// few milliseconds, dense enough to fill vertices now and then.
TEST(Circuits, SameAsThePlainAnalysisOnShuffledGraphsOfTwentyToThirtyVertices) {
    std::mt19937 rng(20261225);
    auto ref = std::make_unique<reference::Circuits>();
    Comparison c;
    std::uniform_int_distribution<int> size(20, 30);
    for (int k = 0; k < scaled(300); ++k) {
        const int n = size(rng);
        // Mean out-degree from 1.2 to 2.4: past that the plain search takes seconds.
        const double degree = 1.2 + 0.2 * (k % 7);
        const GraphStore g = renumbered(random_graph(rng, n, degree / n, k % 4 == 0), static_cast<unsigned>(rng()));
        ref->Deja_Analyse = false;
        ASSERT_TRUE(same_as_plain(g, *ref, c));
    }
    EXPECT_GT(c.plus_after_search, 0);
}

// Every benchmark family, at sizes the plain analysis takes well under a
// second for.
TEST(Circuits, SameRecordsLinesAndCountAsThePlainAnalysisOnEveryFamily) {
    const std::map<std::string, std::vector<int>> sizes = {
        {"acyclic", {1, 2, 16, 20}},
        {"acyclic_back", {2, 3, 16, 20}},
        {"ring2", {3, 4, 20, 22}},
        {"random10", {20, 24}},
        {"random30", {12, 14}},
        {"random50", {12, 14}},
        {"complete", {1, 2, 3, 99}},
        {"ring_into_clique", {7, 12, 18}},
        {"ring_through_clique", {7, 12, 18}},
        {"ring_through_clique_twice", {8, 12, 18}},
        {"ring_through_clique_midway", {9, 14, 20}},
        {"midway_clique3", {12, 20}},
        {"midway_clique8", {10, 12}},
        {"joined_rings", {12, 20, 24}},
        {"ring_chain", {20, 30}},
        {"flower", {20, 40}},
        {"torus", {20, 30}},
        {"random2", {60}},
        {"random3", {40, 60}},
        {"random5", {30, 36}},
        {"joined_rings_shuffled", {20, 24}},
        {"ring_chain_shuffled", {20, 30}},
        {"flower_shuffled", {40}},
        {"torus_shuffled", {20, 30}},
        {"midway_shuffled", {14, 20}},
        {"midway_clique8_shuffled", {12}},
        {"random2_shuffled", {60}},
        {"random3_shuffled", {60}},
        {"random5_shuffled", {36}},
        {"random10_shuffled", {20, 24}},
    };
    auto ref = std::make_unique<reference::Circuits>();
    Comparison c;
    for (const Family& f : circuit_families()) {
        ASSERT_TRUE(sizes.count(f.name)) << f.name;
        for (const int n : sizes.at(f.name)) {
            SCOPED_TRACE(std::string(f.name) + "/" + std::to_string(n));
            EXPECT_TRUE(same_as_plain(f.build(n), *ref, c));
        }
    }
}

// A circuit exists when some vertex reaches itself.
bool has_circuit(const GraphStore& g) {
    const auto reach = transitive_closure(g);
    for (int v = 1; v <= g.Nb_Sommets; ++v)
        if (reach[v][v]) return true;
    return false;
}

std::vector<int> vertices_of(const std::string& line) {
    std::vector<int> v;
    std::size_t first = 0;
    for (;;) {
        const std::size_t arrow = line.find("--->", first);
        v.push_back(std::stoi(line.substr(first, arrow - first)));
        if (arrow == std::string::npos) return v;
        first = arrow + 4;
    }
}

TEST(Circuits, EveryLineIsAnElementaryCircuitFromItsSmallestVertexOnce) {
    std::mt19937 rng(99);
    CircuitState st;
    for (int trial = 0; trial < 400; ++trial) {
        const GraphStore g = random_graph(rng, 1 + trial % 9, 0.05 + 0.05 * (trial % 8), trial % 2 == 0);
        analyse_circuits(st, g);
        const std::set<std::string> distinct_lines(st.Liste_Circuits.begin(), st.Liste_Circuits.end());
        ASSERT_EQ(distinct_lines.size(), st.Liste_Circuits.size()) << describe(g);
        ASSERT_EQ(st.Nb_Circuits > 0, has_circuit(g)) << describe(g);
        for (const std::string& line : st.Liste_Circuits) {
            const std::vector<int> c = vertices_of(line);
            ASSERT_GE(c.size(), 2u) << line;
            ASSERT_EQ(c.front(), c.back()) << line;
            const std::set<int> inner_cut(c.begin(), c.end() - 1);
            ASSERT_EQ(inner_cut.size(), c.size() - 1) << line << " repeats a vertex; " << describe(g);
            ASSERT_EQ(*inner_cut.begin(), c.front()) << line << " does not start at its smallest vertex";
            for (std::size_t q = 0; q + 1 < c.size(); ++q)
                ASSERT_EQ(g.Mat_Adj[c[q]][c[q + 1]], 1) << line << " uses a missing arc; " << describe(g);
        }
    }
}

TEST(Circuits, ACancelledSearchStopsAndLeavesTheStateAsItWas) {
    CircuitState st;
    const GraphStore small = graph_of(3, {{1, 2}, {2, 1}});
    analyse_circuits(st, small);
    const CircuitTables* before_line = &st.tables();

    // Unpruned, the search walks every path of the ring from vertex 1.
    const UnprunedCircuitSearch unpruned;
    const GraphStore hard = ring_through_clique_midway(60);
    SearchControl control;
    CircuitOutcome out;
    bool finished = true;
    std::promise<void> end;
    std::future<void> ended = end.get_future();
    std::thread worker([&] {
        finished = find_circuits(*st.spare, hard, out, &control);
        end.set_value();
    });
    while (control.calls.load() < 1000000) std::this_thread::yield();
    control.cancel = true;
    // A guard against a search that never stops, not a time limit: how soon
    // a cancel takes effect is measured by the cancel benchmark.
    if (ended.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        std::fprintf(stderr, "the cancelled search still runs after 60 s\n");
        std::abort();
    }
    worker.join();
    EXPECT_FALSE(finished);
    EXPECT_EQ(control.start_vertex.load(), 1);
    EXPECT_EQ(&st.tables(), before_line);
    EXPECT_EQ(st.Liste_Circuits, std::vector<std::string>{"1--->2--->1"});
    EXPECT_EQ(st.Nb_Circuits, 1);
    EXPECT_TRUE(st.arcs.matches(small));

    // The tables it left behind do not spoil the next analysis.
    EXPECT_EQ(analyse_circuits(st, small).Label33, "1");
    EXPECT_EQ(st.Liste_Circuits, std::vector<std::string>{"1--->2--->1"});
}

}  // namespace
}  // namespace graphe::testing
