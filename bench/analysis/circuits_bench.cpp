// Circuit analysis and levels. Each circuit family is timed as the program
// analyses it ("circuits/<family>/<n>": search, reduction and lines) and, at
// the sizes it finishes, as the plain transliteration the tests check it
// against ("plain/<family>/<n>", the speed before). Counters, per analysis:
// "calls" the Sortir_Chemin calls made, "ns_per_call" the time of the search
// (of the whole analysis for the plain one) over them, "steps" the search's
// steps (calls, successors tried and the pruning's own work) and
// "ns_per_step" its time over them, "lines" the lines listed, "plus" 1 when
// the count shows "+".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "analysis/circuits.h"
#include "analysis/levels.h"
#include "tests/support/circuit_families.h"
#include "tests/support/plain_circuits.h"

namespace graphe {
namespace {

using GraphBuilder = GraphStore (*)(int);

void circuits(benchmark::State& state, GraphBuilder builder) {
    const GraphStore g = builder(static_cast<int>(state.range(0)));
    auto st = std::make_unique<CircuitState>();
    std::uint64_t calls = 0;
    std::uint64_t steps = 0;
    double nanoseconds = 0;
    for (auto _ : state) {
        CircuitOutcome out;
        const auto start = std::chrono::steady_clock::now();
        find_circuits(*st->spare, g, out);
        nanoseconds += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        calls = out.calls;
        steps = out.steps;
        const CircuitsDisplay d = conclude_analysis(*st, g, std::move(out));
        benchmark::DoNotOptimize(d);
    }
    state.counters["calls"] = static_cast<double>(calls);
    const double per_analysis = nanoseconds / static_cast<double>(state.iterations());
    state.counters["ns_per_call"] = per_analysis / static_cast<double>(std::max<std::uint64_t>(calls, 1));
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["ns_per_step"] = per_analysis / static_cast<double>(std::max<std::uint64_t>(steps, 1));
    state.counters["lines"] = st->Nb_Circuits;
    state.counters["plus"] = st->incomplete;
}

void plain(benchmark::State& state, GraphBuilder builder) {
    const GraphStore g = builder(static_cast<int>(state.range(0)));
    auto ref = std::make_unique<reference::Circuits>();
    double nanoseconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ref->analyse(g);
        nanoseconds += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(ref->Liste_Circuits.data());
    }
    state.counters["calls"] = static_cast<double>(ref->calls);
    state.counters["ns_per_call"] = nanoseconds / static_cast<double>(std::max<std::uint64_t>(ref->calls, 1)) /
                                    static_cast<double>(state.iterations());
    state.counters["lines"] = static_cast<double>(ref->Liste_Circuits.size());
    state.counters["plus"] = ref->incomplete;
}

// How soon a cancel takes effect: the time from the cancel being asked to
// the worker's end (the tab's progress window promises a tenth of a
// second), in a search that lasts: unpruned, it walks every path. Each
// iteration first lets the search run a million calls, so the count of
// iterations is fixed.
void cancel(benchmark::State& state, GraphBuilder builder) {
    const GraphStore g = builder(static_cast<int>(state.range(0)));
    const UnprunedCircuitSearch unpruned;
    auto st = std::make_unique<CircuitState>();
    for (auto _ : state) {
        SearchControl control;
        CircuitOutcome out;
        std::thread worker([&] { find_circuits(*st->spare, g, out, &control); });
        while (control.calls.load() < 1000000) std::this_thread::yield();
        const auto asked = std::chrono::steady_clock::now();
        control.cancel = true;
        worker.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    }
}

using namespace testing;

#define FAMILY(function, name, ...) BENCHMARK_CAPTURE(function, name, name)->Unit(benchmark::kMillisecond)->__VA_ARGS__

FAMILY(circuits, complete_acyclic, Name("circuits/acyclic")->Arg(30)->Arg(60)->Arg(99));
FAMILY(circuits, acyclic_plus_back_arc, Name("circuits/acyclic_back")->Arg(24)->Arg(40)->Arg(99));
FAMILY(circuits, ring2, Name("circuits/ring2")->Arg(26)->Arg(36)->Arg(99));
FAMILY(circuits, random10, Name("circuits/random10")->Arg(20)->Arg(40)->Arg(99));
FAMILY(circuits, random30, Name("circuits/random30")->Arg(20)->Arg(40)->Arg(99));
FAMILY(circuits, random50, Name("circuits/random50")->Arg(20)->Arg(40)->Arg(99));
FAMILY(circuits, complete_digraph, Name("circuits/complete")->Arg(99));
FAMILY(circuits, ring_into_clique, Name("circuits/ring_into_clique")->Arg(20)->Arg(40)->Arg(99));
FAMILY(circuits, ring_through_clique, Name("circuits/ring_through_clique")->Arg(20)->Arg(24)->Arg(99));
FAMILY(circuits, ring_through_clique_twice, Name("circuits/ring_through_clique_twice")->Arg(20)->Arg(24)->Arg(99));
FAMILY(circuits, ring_through_clique_midway,
       Name("circuits/ring_through_clique_midway")->Arg(20)->Arg(30)->Arg(40)->Arg(60)->Arg(99));

// The shapes that were slow, each also renumbered by a fixed permutation
// ("_shuffled"), at 40, 60 and 99 vertices.
void shapes() {
    for (const testing::Family& f : testing::circuit_families()) {
        const std::string name = f.name;
        const bool shape = name.find("shuffled") != std::string::npos || name.rfind("midway_", 0) == 0 ||
                           name == "joined_rings" || name == "ring_chain" || name == "flower" || name == "torus" ||
                           name == "random2" || name == "random3" || name == "random5";
        if (!shape) continue;
        benchmark::RegisterBenchmark(("circuits/" + name).c_str(), circuits, f.build)
            ->Arg(40)
            ->Arg(60)
            ->Arg(99)
            ->Unit(benchmark::kMillisecond);
    }
}
const int registered = (shapes(), 0);

FAMILY(plain, complete_acyclic, Name("plain/acyclic")->Arg(16)->Arg(20));
FAMILY(plain, acyclic_plus_back_arc, Name("plain/acyclic_back")->Arg(16)->Arg(20)->Arg(24));
FAMILY(plain, ring2, Name("plain/ring2")->Arg(20)->Arg(24)->Arg(26));
FAMILY(plain, random10, Name("plain/random10")->Arg(20));
FAMILY(plain, random30, Name("plain/random30")->Arg(14)->Arg(17));
FAMILY(plain, random50, Name("plain/random50")->Arg(12)->Arg(14));
FAMILY(plain, complete_digraph, Name("plain/complete")->Arg(99));
FAMILY(plain, ring_into_clique, Name("plain/ring_into_clique")->Arg(20));
FAMILY(plain, ring_through_clique, Name("plain/ring_through_clique")->Arg(20)->Arg(24));
FAMILY(plain, ring_through_clique_twice, Name("plain/ring_through_clique_twice")->Arg(20)->Arg(24));
FAMILY(plain, ring_through_clique_midway, Name("plain/ring_through_clique_midway")->Arg(20)->Arg(24));
FAMILY(plain, joined_rings, Name("plain/joined_rings")->Arg(24));
FAMILY(plain, torus, Name("plain/torus")->Arg(30));
FAMILY(plain, ring_chain, Name("plain/ring_chain")->Arg(30));
FAMILY(plain, midway_clique3, Name("plain/midway_clique3")->Arg(20));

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

BENCHMARK_CAPTURE(cancel, ring_through_clique_midway, ring_through_clique_midway)
    ->Name("cancel/ring_through_clique_midway")
    ->Arg(60)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace graphe
