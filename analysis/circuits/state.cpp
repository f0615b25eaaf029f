/*
 * Runs one circuit analysis in the spare tables and then makes it the state that the window reads.
 * The path is prepare, the search, the reduction and build_lines. They share one CircuitTables and
 * report through CircuitOutcome, and conclude_analysis then swaps the tables in and moves the
 * lines over. Until that swap the current tables keep the previous analysis, so a cancelled run
 * leaves them as they were.
 */
#include <memory>
#include <utility>

#include "analysis/circuits.h"
#include "analysis/circuits/lines.h"
#include "analysis/circuits/record_index.h"
#include "analysis/circuits/reduction.h"
#include "analysis/circuits/search.h"

namespace graphe {

namespace circuits {

// Counts the live UnprunedCircuitSearch objects rather than holding a flag, so nested ones work:
// the count returns to 0 only when the last is destroyed.
std::atomic<int> unpruned_searches{0};

namespace {

void prepare(CircuitTables& t, const GraphStore& g) {
    const int n = g.Nb_Sommets;
    for (int v = 1; v <= n; ++v) {
        t.Nb_Tab_Circuits[v] = 0;
        t.Nb_Res_Temp[v] = 0;
    }
    // The records are not cleared between analyses (three million elements):
    // nothing past a record's count is read, every comparison checks the
    // counts first.
    SearchScratch& w = t.scratch;
    // Covers the whole table, not just 1..n: arcs of a larger graph analysed earlier would
    // otherwise stay in the scratch.
    for (int f = 0; f <= kTableBound; ++f) {
        int nb = 0;
        for (int i = 0; i <= kTableBound; ++i) {
            const bool a = f >= 1 && f <= n && i >= 1 && i <= n && g.Mat_Adj[f][i] == 1;
            w.arc[f][i] = a;
            // Successors are packed in ascending order: arcs 2 -> 5 and 2 -> 3 give successors[2]
            // = 3, 5 and a count of 2.
            if (a) w.successors[f][nb++] = static_cast<Int16>(i);
        }
        w.successor_counts[f] = static_cast<Int16>(nb);
    }
    w.position.fill(0);
    next_generation(w.index);
}

// A null control means the run cannot be cancelled.
bool cancelled(const SearchControl* control) { return control && control->cancel.load(std::memory_order_relaxed); }

}  // namespace

}  // namespace circuits

using namespace circuits;

UnprunedCircuitSearch::UnprunedCircuitSearch() { ++unpruned_searches; }
UnprunedCircuitSearch::~UnprunedCircuitSearch() { --unpruned_searches; }

CircuitState::CircuitState() : current(std::make_unique<CircuitTables>()), spare(std::make_unique<CircuitTables>()) {}

bool search_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    prepare(t, g);
    out.incomplete = false;
    // Its scratch (some hundred kilobytes) would crowd a thread's stack.
    const auto search = std::make_unique<Search>(t, g, control, out);
    const bool completed = search->run();
    // The counters are copied even when the run stopped early.
    out.calls = search->calls();
    out.steps = search->steps();
    return completed;
}

void reduce_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out) {
    Optimiser_Circuit(t, g.Nb_Sommets, out);
    Pas_De_Redandance(t, g.Nb_Sommets);
}

bool find_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    if (!search_circuits(t, g, out, control)) return false;
    reduce_circuits(t, g, out);
    if (cancelled(control)) return false;
    build_lines(t, g.Nb_Sommets, out);
    return !cancelled(control);
}

CircuitsDisplay conclude_analysis(CircuitState& st, const GraphStore& g, CircuitOutcome&& out) {
    // Exchanges two pointers, so no table is copied; the search must have been made in *st.spare.
    std::swap(st.current, st.spare);
    st.Liste_Circuits = std::move(out.lines);
    st.Nb_Circuits = static_cast<int>(st.Liste_Circuits.size());
    st.incomplete = out.incomplete;
    st.Debut_Page_Circuits = 0;
    st.Deja_Analyse = true;
    // Keeps the arcs analysed, so that a later matches() can tell whether the graph has changed
    // since.
    st.arcs.take(g);

    CircuitsDisplay d;
    d.Label33 = std::to_string(st.Nb_Circuits) + (st.incomplete ? "+" : "");
    d.page = first_page(st.Liste_Circuits, st.Debut_Page_Circuits);
    if (st.Nb_Circuits == 0) d.page.rows[0] = kNoCircuitsLine;
    return d;
}

CircuitsDisplay analyse_circuits(CircuitState& st, const GraphStore& g) {
    CircuitOutcome out;
    find_circuits(*st.spare, g, out);
    return conclude_analysis(st, g, std::move(out));
}

Page next_circuit_page(CircuitState& st) { return next_page(st.Liste_Circuits, st.Debut_Page_Circuits); }

}  // namespace graphe
