// The program's own reading and writing of graph files, for the differential
// check against networkx and Graphviz (differential_check.py):
//   graph_file_tool write SEED MAX FILE   a random valued graph of at most MAX
//                                         vertices saved to FILE
//   graph_file_tool read FILE         the graph FILE gives
// Both print the graph as "N count" then one "from to value" line an arc,
// or the refusal on stderr with exit code 1.

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "files/graph_file.h"

namespace {

void print(const graphe::GraphDocument& d) {
    std::printf("N %d\n", d.count);
    for (const graphe::DocumentArc& a : d.arcs) std::printf("%d %d %d\n", a.from, a.to, a.value);
}

graphe::GraphDocument random_document(unsigned seed, int max_count) {
    std::mt19937 rng(seed);
    graphe::GraphDocument d;
    d.count = std::uniform_int_distribution(1, max_count)(rng);
    const double density = std::uniform_real_distribution(0.0, 0.5)(rng);
    for (int i = 1; i <= d.count; ++i)
        for (int j = 1; j <= d.count; ++j)
            if (std::bernoulli_distribution(density)(rng))
                d.arcs.push_back({i, j, static_cast<graphe::Int16>(std::uniform_int_distribution(-32768, 32767)(rng))});
    return d;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args[1] == "write") {
        const graphe::GraphDocument d = random_document(args[2].toUInt(), std::clamp(args[3].toInt(), 1, 99));
        const QString problem = graphe::save_graph_file(args[4], d);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
            return 1;
        }
        print(d);
        return 0;
    }
    if (args.size() == 3 && args[1] == "read") {
        const graphe::FileResult r = graphe::open_graph_file(args[2]);
        if (!r.document) {
            std::fprintf(stderr, "%s\n", r.problem.c_str());
            return 1;
        }
        print(*r.document);
        return 0;
    }
    std::fprintf(stderr, "usage: graph_file_tool write SEED MAX FILE | read FILE\n");
    return 2;
}
