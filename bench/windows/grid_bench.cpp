// Opening the two matrix windows: building the grid from the store, showing
// the window and painting the cells in view, for 10, 27 and 99 vertices.
#include <QApplication>
#include <QEvent>
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "tests/support/window_test_support.h"
#include "windows/Form4.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/look.h"
#include "windows/toolkit/matrix_grid.h"

namespace graphe {
namespace {

// Counts the grid's paints, to make sure an opening is measured with its
// first paint and not only its construction.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// About one pair in three an arc with a value, so both colours are drawn.
void fill(GraphStore& g, int n) {
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if ((i * 7 + j * 3) % 3 == 0) {
                g.Mat_Adj[i][j] = 1;
                g.Mat_Val[i][j] = static_cast<Int16>(1 + (i + j) % 50);
            }
}

template <class Open>
void measure_opening(benchmark::State& state, Open open) {
    testing::ScriptedBoxes boxes;
    testing::ScriptedProgress progress;
    Navigator app(boxes, progress);
    fill(app.store(), static_cast<int>(state.range(0)));
    PaintCounter counter;
    for (auto _ : state) {
        QWidget* w = open(app);
        w->findChild<MatrixGrid*>()->viewport()->installEventFilter(&counter);
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    state.counters["openings/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["paints"] = static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
    if (counter.paints == 0) state.SkipWithError("the grid was never painted");
}

void BM_OpenForm4(benchmark::State& state) {
    measure_opening(state, [](Navigator& app) -> QWidget* { return new Form4(app.store()); });
}

void BM_OpenValueEditor(benchmark::State& state) {
    measure_opening(state, [](Navigator& app) -> QWidget* { return app.show_value_editor(); });
}

BENCHMARK(BM_OpenForm4)->Arg(10)->Arg(27)->Arg(99)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenValueEditor)->Arg(10)->Arg(27)->Arg(99)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace graphe

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform says at every opening of the editor that it
    // cannot raise a window; that line would bury the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains("does not support raise()")) qt_message_output(type, context, text);
    });
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    graphe::setup_look(qt);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
