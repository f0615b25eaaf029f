/*
 * Decides how a graph's vertices are arranged and computes the centres for columns and for the
 * circle. choose_layout takes Levels when the columns or the level table place every vertex
 * exactly once, Hierarchical when the ranked form stays small, and Circle otherwise. To measure
 * the ranked form, rank_request lists the arcs, arcs_without_circuits turns round those that close
 * a circuit, and rank_layout_size ranks what results. columns_of and level_columns index without
 * testing, so the matching check, level_table_fits or columns_fit, has to have accepted their data
 * first.
 */
#include "drawing/picture_parts.h"

#include "model/valeur_texte.h"

namespace graphe {
namespace picture_parts {

// Row L of Niveaux holds its count in cell 0 and its vertices from cell 1. The last level and each
// count are checked before they serve as indices; an empty level makes the whole table unfit.
bool level_table_fits(const GraphStore& g, const LevelState& levels) {
    const int n = vertex_count(g);
    if (n == 0 || !levels.arcs.matches(g) || levels.Dernier_Niveau < 0 || levels.Dernier_Niveau > kTableBound)
        return false;
    std::array<bool, kTableSize> placed{};
    int placed_count = 0;
    for (int L = 0; L <= levels.Dernier_Niveau; ++L) {
        const int count = levels.Niveaux[L][0];
        if (count < 1 || count > kTableBound) return false;
        for (int k = 1; k <= count; ++k) {
            const int v = levels.Niveaux[L][k];
            if (v < 1 || v > n || placed[v]) return false;
            placed[v] = true;
            ++placed_count;
        }
    }
    // No vertex was counted twice and none lay outside 1..n, so a count of n means that none is
    // missing.
    return placed_count == n;
}

// Loops are left out, since an arc cannot lead from a vertex's rank to a later one and end at the
// same vertex. The density test in choose_layout therefore does not count them either.
LayoutRequest rank_request(const GraphStore& g) {
    LayoutRequest request;
    const int n = vertex_count(g);
    request.vertex_count = n;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j && has_arc(g, i, j)) request.arcs.emplace_back(i, j);
    request.rank_gap = kColumnGap;
    request.vertex_gap = kRowGap;
    return request;
}

// Every vertex in exactly one column.
bool columns_fit(const GraphStore& g, const std::vector<std::vector<int>>& columns) {
    const int n = vertex_count(g);
    if (n == 0 || columns.empty()) return false;
    std::vector<bool> placed(n + 1, false);
    int placed_count = 0;
    for (const std::vector<int>& column : columns) {
        if (column.empty()) return false;
        for (int v : column) {
            if (v < 1 || v > n || placed[v]) return false;
            placed[v] = true;
            ++placed_count;
        }
    }
    return placed_count == n;
}

// A row that starts 3, 5, 2, 7 gives the column 5, 2, 7, whatever follows it.
std::vector<std::vector<int>> columns_of(const LevelState& levels) {
    std::vector<std::vector<int>> columns;
    for (int L = 0; L <= levels.Dernier_Niveau; ++L)
        columns.emplace_back(levels.Niveaux[L].begin() + 1, levels.Niveaux[L].begin() + 1 + levels.Niveaux[L][0]);
    return columns;
}

// One column per level, left to right; a level's vertices top to bottom in
// the level's order, each column centred on the same line.
std::vector<Point> level_columns(const GraphStore& g, const std::vector<std::vector<int>>& columns,
                                 std::vector<Caption>& titles) {
    std::vector<Point> centres(vertex_count(g));
    std::size_t tallest = 0;
    for (const std::vector<int>& column : columns) tallest = std::max(tallest, column.size());
    // Columns are centred on y = 0. If the tallest has 3 vertices, its first is at -72, and all
    // the titles go in one row above that, even over shorter columns.
    const double top = -(static_cast<double>(tallest) - 1) * kRowGap / 2;
    for (std::size_t L = 0; L < columns.size(); ++L) {
        const std::vector<int>& column = columns[L];
        const double x = static_cast<double>(L) * kColumnGap;
        for (std::size_t k = 0; k < column.size(); ++k)
            centres[column[k] - 1] = {
                x, (static_cast<double>(k) - (static_cast<double>(column.size()) - 1) / 2.0) * kRowGap};
        titles.push_back(
            {"Niveau " + integer_text(static_cast<long long>(L)), {x, top - kVertexRadius - kValueHeight}});
    }
    return centres;
}

// Vertex 1 at the top, then clockwise, neighbours a row gap apart.
std::vector<Point> circle(int n) {
    std::vector<Point> centres(n);
    // A single vertex stays at the origin: sin(pi) is nearly zero and would give an enormous
    // radius.
    if (n == 1) return centres;
    // Neighbours on a circle of radius r are 2 r sin(pi / n) apart, so a gap of 72 between 6
    // vertices needs 36 / 0.5 = 72. Where the minimum radius applies, they stand further apart
    // than the row gap.
    const double radius = std::max(3 * kVertexRadius, kRowGap / 2 / std::sin(std::numbers::pi / n));
    for (int v = 0; v < n; ++v) centres[v] = direction(-std::numbers::pi / 2 + 2 * std::numbers::pi * v / n) * radius;
    return centres;
}

}  // namespace picture_parts

using namespace picture_parts;

// An arc that leads back to a vertex still on the stack is turned round, which leaves no circuit:
// 1 to 2, 2 to 3 and 3 to 1 become (1, 2), (1, 3) and (2, 3). Loops and arcs with an end outside
// 1..n are dropped.
std::vector<std::pair<int, int>> arcs_without_circuits(const LayoutRequest& request) {
    const int n = request.vertex_count;
    std::vector<std::vector<int>> successors(std::max(n, 0) + 1);
    for (auto [from, to] : request.arcs)
        if (from >= 1 && from <= n && to >= 1 && to <= n && from != to) successors[from].push_back(to);
    // With sorted successors, which arcs are turned round does not depend on the order of
    // request.arcs.
    for (auto& s : successors) std::sort(s.begin(), s.end());
    enum class Mark { New, Open, Done };
    std::vector<Mark> mark(successors.size(), Mark::New);
    std::vector<std::pair<int, int>> arcs;
    // Depth first without recursion: (vertex, next successor to try).
    std::vector<std::pair<int, std::size_t>> stack;
    for (int root = 1; root <= n; ++root) {
        if (mark[root] != Mark::New) continue;
        mark[root] = Mark::Open;
        stack.emplace_back(root, 0);
        while (!stack.empty()) {
            // These refer into the stack, so next++ advances the stored entry. Growing or popping
            // the stack invalidates them: v must not be used after either.
            auto& [v, next] = stack.back();
            if (next == successors[v].size()) {
                mark[v] = Mark::Done;
                stack.pop_back();
                continue;
            }
            const int w = successors[v][next++];
            if (mark[w] == Mark::Open) {
                arcs.emplace_back(w, v);
                continue;
            }
            arcs.emplace_back(v, w);
            if (mark[w] == Mark::New) {
                mark[w] = Mark::Open;
                stack.emplace_back(w, 0);
            }
        }
    }
    // An arc turned round may equal one already there: 1 to 2 and 2 to 1 both end as (1, 2).
    // unique drops adjacent equals only, hence the sort.
    std::sort(arcs.begin(), arcs.end());
    arcs.erase(std::unique(arcs.begin(), arcs.end()), arcs.end());
    return arcs;
}

// The vertices, plus one place for each rank an arc passes over. With arcs 1 to 2, 2 to 3 and 1 to
// 3 the ranks are 0, 1 and 2; only the last arc skips a rank, so the size is 3 + 1 = 4.
long long rank_layout_size(const LayoutRequest& request) {
    const int n = std::max(request.vertex_count, 0);
    const std::vector<std::pair<int, int>> arcs = arcs_without_circuits(request);
    // Longest-path ranks, the vertices taken in an order of the arcs.
    std::vector<std::vector<int>> successors(n + 1);
    std::vector<int> unranked_predecessors(n + 1, 0);
    for (auto [from, to] : arcs) {
        successors[from].push_back(to);
        ++unranked_predecessors[to];
    }
    std::vector<int> rank(n + 1, 0);
    std::vector<int> ready;
    for (int v = 1; v <= n; ++v)
        if (unranked_predecessors[v] == 0) ready.push_back(v);
    // ready grows while it is walked, hence the index. A vertex enters only once its last
    // predecessor is taken, so its rank is final by then.
    for (std::size_t k = 0; k < ready.size(); ++k)
        for (int w : successors[ready[k]]) {
            rank[w] = std::max(rank[w], rank[ready[k]] + 1);
            if (--unranked_predecessors[w] == 0) ready.push_back(w);
        }
    long long size = n;
    for (auto [from, to] : arcs) size += rank[to] - rank[from] - 1;
    return size;
}

LayoutKind choose_layout(const GraphStore& g, const LevelState& levels, const std::vector<std::vector<int>>& columns) {
    if (vertex_count(g) == 0) return LayoutKind::Circle;
    if (columns_fit(g, columns) || level_table_fits(g, levels)) return LayoutKind::Levels;
    const LayoutRequest request = rank_request(g);
    // This needs only the arc count, so it comes before the ranking, which has to walk the whole
    // graph.
    if (request.vertex_count >= 4 && static_cast<int>(request.arcs.size()) > kDenseArcsPerVertex * request.vertex_count)
        return LayoutKind::Circle;
    if (rank_layout_size(request) > kRankLayoutBound) return LayoutKind::Circle;
    return LayoutKind::Hierarchical;
}

}  // namespace graphe
