// Opening and saving the largest graph the store holds: the complete graph on
// 99 vertices, every arc valued, in both formats, through the file on disk.
//   build-bench/file_bench

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "files/graph_file.h"

namespace {

graphe::GraphDocument complete_99() {
    graphe::GraphStore g;
    g.Nb_Sommets = 99;
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j) {
            g.Mat_Adj[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1;
            g.Mat_Val[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                static_cast<graphe::Int16>(i * 331 - j * 97);
        }
    return graphe::document_of(g);
}

const char* file_name(bool graphml) { return graphml ? "complete.graphml" : "complete.gv"; }

void save(benchmark::State& state) {
    const bool graphml = state.range(0) != 0;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(file_name(graphml));
    graphe::GraphStore g;
    graphe::put_in_store(complete_99(), g);
    for (auto _ : state) {
        // What Ctrl+S does: the store as a document, written through QSaveFile.
        const QString problem = graphe::save_graph_file(path, graphe::document_of(g));
        if (!problem.isEmpty()) state.SkipWithError("not saved");
    }
    state.SetLabel(graphml ? "GraphML" : "DOT");
}

void open(benchmark::State& state) {
    const bool graphml = state.range(0) != 0;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(file_name(graphml));
    graphe::save_graph_file(path, complete_99());
    graphe::GraphStore g;
    for (auto _ : state) {
        const graphe::FileResult r = graphe::open_graph_file(path);
        if (!r.document)
            state.SkipWithError("not opened");
        else
            graphe::put_in_store(*r.document, g);
    }
    state.SetLabel(graphml ? "GraphML" : "DOT");
}

}  // namespace

BENCHMARK(save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(open)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
