// Circuit analysis and levels. Each circuit family runs twice: the program's
// analysis ("Circuits/...") and the plain transliteration the tests check it
// against ("Plain/...", the speed before). Both report the Sortir_Chemin
// calls per second; a whole analysis is timed (search, reduction, lines).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "analysis/circuits.h"
#include "analysis/levels.h"
#include "tests/core/circuits_reference.h"
#include "tests/core/graph_fixtures.h"

namespace graphe {
namespace {

GraphStore complet(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Entier>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1;
    return g;
}

using testing::acyclique_plus_retour;

// The ring i -> i+1 with the chords i -> i+2, around.
GraphStore anneau(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Entier>(n);
    for (int i = 1; i <= n; ++i) {
        g.Mat_Adj[i][i % n + 1] = 1;
        g.Mat_Adj[i][(i + 1) % n + 1] = 1;
    }
    return g;
}

GraphStore aleatoire(int n) {
    std::mt19937 rng(static_cast<unsigned>(1000 + n));
    return testing::graphe_aleatoire(rng, n, 0.3, false);
}

using Graphe = GraphStore (*)(int);

void circuits(benchmark::State& state, Graphe graphe) {
    const GraphStore g = graphe(static_cast<int>(state.range(0)));
    auto st = std::make_unique<CircuitState>();
    double appels = 0;
    for (auto _ : state) {
        CircuitOutcome out;
        chercher_circuits(*st->reserve, g, out);
        appels += static_cast<double>(out.appels);
        const CircuitsDisplay d = conclure_analyse(*st, g, std::move(out));
        benchmark::DoNotOptimize(d);
    }
    state.counters["Sortir_Chemin calls per second"] = benchmark::Counter(appels, benchmark::Counter::kIsRate);
    state.counters["lines"] = st->Nb_Circuits;
}

void plain(benchmark::State& state, Graphe graphe) {
    const GraphStore g = graphe(static_cast<int>(state.range(0)));
    auto ref = std::make_unique<reference::Circuits>();
    double appels = 0;
    for (auto _ : state) {
        ref->analyser(g);
        benchmark::DoNotOptimize(ref->Liste_Circuits.data());
        appels += static_cast<double>(ref->appels);
    }
    state.counters["Sortir_Chemin calls per second"] = benchmark::Counter(appels, benchmark::Counter::kIsRate);
    state.counters["lines"] = static_cast<double>(ref->Liste_Circuits.size());
}

#define CIRCUIT_FAMILY(name, graphe, ...)                                                  \
    BENCHMARK_CAPTURE(circuits, name, graphe)->Unit(benchmark::kMillisecond)->__VA_ARGS__; \
    BENCHMARK_CAPTURE(plain, name, graphe)->Unit(benchmark::kMillisecond)->__VA_ARGS__

CIRCUIT_FAMILY(complete, complet, Arg(99));
CIRCUIT_FAMILY(acyclic_plus_back_arc, acyclique_plus_retour, Arg(16)->Arg(20)->Arg(24));
CIRCUIT_FAMILY(ring_with_chords, anneau, Arg(20)->Arg(24)->Arg(26));
CIRCUIT_FAMILY(random_density_0_3, aleatoire, DenseRange(17, 19));

GraphStore chaine(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Entier>(n);
    for (int v = 1; v < n; ++v) g.Mat_Adj[v][v + 1] = 1;
    return g;
}

GraphStore sans_circuit(int n) {
    std::mt19937 rng(42);
    return testing::graphe_sans_circuit(rng, n, 0.1);
}

void niveaux(benchmark::State& state, Graphe graphe) {
    const GraphStore g = graphe(static_cast<int>(state.range(0)));
    LevelState st;
    for (auto _ : state) benchmark::DoNotOptimize(calculer_niveaux(st, g));
    state.counters["levels"] = st.Dernier_Niveau + 1;
}

BENCHMARK_CAPTURE(niveaux, chain, chaine)->Arg(99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(niveaux, random_acyclic, sans_circuit)->Arg(99)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace graphe
