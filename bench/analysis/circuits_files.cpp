// The circuit analysis of graphs given as files, one line per file: the
// count of lines, the "+", the Sortir_Chemin calls, the search's steps and
// the CPU time.
//
// A file is DOT (.dot, .gv) or GraphML (.graphml), read as the program
// opens them, or else the vertex count N on its first line, then one arc
// "i j" a line. An argument "@family/n" stands for a benchmark family
// instead of a file ("@torus/60"). With --plain, the plain analysis runs
// too and the line says whether the two agree (it may take hours on a hard
// graph). With --limit S, a search still running after S seconds is
// cancelled and its line says so, with the calls made until then.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <QString>

#include "analysis/circuits.h"
#include "files/graph_file.h"
#include "tests/support/circuit_families.h"
#include "tests/support/plain_circuits.h"

namespace {

using graphe::GraphStore;
using graphe::Int16;

// How often a limited search is looked at.
constexpr int kPollMs = 5;

double cpu_seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool read_family(const std::string& name, GraphStore& g) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return false;
    const std::string family = name.substr(1, slash - 1);
    const int n = std::atoi(name.c_str() + slash + 1);
    if (n < 1 || n > 99) return false;
    for (const graphe::testing::Family& f : graphe::testing::circuit_families())
        if (family == f.name) {
            g = f.build(n);
            return true;
        }
    return false;
}

bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool read_arc_list(const std::string& path, GraphStore& g) {
    std::ifstream in(path);
    int n = 0;
    if (!(in >> n) || n < 1 || n > 99) return false;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 0, j = 0; in >> i >> j;) {
        if (i < 1 || i > n || j < 1 || j > n) return false;
        g.Mat_Adj[i][j] = 1;
    }
    return in.eof();
}

// A DOT or GraphML file as the program opens it; an arc list otherwise.
bool read_file(const std::string& path, GraphStore& g) {
    if (!ends_with(path, ".dot") && !ends_with(path, ".gv") && !ends_with(path, ".graphml"))
        return read_arc_list(path, g);
    const graphe::FileResult r = graphe::open_graph_file(QString::fromStdString(path));
    if (!r.document) {
        std::fprintf(stderr, "%s\n", r.problem.c_str());
        return false;
    }
    graphe::put_in_store(*r.document, g);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool plain = false;
    double limit = 0;
    int failures = 0;
    auto st = std::make_unique<graphe::CircuitState>();
    auto ref = std::make_unique<graphe::reference::Circuits>();
    std::printf("%-40s %4s %6s %4s %12s %12s %10s\n", "graph", "n", "lines", "+", "calls", "steps", "cpu ms");
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--plain") {
            plain = true;
            continue;
        }
        if (arg == "--limit" && a + 1 < argc) {
            limit = std::atof(argv[++a]);
            continue;
        }
        GraphStore g;
        if (!(arg[0] == '@' ? read_family(arg, g) : read_file(arg, g))) {
            std::fprintf(stderr, "%s: not a graph (DOT, GraphML, or N <= 99 then \"i j\" a line)\n", arg.c_str());
            ++failures;
            continue;
        }
        graphe::CircuitOutcome out;
        graphe::SearchControl control;
        std::atomic<bool> ended{false};
        bool completed = true;
        double seconds = 0;
        // On a thread of its own, so that its CPU time is its own and a
        // limit can cancel it.
        std::thread worker([&] {
            const double begin = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
            completed = graphe::find_circuits(*st->spare, g, out, &control);
            seconds = cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - begin;
            ended = true;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (limit > 0 && !ended) {
            if (std::chrono::steady_clock::now() > until) control.cancel = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        worker.join();
        const std::uint64_t calls = completed ? out.calls : control.calls.load();
        const std::uint64_t steps = out.steps;
        if (!completed) {
            std::printf("%-40s %4d cancelled after %.1f s, %llu calls\n", arg.c_str(), g.Nb_Sommets, seconds,
                        static_cast<unsigned long long>(calls));
            continue;
        }
        const graphe::CircuitsDisplay d = graphe::conclude_analysis(*st, g, std::move(out));
        std::printf("%-40s %4d %6d %4s %12llu %12llu %10.2f", arg.c_str(), g.Nb_Sommets, st->Nb_Circuits,
                    st->incomplete ? "+" : "-", static_cast<unsigned long long>(calls),
                    static_cast<unsigned long long>(steps), seconds * 1000);
        if (plain) {
            const double plain_start = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
            ref->Deja_Analyse = false;
            ref->analyse(g);
            const bool same = ref->Liste_Circuits == st->Liste_Circuits && ref->incomplete == st->incomplete;
            std::printf("  plain %.2f ms, %llu calls, %s", (cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - plain_start) * 1000,
                        static_cast<unsigned long long>(ref->calls), same ? "same" : "DIFFERENT");
            failures += !same;
        }
        std::printf("  %s\n", d.Label33.c_str());
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
