// Bytes decoded into a graph (1 to 99 vertices, mostly 14 or fewer), arc
// values, a typed sequence and two vertices. Every analysis is checked
// against what it means: the properties against a transitive closure, the
// path answers against their definitions, every circuit line against the
// graph and, up to 14 vertices, the whole list against the plain analysis,
// the levels as the layering they describe, the greatest and the smallest
// value paths against every path.
//
// Input: [0] the vertex count, [1] [2] the two vertex fields (below 224 a
// number of 0..N+1, each as often), [3] flags
// (its high four bits, 1 to 10, the boxes filled, others all ten), [4] [5]
// one arc that differs in a second graph, [6..15] the ten path boxes (below
// 224 a number of 0..N+1, each as often, 0 an empty box or "0"; walking, a
// vertex becomes a successor of the box before; from 224 on a text that is
// no vertex); then the arcs (up to 14 vertices one bit per pair, row by row;
// beyond, a count byte and that many pairs), one value byte per arc, and
// with flag 8 a count byte and that many (row, column, value) triples of
// values typed where there is no arc.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/circuits.h"
#include "analysis/levels.h"
#include "analysis/path_test.h"
#include "analysis/properties.h"
#include "analysis/value_path.h"
#include "fuzz/fuzz_check.h"
#include "model/valeur_texte.h"
#include "tests/support/definitions.h"
#include "tests/support/plain_circuits.h"

namespace graphe::fuzz {
namespace {

enum Flags : std::uint8_t {
    kWalk = 1,          // the path boxes follow arcs
    kStaleLevels = 2,   // an arc changes after the levels are computed
    kAnalyseTwice = 4,  // the window state first serves the second graph
    kLooseValues = 8,   // values typed where there is no arc
};
// Flags >> 4: how many boxes are filled, so that short paths are as common
// as long ones (1 to 10; any other value fills all ten).
constexpr int kFilledShift = 4;

// The circuit search of a dense graph may run for minutes, which is no fault:
// a graph whose search needs more Sortir_Chemin calls than this is not
// searched, and the plain analysis, slower, gets smaller graphs still.
constexpr std::uint64_t kSearchBudget = 100'000;
constexpr std::uint64_t kPlainBudget = 20'000;
constexpr int kPlainVertices = 14;
// Steps of the brute force of the best paths.
constexpr std::uint64_t kPathBudget = 100'000;

struct Input {
    GraphStore g;
    GraphStore other;  // g with one arc switched
    std::string first, second;
    std::uint8_t flags = 0;
    PathBoxes boxes;
};

int vertex_count(std::uint8_t b) { return b < 208 ? 1 + b % 14 : 15 + (b - 208) * 84 / 47; }

// What Text17 or Text18 holds: mostly a number of 0..N+1, each as often
// (N+1 of three digits cannot be typed there), sometimes no number at all.
std::string vertex_field(std::uint8_t b, int n) {
    if (b < 224 && b % (n + 2) < 100) return std::to_string(b % (n + 2));
    const std::string odd[] = {"", "0", "-3", std::to_string(std::min(n + 1, 99)), ".6", ".5", "1a", "99"};
    return odd[b % 8];
}

Input decode(Bytes& in) {
    Input x;
    const int n = vertex_count(in.byte());
    x.g.Nb_Sommets = static_cast<Int16>(n);
    const std::uint8_t first = in.byte(), second = in.byte();
    x.first = vertex_field(first, n);
    x.second = vertex_field(second, n);
    x.flags = in.byte();
    const int switched_row = 1 + in.below(n), switched_col = 1 + in.below(n);
    std::uint8_t box_bytes[10];
    for (std::uint8_t& b : box_bytes) b = in.byte();

    if (n <= kPlainVertices) {
        for (int k = 0; k < n * n; k += 8) {
            const std::uint8_t bits = in.byte();
            for (int q = 0; q < 8 && k + q < n * n; ++q)
                if (bits >> q & 1) x.g.Mat_Adj[1 + (k + q) / n][1 + (k + q) % n] = 1;
        }
    } else {
        for (int count = in.byte(); count > 0; --count) {
            const int i = 1 + in.below(n);
            x.g.Mat_Adj[i][1 + in.below(n)] = 1;
        }
    }
    // Values as the editor takes them (two characters: -9 to 99), mostly
    // small so that best paths tie.
    const auto value = [](std::uint8_t b) -> Int16 { return b < 128 ? 1 + b % 3 : b < 224 ? 1 + b % 99 : -(b % 10); };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (x.g.Mat_Adj[i][j]) x.g.Mat_Val[i][j] = value(in.byte());
    if (x.flags & kLooseValues)
        for (int count = in.byte() % 8; count > 0; --count) {
            const int i = 1 + in.below(n), j = 1 + in.below(n);
            x.g.Mat_Val[i][j] = value(in.byte());
        }

    x.other = x.g;
    x.other.Mat_Adj[switched_row][switched_col] ^= 1;

    // The path boxes: 0 (an empty box or "0", where the path ends), a
    // vertex, N + 1 just past the last, each as often as any, or a text that
    // is no vertex; walking, a vertex becomes a successor of the box before.
    // A fault at a bound (N + 1 taken for a vertex, N refused) needs a short
    // path that names it: a one-vertex path "2" of a one-vertex graph.
    const std::string odd[] = {"-1", "101", "65536", "1e20", "abc", "2.5", " 3", "&H2"};
    const int filled = x.flags >> kFilledShift;
    int previous = 0;
    for (int k = 0; k < 10; ++k) {
        const std::uint8_t b = box_bytes[k];
        int v = 0;
        if (filled >= 1 && filled <= 10 && k >= filled) {
            x.boxes[k] = "";
        } else if (b >= 224) {
            x.boxes[k] = odd[b % std::size(odd)];
        } else if ((v = b % (n + 2)) == 0) {
            x.boxes[k] = b / (n + 2) % 2 ? "0" : "";
        } else {
            if ((x.flags & kWalk) && previous >= 1 && previous <= n && v <= n) {
                std::vector<int> next;
                for (int j = 1; j <= n; ++j)
                    if (x.g.Mat_Adj[previous][j]) next.push_back(j);
                if (!next.empty()) v = next[b % next.size()];
            }
            x.boxes[k] = std::to_string(v);
        }
        previous = v;
    }
    return x;
}

// ---- Reachability

using testing::has_circuit;
using testing::Reach;

// ---- Properties (first tab)

void check_properties(const GraphStore& g, const Reach& r, PropertiesWork& w) {
    const PropertyAnswers answers = Proprietes_Graphe(g, w);
    const PropertyAnswers expected = testing::property_answers(g, r);
    CHECK(answers[0] == expected[0], "symmetric: every pair of vertices joined both ways or neither");
    CHECK(answers[1] == expected[1], "antisymmetric: exactly one way between any two distinct vertices");
    CHECK(answers[2] == expected[2], "strongly connected: every vertex reaches every other");
    CHECK(answers[3] == expected[3], "complete: at least one way between any two distinct vertices");
}

// ---- Path test (second tab)

void check_path_test(const GraphStore& g, const PathBoxes& boxes) {
    const int n = g.Nb_Sommets;
    for (int k = 2; k <= 10; ++k) {
        const double v = Valeur_Texte(boxes[k - 2]);
        const MaybeMessage m = check_previous_box(g, k, boxes[k - 2]);
        if (v > 0 && v <= n) {
            CHECK(!m, "entering a box says nothing when the box before holds a vertex");
        } else {
            const Message expected{k == 8 ? "Remplissez d'abord  correctement le champs précedent !!!"
                                          : "Remplissez d'abord correctement le champs précedent !!!",
                                   "Attention...", Icon::Warning, Buttons::Ok};
            CHECK(m == expected, "entering a box warns when the box before holds no vertex");
        }
    }

    std::vector<long long> path;  // up to the first box that reads 0
    for (const std::string& box : boxes) {
        const long long v = round_half_even(Valeur_Texte(box));
        if (v == 0) break;
        path.push_back(v);
    }
    const PathAnswers answers = test_path(g, boxes);
    const PathAnswers expected = testing::path_answers(g, path);
    CHECK(answers[0] == expected[0], "Hamiltonian: the N vertices of the graph, once each, joined by arcs");
    CHECK(answers[1] == expected[1], "pre-Hamiltonian: a walk through every vertex");
    CHECK(answers[2] == expected[2], "Eulerian: a walk using every arc exactly once");
    CHECK(answers[3] == expected[3], "pre-Eulerian: a walk using every arc");
}

// ---- Circuits (third tab)

// The Sortir_Chemin calls of a whole search: from every start vertex, every
// elementary path, each closed as soon as its end has an arc back to the
// start. Counting stops past the budget.
class SearchCalls {
public:
    SearchCalls(const GraphStore& g, std::uint64_t budget) : g_(g), budget_(budget) {
        for (int i = 1; i <= g.Nb_Sommets; ++i)
            for (int j = 1; j <= g.Nb_Sommets; ++j)
                if (g.Mat_Adj[i][j]) successors_[i][degree_[i]++] = j;
    }

    std::uint64_t count() {
        for (s_ = 1; s_ <= g_.Nb_Sommets && calls_ <= budget_; ++s_) {
            on_[s_] = true;
            walk(s_);
            on_[s_] = false;
        }
        return calls_;
    }

private:
    void walk(int f) {
        if (++calls_ > budget_ || g_.Mat_Adj[f][s_]) return;
        for (int k = 0; k < degree_[f] && calls_ <= budget_; ++k) {
            const int i = successors_[f][k];
            if (on_[i]) continue;
            on_[i] = true;
            walk(i);
            on_[i] = false;
        }
    }

    const GraphStore& g_;
    const std::uint64_t budget_;
    std::array<std::array<int, kTableSize>, kTableSize> successors_{};
    std::array<int, kTableSize> degree_{};
    std::array<bool, kTableSize> on_{};
    std::uint64_t calls_ = 0;
    int s_ = 0;
};

// The plain analysis starts clean for each graph: only the records of the
// vertices an earlier graph had can hold anything.
void clear_plain(reference::Circuits& ref, int rows_used) {
    for (RecordTable* t : {ref.Tab_Chemins.get(), ref.Res_Temp.get(), ref.Tab_Circuits.get()})
        std::memset(t->data(), 0, sizeof((*t)[0]) * (rows_used + 1));
    ref.ch_tmp = {};
    ref.Nb_Res_Temp = {};
    ref.Nb_Tab_Circuits = {};
    ref.Deja_Analyse = false;
}

const char* const kNoCircuits = " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------";

// "&Analyser le GRPH" as the window runs it, then every page. False when the
// graph's search is too long to run here.
bool check_circuits(CircuitState& st, const GraphStore& g, const Reach& r) {
    const std::uint64_t calls = SearchCalls(g, kSearchBudget).count();
    if (calls > kSearchBudget) return false;
    CircuitOutcome out;
    CHECK(find_circuits(*st.spare, g, out), "a search without a cancel runs to its end");
    CHECK(out.calls <= calls, "the search walks an elementary path at most once, and not those that change nothing");
    const CircuitsDisplay d = conclude_analysis(st, g, std::move(out));

    const std::vector<std::string>& lines = st.Liste_Circuits;
    CHECK(st.Nb_Circuits == static_cast<int>(lines.size()), "the count is the number of lines");
    CHECK((st.Nb_Circuits > 0) == has_circuit(r), "there are lines exactly when some vertex reaches itself");
    std::vector<std::string> sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    CHECK(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "each circuit is listed once");
    for (const std::string& line : lines) {
        const std::vector<int> c = testing::vertices_of(line);
        CHECK(!c.empty(), "a circuit line is vertex numbers joined by --->");
        CHECK(c.size() >= 2 && c.front() == c.back(), "a circuit line comes back to its first vertex");
        std::vector<int> inner(c.begin(), c.end() - 1);
        std::sort(inner.begin(), inner.end());
        CHECK(std::adjacent_find(inner.begin(), inner.end()) == inner.end(), "a circuit passes a vertex once");
        CHECK(inner.front() == c.front(), "a circuit is listed from its smallest vertex");
        for (std::size_t q = 0; q + 1 < c.size(); ++q)
            CHECK(is_vertex(g, c[q]) && g.Mat_Adj[c[q]][c[q + 1]] == 1, "every step of a circuit line is an arc");
    }

    if (g.Nb_Sommets <= kPlainVertices && calls <= kPlainBudget) {
        static reference::Circuits ref;
        static int rows_used = 0;
        clear_plain(ref, rows_used);
        rows_used = g.Nb_Sommets;
        ref.analyse(g);
        CHECK(lines == ref.Liste_Circuits, "the circuit lines are those of the plain analysis, in its order");
        CHECK(st.incomplete == ref.incomplete, "the list is cut at a full vertex exactly where the plain one is");
        CHECK(calls == ref.calls, "as many Sortir_Chemin calls as the plain analysis");
        std::vector<std::string>().swap(ref.Liste_Circuits);
    }

    // What the tab shows, then page after page.
    CHECK(d.Label33 == std::to_string(lines.size()) + (st.incomplete ? "+" : ""), "Label33 shows the count");
    if (lines.empty()) CHECK(d.page.rows[0] == kNoCircuits, "without circuits, the line that says so");
    std::size_t shown = 0;
    Page page = d.page;
    for (;;) {
        for (std::size_t j = 0; j < 6; ++j) {
            if (shown + j < lines.size())
                CHECK(page.rows[j] == lines[shown + j], "the pages show the lines in order, six at a time");
            else if (shown > 0)
                CHECK(page.rows[j] == "", "the rows after the last line are empty");
        }
        const bool more = shown + 6 < lines.size();
        CHECK(page.more_visible.value_or(false) == more, "Au&tre Resultats shows while lines remain");
        if (!more) break;
        shown += 6;
        page = next_circuit_page(st);
    }
    return true;
}

// ---- Levels (fourth tab)

std::vector<int> level_of(const GraphStore& g, const LevelState& st) {
    std::vector<int> level(g.Nb_Sommets + 1, -1);
    for (int L = 0; L <= st.Dernier_Niveau; ++L)
        for (int k = 1; k <= st.Niveaux[L][0]; ++k) level[st.Niveaux[L][k]] = L;
    return level;
}

void check_levels(LevelState& st, const GraphStore& g, bool circuit) {
    const int n = g.Nb_Sommets;
    const LevelsDisplay first_page = compute_levels(st, g);
    const int last = st.Dernier_Niveau;
    CHECK(last >= 0 && last < n, "1 to N levels");
    CHECK(st.arcs.matches(g), "the table says which arcs it was computed for");

    const std::vector<std::vector<int>> expected = testing::levels_by_definition(g);
    CHECK(last + 1 == static_cast<int>(expected.size()), "every vertex has a level");
    for (int L = 0; L <= last; ++L) {
        const int count = st.Niveaux[L][0];
        CHECK(count >= 1, "no level is empty");
        const std::vector<int> level(st.Niveaux[L].begin() + 1, st.Niveaux[L].begin() + 1 + count);
        CHECK(level == expected[L], "each level holds the vertices left with the fewest predecessors left");
        CHECK(st.Lignes_Niveaux[L] == testing::level_line(level), "a level reads { 1 - 4 }");
    }

    if (!circuit) {  // the usual layering: ranks from the sources
        const std::vector<int> rank = testing::ranks(g);
        const std::vector<int> level = level_of(g, st);
        for (int v = 1; v <= n; ++v)
            CHECK(level[v] == rank[v],
                  "without circuits a vertex's level is its rank: 0 for a source, else one "
                  "above its highest predecessor");
    }

    // The first page, then every other.
    const char* const titles[] = {"Niveau 0 ............................", "Niveau 1 ............................",
                                  "Niveau 2 ............................", "Niveau 3............................",
                                  "Niveau 4 ............................", "Niveau 5 ............................"};
    for (int r = 0; r < 6; ++r) {
        CHECK(first_page.titles[r] == titles[r], "the first page has the design's titles");
        CHECK(first_page.page.rows[r] == (r <= last ? std::optional<std::string>(st.Lignes_Niveaux[r]) : std::nullopt),
              "the first page shows levels 0 to 5 and leaves the other boxes alone");
    }
    LevelsDisplay page = first_page;
    for (int p = 0; last >= p + 6; p += 6) {
        CHECK(page.page.more_visible == true, "Au&tre resultats shows while levels remain");
        page = next_level_page(st);
        for (int r = 0; r < 6; ++r) {
            CHECK(page.titles[r] == "Niveau " + std::to_string(p + 6 + r) + "............................",
                  "a later page titles its rows by their level");
            CHECK(page.page.rows[r] == (p + 6 + r <= last ? st.Lignes_Niveaux[p + 6 + r] : std::string()),
                  "a later page shows its levels, the rows after the last empty");
        }
    }
    CHECK(page.page.more_visible.value_or(false) == false, "Au&tre resultats hides on the last page");
}

// ---- Best paths (fifth tab)

std::string expected_path_text(const std::vector<int>& path) {
    std::string s;
    for (std::size_t k = 0; k < path.size(); ++k) s += (k ? "  ---> " : "") + std::to_string(path[k]);
    return s + " ";
}

using testing::better;
using testing::gathered_before;
using testing::path_value;

// What "Chemin &MAX" or "Chemin MI&N" showed for the vertices a and b.
void check_value_paths(const GraphStore& g, const LevelState& levels, int a, int b, PathGoal goal,
                       const PathOutcome& out) {
    const int n = g.Nb_Sommets;
    const BestPaths best = mark_paths(g, levels, a, b, goal);
    for (std::size_t p = 0; p < 3; ++p)
        CHECK(out.Res_Chemins[p] == (p < best.paths.size() ? expected_path_text(best.paths[p]) : std::string()),
              "the result fields show the first three paths, as 1  ---> 2 ");
    CHECK(best.paths.size() <= static_cast<std::size_t>(kMaxPaths), "a vertex keeps ten paths at most");
    for (const std::vector<int>& p : best.paths) {
        CHECK(p.front() == a && p.back() == b, "a path leads from the first vertex to the second");
        std::vector<int> sorted = p;
        std::sort(sorted.begin(), sorted.end());
        CHECK(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "a path passes a vertex once");
        for (std::size_t k = 1; k < p.size(); ++k)
            CHECK(g.Mat_Val[p[k - 1]][p[k]] > 0, "a path follows arcs of value above 0");
        CHECK(path_value(g, p) == best.mark, "every path shown has the best value, the mark");
    }
    CHECK(std::is_sorted(best.paths.begin(), best.paths.end(), gathered_before) &&
              std::adjacent_find(best.paths.begin(), best.paths.end()) == best.paths.end(),
          "the paths stand in the order they are gathered, each once");
    if (a == b) {
        CHECK(best.paths == std::vector<std::vector<int>>{{a}}, "from a vertex to itself: the vertex");
        return;
    }
    if (!levels.arcs.matches(g)) {
        CHECK(best.paths.empty(), "a level table computed for other arcs counts as none");
        return;
    }

    // Along levels that strictly rise, the marking sees every path: none of
    // them is better than the mark.
    const std::vector<int> level = level_of(g, levels);
    std::vector<std::optional<int>> rising(n + 1);  // the best value from a, rising
    rising[a] = 0;
    std::vector<int> order(n);
    for (int v = 1; v <= n; ++v) order[v - 1] = v;
    std::stable_sort(order.begin(), order.end(), [&](int u, int v) { return level[u] < level[v]; });
    for (int v : order)
        for (int u = 1; u <= n; ++u)
            if (rising[u] && level[u] < level[v] && g.Mat_Val[u][v] > 0) {
                const int value = *rising[u] + g.Mat_Val[u][v];
                if (!rising[v] || better(goal, value, *rising[v])) rising[v] = value;
            }
    if (rising[b])
        CHECK(!best.paths.empty() && !better(goal, *rising[b], best.mark), "no rising path is better than the mark");

    // When every valued arc rises, the paths are all the best paths.
    bool all_rise = true;
    for (int u = 1; u <= n; ++u)
        for (int v = 1; v <= n; ++v) all_rise = all_rise && (g.Mat_Val[u][v] <= 0 || level[u] < level[v]);
    if (!all_rise) return;
    if (auto every = testing::best_valued_paths(g, a, b, goal, kPathBudget)) {
        if (every->size() > static_cast<std::size_t>(kMaxPaths)) every->resize(kMaxPaths);
        CHECK(best.paths == *every, "the paths are the first ten of all the best paths, in gathering order");
    }
}

void check_best_paths(const GraphStore& g, const LevelState& levels, const std::string& t1, const std::string& t2) {
    const int n = g.Nb_Sommets;
    const Message range{"Vous devez entrer un nombre <= au nombre d'elements ( " + std::to_string(n) + " ) !!!",
                        "Attention...", Icon::Warning, Buttons::Ok};
    const Message missing{"Vous devez d'abord donner les noeuds du chemin !!!", "Attention...", Icon::Warning,
                          Buttons::Ok};
    // Each field is read once, rounded, and that number is the vertex.
    const long long a = round_half_even(Valeur_Texte(t1)), b = round_half_even(Valeur_Texte(t2));
    for (const auto& [text, v] : {std::pair{t1, a}, std::pair{t2, b}})
        CHECK(range_check_on_leave(g, text) == (v > n ? MaybeMessage(range) : std::nullopt),
              "leaving a field above the count warns, and only then");

    const MaybeMessage expected = a < 1 || b < 1   ? MaybeMessage(missing)
                                  : a > n || b > n ? MaybeMessage(range)
                                                   : std::nullopt;
    for (PathGoal goal : {PathGoal::Greatest, PathGoal::Smallest}) {
        context = goal == PathGoal::Greatest ? "Chemin &MAX" : "Chemin MI&N";
        const PathOutcome out = value_path(g, levels, t1, t2, goal);
        CHECK(out.message == expected, "both buttons want two vertices of the graph");
        if (!expected) check_value_paths(g, levels, static_cast<int>(a), static_cast<int>(b), goal, out);
    }
    context = "";
}

}  // namespace
}  // namespace graphe::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace graphe;
    using namespace graphe::fuzz;
    Bytes in(data, size);
    const Input x = decode(in);
    const GraphStore& g = x.g;
    const bool twice = x.flags & kAnalyseTwice;

    // The window state outlives the graphs it serves, as it outlives the
    // openings of the analysis window. (A finding that needs the inputs run
    // before it replays by running the target on the whole corpus folder.)
    static AnalysisState state;
    const Reach r = testing::transitive_closure(g);
    const Reach r_other = twice ? testing::transitive_closure(x.other) : Reach();
    const bool circuit = has_circuit(r);
    PropertiesWork& work = state.properties;
    if (twice) check_properties(x.other, r_other, work);
    check_properties(g, r, work);

    check_path_test(g, x.boxes);

    if (twice) check_circuits(state.circuits, x.other, r_other);
    if (check_circuits(state.circuits, g, r)) {
        CHECK(circuits_need_counting(state.circuits, g) == !circuit,
              "the levels trust a count made for these arcs, unless it is 0");
        CHECK(circuits_question(state.circuits).has_value() == circuit, "the levels ask first when there are circuits");
    }

    LevelState& levels = state.levels;
    if (twice) check_levels(levels, x.other, has_circuit(r_other));
    check_levels(levels, g, circuit);

    check_best_paths(x.flags & kStaleLevels ? x.other : g, levels, x.first, x.second);

    // What the state keeps on the heap goes with the run, or every run that
    // keeps more than the one before would look like a leak to the fuzzer.
    std::vector<std::string>().swap(state.circuits.Liste_Circuits);
    for (std::string& line : levels.Lignes_Niveaux) std::string().swap(line);
    return 0;
}
