// Circuit analysis and levels. Each circuit family runs twice: the program's
// analysis ("Circuits/...") and the plain transliteration the tests check it
// against ("Plain/...", the speed before). Both report the Sortir_Chemin
// calls per second; a whole analysis is timed (search, reduction, lines).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "analysis/circuits.h"
#include "analysis/levels.h"
#include "tests/support/plain_circuits.h"
#include "tests/support/graph_builders.h"

namespace graphe {
namespace {

GraphStore complete_graph(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1;
    return g;
}

using testing::acyclic_plus_back_arc;

// The ring i -> i+1 with the chords i -> i+2, around.
GraphStore ring(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i) {
        g.Mat_Adj[i][i % n + 1] = 1;
        g.Mat_Adj[i][(i + 1) % n + 1] = 1;
    }
    return g;
}

GraphStore random_graph_bench(int n) {
    std::mt19937 rng(static_cast<unsigned>(1000 + n));
    return testing::random_graph(rng, n, 0.3, false);
}

using GraphBuilder = GraphStore (*)(int);

void circuits(benchmark::State& state, GraphBuilder builder) {
    const GraphStore g = builder(static_cast<int>(state.range(0)));
    auto st = std::make_unique<CircuitState>();
    double calls = 0;
    for (auto _ : state) {
        CircuitOutcome out;
        find_circuits(*st->spare, g, out);
        calls += static_cast<double>(out.calls);
        const CircuitsDisplay d = conclude_analysis(*st, g, std::move(out));
        benchmark::DoNotOptimize(d);
    }
    state.counters["Sortir_Chemin calls per second"] = benchmark::Counter(calls, benchmark::Counter::kIsRate);
    state.counters["lines"] = st->Nb_Circuits;
}

void plain(benchmark::State& state, GraphBuilder builder) {
    const GraphStore g = builder(static_cast<int>(state.range(0)));
    auto ref = std::make_unique<reference::Circuits>();
    double calls = 0;
    for (auto _ : state) {
        ref->analyse(g);
        benchmark::DoNotOptimize(ref->Liste_Circuits.data());
        calls += static_cast<double>(ref->calls);
    }
    state.counters["Sortir_Chemin calls per second"] = benchmark::Counter(calls, benchmark::Counter::kIsRate);
    state.counters["lines"] = static_cast<double>(ref->Liste_Circuits.size());
}

#define CIRCUIT_FAMILY(name, builder_function, ...)                                                  \
    BENCHMARK_CAPTURE(circuits, name, builder_function)->Unit(benchmark::kMillisecond)->__VA_ARGS__; \
    BENCHMARK_CAPTURE(plain, name, builder_function)->Unit(benchmark::kMillisecond)->__VA_ARGS__

CIRCUIT_FAMILY(complete, complete_graph, Arg(99));
CIRCUIT_FAMILY(acyclic_plus_back_arc, acyclic_plus_back_arc, Arg(16)->Arg(20)->Arg(24));
CIRCUIT_FAMILY(ring_with_chords, ring, Arg(20)->Arg(24)->Arg(26));
CIRCUIT_FAMILY(random_density_0_3, random_graph_bench, DenseRange(17, 19));

GraphStore chain(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int v = 1; v < n; ++v) g.Mat_Adj[v][v + 1] = 1;
    return g;
}

GraphStore random_acyclic_bench(int n) {
    std::mt19937 rng(42);
    return testing::random_acyclic_graph(rng, n, 0.1);
}

void levels(benchmark::State& state, GraphBuilder builder) {
    const GraphStore g = builder(static_cast<int>(state.range(0)));
    LevelState st;
    for (auto _ : state) benchmark::DoNotOptimize(compute_levels(st, g));
    state.counters["levels"] = st.Dernier_Niveau + 1;
}

BENCHMARK_CAPTURE(levels, chain, chain)->Arg(99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(levels, random_acyclic, random_acyclic_bench)->Arg(99)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace graphe
