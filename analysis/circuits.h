#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/circuits/tables.h"
#include "analysis/paging.h"
#include "model/graph_store.h"

namespace graphe {

// Shared between a search running on a worker thread and the thread that
// watches it.
struct SearchControl {
    std::atomic<bool> cancel{false};
    std::atomic<int> start_vertex{0};     // the start vertex being searched
    std::atomic<std::uint64_t> calls{0};  // Sortir_Chemin calls made, updated now and then
};

// While one lives, the search walks every branch its pruning would leave
// out, as long as the plain search takes: a test or a benchmark of the
// cancel needs a search that lasts, and no graph of 99 vertices is slow
// enough for one otherwise. The answer is the same.
class UnprunedCircuitSearch {
public:
    UnprunedCircuitSearch();
    ~UnprunedCircuitSearch();
    UnprunedCircuitSearch(const UnprunedCircuitSearch&) = delete;
    UnprunedCircuitSearch& operator=(const UnprunedCircuitSearch&) = delete;
};

// What one analysis found, before it becomes the window state.
struct CircuitOutcome {
    std::vector<std::string> lines;
    // A new circuit met a vertex holding its 100 records and was not stored.
    bool incomplete = false;
    std::uint64_t calls = 0;  // Sortir_Chemin calls made: a branch left out makes none
    // Calls, successors tried and the pruning's own work, in steps of a few
    // nanoseconds each: what the search's time grows with.
    std::uint64_t steps = 0;
};

// The analysis window's circuit state. Its record tables are allocated once,
// with it. There are two sets: the search fills the spare set, on a worker
// thread when the window wants it, and only a search that runs to its end
// swaps it in, so a cancelled search leaves the state as it was
// (B-CANCELLED-SEARCH).
struct CircuitState {
    CircuitState();

    CircuitTables& tables() { return *current; }
    const CircuitTables& tables() const { return *current; }

    std::unique_ptr<CircuitTables> current;
    std::unique_ptr<CircuitTables> spare;

    // The display lines of the last analysis, line 1 first; every circuit kept
    // by the reduction has one.
    std::vector<std::string> Liste_Circuits;
    int Nb_Circuits = 0;
    int Debut_Page_Circuits = 0;
    bool Deja_Analyse = false;
    bool incomplete = false;
    ArcsSnapshot arcs;  // the arcs Nb_Circuits was counted for
};

// What "&Analyser le GRPH" shows.
struct CircuitsDisplay {
    std::string Label33;
    Page page;
};

// The search and the reduction of an analysis, into the given tables only:
// they read the graph and nothing else of the state. False when cancelled
// through the control; the tables then hold nothing meaningful.
bool find_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control = nullptr);

// Only the search (Sortir_Chemin from every start vertex), for the records
// before the reduction.
bool search_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control = nullptr);
// The reduction: Optimiser_Circuit then Pas_De_Redandance.
void reduce_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out);

// Makes a completed search in st.spare the state, and says what the tab shows.
CircuitsDisplay conclude_analysis(CircuitState& st, const GraphStore& g, CircuitOutcome&& out);

// The whole of "&Analyser le GRPH" on this thread.
CircuitsDisplay analyse_circuits(CircuitState& st, const GraphStore& g);

// "Au&tre Resultats".
Page next_circuit_page(CircuitState& st);

// What the progress window of a long search says.
std::string search_progress_text(int vertex, int vertex_count);

// The line of a circuit record: 1--->2--->3--->1.
std::string circuit_line(const PathRecord& record);

// Back from a circuit line to its vertices, the first one again at the end;
// empty for any text circuit_line does not write (an empty label, the
// "PAS DE CIRCUITS TROUVES" line).
std::vector<int> circuit_vertices(std::string_view line);

}  // namespace graphe
