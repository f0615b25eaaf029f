// The picture of the graph: the layout and highlighting of the core
// ("picture/..."), then that and a first paint with QPainter onto a QImage of
// 1000 x 800 pixels ("paint/..."), then the drawing window itself opened at
// that size and painted once on the offscreen platform ("window/..."), as a
// user's Ctrl+D costs. "open/..." and "redraw/..." time, in the C and the
// French numeric locale, the window opened and painted, then an answer
// shown and hidden again on it as the mouse over a circuit row does: every
// open is to stay under 200 ms, every redraw under 16 ms. "dot_alone/..."
// times Graphviz alone on random graphs around the density where the core
// stops asking it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "analysis/levels.h"
#include "drawing/graph_picture.h"
#include "drawing/graphviz_layout.h"
#include "drawing/picture_painter.h"
#include "tests/support/graph_builders.h"
#include "windows/picture_window.h"

namespace graphe {
namespace {

GraphvizLayout& dot() {
    static GraphvizLayout layout;
    return layout;
}

// The typical run, with values and its circuit shown.
GraphStore typical_run() {
    GraphStore g = testing::graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    g.Mat_Val[1][2] = 3;
    g.Mat_Val[3][4] = 2;
    return g;
}

GraphStore random_30(double density) {
    std::mt19937 rng(30);
    return testing::random_graph(rng, 30, density);
}

GraphStore complete_99() {
    GraphStore g;
    g.Nb_Sommets = 99;
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1;
    return g;
}

struct Case {
    GraphStore g;
    LevelState levels;
    ShownResults shown;
};

Case make_case(int which) {
    Case c;
    switch (which) {
        case 0:  // the typical run before the levels: Graphviz
            c.g = typical_run();
            c.shown.circuit = "1--->2--->3--->1";
            break;
        case 1:  // the typical run by levels
            c.g = typical_run();
            compute_levels(c.levels, c.g);
            c.shown.circuit = "1--->2--->3--->1";
            break;
        case 2:  // 30 vertices, about 90 arcs: Graphviz
            c.g = random_30(0.1);
            break;
        case 3:  // 30 vertices, about 230 arcs: Graphviz near the dense threshold
            c.g = random_30(0.25);
            break;
        case 4:  // 30 vertices by levels
            c.g = random_30(0.1);
            compute_levels(c.levels, c.g);
            break;
        case 5:  // the complete digraph on 99 vertices: the circle
            c.g = complete_99();
            break;
        case 6:  // the same by levels: one column of 99
            c.g = complete_99();
            compute_levels(c.levels, c.g);
            break;
    }
    return c;
}

// 1 -> 2 -> ... -> 99 and 152 arcs forward over 20 to 98 vertices: dot's
// slowest kind of graph under the dense threshold, every long arc a chain of
// virtual vertices through the ranks it crosses.
GraphStore chain_with_long_arcs() {
    GraphStore g = testing::chain(99);
    std::mt19937 rng(99);
    int added = 0;
    while (added < 152) {
        const int from = 1 + static_cast<int>(rng() % 79);
        const int to = from + 20 + static_cast<int>(rng() % 79);
        if (to > 99 || g.Mat_Adj[from][to] == 1) continue;
        g.Mat_Adj[from][to] = 1;
        ++added;
    }
    return g;
}

// The complete digraph entered in the matrix, which gives every arc the value 1.
GraphStore complete_99_valued() {
    GraphStore g = complete_99();
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j)
            if (i != j) g.Mat_Val[i][j] = 1;
    return g;
}

// A graph and the answer that the mouse over a row shows on it.
struct Scene {
    const char* name;
    GraphStore g;
    ShownResults shown;
};

Scene scene(int which) {
    Scene s;
    switch (which) {
        case 0:
            s.name = "typical run";
            s.g = typical_run();
            s.shown.circuit = "1--->2--->3--->1";
            break;
        case 1:
            s.name = "chain 99 + 152 long arcs";
            s.g = chain_with_long_arcs();
            s.shown.paths[0] = "1  ---> 2  ---> 3 ";
            break;
        default:
            s.name = "complete 99";
            s.g = complete_99_valued();
            s.shown.circuit = "1--->2--->3--->1";
            break;
    }
    return s;
}

// The numbers of the C library read and written as in France for the
// benchmark's length, when asked.
class NumericLocale {
public:
    explicit NumericLocale(bool french) {
        if (french && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) std::abort();
    }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    static const char* name(bool french) { return french ? "fr_FR" : "C"; }
};

// Shown, exposed and painted once on the offscreen platform.
void show_painted(PictureWindow& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) std::abort();
    w.repaint();
}

// Ctrl+D: the window made, given the graph, shown and painted.
void open(benchmark::State& state) {
    const Scene s = scene(static_cast<int>(state.range(0)));
    const bool french = state.range(1) == 1;
    const NumericLocale locale(french);
    state.SetLabel(std::string(s.name) + ", " + NumericLocale::name(french));
    const LevelState no_levels;
    for (auto _ : state) {
        PictureWindow w(&dot());
        w.draw(s.g, no_levels, {});
        w.resize(1000, 800);
        show_painted(w);
    }
}
BENCHMARK(open)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// The mouse onto a row, then off it: each iteration one redraw, the answer
// shown and hidden in turn.
void redraw(benchmark::State& state) {
    const Scene s = scene(static_cast<int>(state.range(0)));
    const bool french = state.range(1) == 1;
    const NumericLocale locale(french);
    state.SetLabel(std::string(s.name) + ", " + NumericLocale::name(french));
    const LevelState no_levels;
    PictureWindow w(&dot());
    w.draw(s.g, no_levels, {});
    w.resize(1000, 800);
    show_painted(w);
    bool shown = false;
    for (auto _ : state) {
        shown = !shown;
        w.draw(s.g, no_levels, shown ? s.shown : ShownResults{});
        w.repaint();
    }
}
BENCHMARK(redraw)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// The first answer shown on a window just opened: its legend line makes room
// for itself, so that the graph's own parts are painted again at the new
// scale when the graph fills the window's height.
void first_answer(benchmark::State& state) {
    const Scene s = scene(static_cast<int>(state.range(0)));
    const bool french = state.range(1) == 1;
    const NumericLocale locale(french);
    state.SetLabel(std::string(s.name) + ", " + NumericLocale::name(french));
    const LevelState no_levels;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<PictureWindow>(&dot());
        w->draw(s.g, no_levels, {});
        w->resize(1000, 800);
        show_painted(*w);
        state.ResumeTiming();
        w->draw(s.g, no_levels, s.shown);
        w->repaint();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(first_answer)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

const char* const kCaseNames[] = {"typical run",          "typical run by levels", "random 30 (0.1)",
                                  "random 30 (0.25)",     "random 30 by levels",   "complete 99",
                                  "complete 99 by levels"};

void picture(benchmark::State& state) {
    const Case c = make_case(static_cast<int>(state.range(0)));
    state.SetLabel(kCaseNames[state.range(0)]);
    std::size_t strokes = 0;
    for (auto _ : state) {
        const GraphPicture p = draw_graph(c.g, c.levels, c.shown, &dot());
        strokes = p.arcs.size();
        benchmark::DoNotOptimize(p);
    }
    state.counters["strokes"] = static_cast<double>(strokes);
}
BENCHMARK(picture)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void paint(benchmark::State& state) {
    const Case c = make_case(static_cast<int>(state.range(0)));
    state.SetLabel(kCaseNames[state.range(0)]);
    for (auto _ : state) {
        const GraphPicture p = draw_graph(c.g, c.levels, c.shown, &dot());
        QImage image(QSize(1000, 800), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        paint_picture(painter, p, image.size());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(paint)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void window(benchmark::State& state) {
    const Case c = make_case(static_cast<int>(state.range(0)));
    state.SetLabel(kCaseNames[state.range(0)]);
    for (auto _ : state) {
        PictureWindow w(&dot());
        w.draw(c.g, c.levels, c.shown);
        w.resize(1000, 800);
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(window)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// Graphviz alone, n vertices and about `arcs` arcs drawn at random.
void dot_alone(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double density = static_cast<double>(state.range(1)) / (n * (n - 1.0));
    std::mt19937 rng(static_cast<unsigned>(n * 1000 + state.range(1)));
    const GraphStore g = testing::random_graph(rng, n, density, false);
    LayoutRequest r;
    r.vertex_count = n;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (g.Mat_Adj[i][j] == 1) r.arcs.emplace_back(i, j);
    r.rank_gap = 120;
    r.vertex_gap = 72;
    for (auto _ : state) benchmark::DoNotOptimize(dot().place(r));
    state.counters["arcs"] = static_cast<double>(r.arcs.size());
    state.counters["rank_size"] = static_cast<double>(rank_layout_size(r));
}
BENCHMARK(dot_alone)->ArgsProduct({{30, 60, 99}, {100, 150, 200, 250, 300, 400}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace graphe

int main(int argc, char** argv) {
    // Fonts and windows need an application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
