// The circuit analysis of graphs given as files, one line per file: the
// count of lines, the "+", the Sortir_Chemin calls and the CPU time.
//
// A file holds the vertex count N on its first line, then one arc "i j" a
// line. An argument "@family/n" stands for a benchmark family instead of a
// file ("@torus/60"). With --plain, the plain analysis runs too and the line
// says whether the two agree (it may take hours on a hard graph).

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "analysis/circuits.h"
#include "tests/support/circuit_families.h"
#include "tests/support/plain_circuits.h"

namespace {

using graphe::GraphStore;
using graphe::Int16;

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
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

bool read_file(const std::string& path, GraphStore& g) {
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

}  // namespace

int main(int argc, char** argv) {
    bool plain = false;
    int failures = 0;
    auto st = std::make_unique<graphe::CircuitState>();
    auto ref = std::make_unique<graphe::reference::Circuits>();
    std::printf("%-40s %4s %6s %4s %14s %10s\n", "graph", "n", "lines", "+", "calls", "cpu ms");
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--plain") {
            plain = true;
            continue;
        }
        GraphStore g;
        if (!(arg[0] == '@' ? read_family(arg, g) : read_file(arg, g))) {
            std::fprintf(stderr, "%s: not a graph (first line N <= 99, then \"i j\" a line)\n", arg.c_str());
            ++failures;
            continue;
        }
        graphe::CircuitOutcome out;
        const double start = cpu_seconds();
        graphe::find_circuits(*st->spare, g, out);
        const double seconds = cpu_seconds() - start;
        const std::uint64_t calls = out.calls;
        const graphe::CircuitsDisplay d = graphe::conclude_analysis(*st, g, std::move(out));
        std::printf("%-40s %4d %6d %4s %14llu %10.2f", arg.c_str(), g.Nb_Sommets, st->Nb_Circuits,
                    st->incomplete ? "+" : "", static_cast<unsigned long long>(calls), seconds * 1000);
        if (plain) {
            const double plain_start = cpu_seconds();
            ref->Deja_Analyse = false;
            ref->analyse(g);
            const bool same = ref->Liste_Circuits == st->Liste_Circuits && ref->incomplete == st->incomplete;
            std::printf("  plain %.2f ms, %llu calls, %s", (cpu_seconds() - plain_start) * 1000,
                        static_cast<unsigned long long>(ref->calls), same ? "same" : "DIFFERENT");
            failures += !same;
        }
        std::printf("  %s\n", d.Label33.c_str());
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
