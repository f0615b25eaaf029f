/*
 * Splits a graph's vertices into levels and pages through them. compute_levels fills the
 * LevelState with the vertex table, one text line per level, the last level's index and a snapshot
 * of the arcs. Both page builders read those stored lines, and Debut_Page_Niveaux carries the
 * position from one page to the next.
 */
#include "analysis/levels.h"

#include <algorithm>
#include <span>

namespace graphe {

namespace {

// The lines of the levels computed last; older lines past them are never shown.
std::span<const std::string> level_lines(const LevelState& st) {
    // Dernier_Niveau is an index, so 3 means four lines, 0 to 3.
    return std::span(st.Lignes_Niveaux).first(st.Dernier_Niveau + 1);
}

}  // namespace

const LevelTitles& design_level_titles() {
    static const LevelTitles titles = {
        "Niveau 0 ............................", "Niveau 1 ............................",
        "Niveau 2 ............................", "Niveau 3............................",
        "Niveau 4 ............................", "Niveau 5 ............................"};
    return titles;
}

bool circuits_need_counting(const CircuitState& circuits, const GraphStore& g) {
    return circuits.Nb_Circuits == 0 || !circuits.arcs.matches(g);
}

MaybeMessage circuits_question(const CircuitState& circuits) {
    if (circuits.Nb_Circuits == 0) return std::nullopt;
    return Message{"Le graph a un ou plusieurs circuits !!!, voulez vous afficher les niveaux quand même ?",
                   "Circuit détécté...", Icon::None, Buttons::YesNo};
}

// Each pass takes the unplaced vertices with the fewest arcs from unplaced ones. That minimum need
// not be 0, which is how circuits get placed: with only the arcs 1 to 2 and 2 to 1, both counts
// are 1 and both vertices go into level 0.
LevelsDisplay compute_levels(LevelState& st, const GraphStore& g) {
    const int n = g.Nb_Sommets;
    // Mat_Reste(0, v): the arcs into v from vertices not yet placed, -1 once
    // v is placed. Kept up to date as vertices are placed rather than summed
    // again on every pass; the counts are the same.
    std::array<int, kTableSize> predecessors{};
    for (int u = 1; u <= n; ++u)
        for (int v = 1; v <= n; ++v) predecessors[v] += g.Mat_Adj[u][v];

    int last = 0;
    int placed = 0;
    std::array<Int16, kTableSize> current_level{};
    for (;;) {
        int count = 0;
        int min_pred = 100;
        for (int v = 1; v <= n; ++v) {
            if (predecessors[v] == min_pred) {
                current_level[count++] = static_cast<Int16>(v);
            } else if (predecessors[v] >= 0 && predecessors[v] < min_pred) {
                // A smaller count discards what was gathered: counts 2, 1, 1 for vertices 1 to 3
                // leave 2 and 3.
                count = 0;
                current_level[count++] = static_cast<Int16>(v);
                min_pred = predecessors[v];
            }
        }
        std::string line(1, '{');
        st.Niveaux[last][0] = static_cast<Int16>(count);
        for (int k = 0; k < count; ++k) predecessors[current_level[k]] = -1;
        for (int k = 0; k < count; ++k) {
            const int w = current_level[k];
            for (int u = 1; u <= n; ++u)
                if (predecessors[u] >= 0) predecessors[u] -= g.Mat_Adj[w][u];
            st.Niveaux[last][k + 1] = static_cast<Int16>(w);
            ++placed;
            line += ' ';
            line += std::to_string(w);
            line += " -";
        }
        // The last dash becomes the closing brace: "{ 2 - 3 -" ends as "{ 2 - 3 }".
        line.back() = '}';
        st.Lignes_Niveaux[last] = std::move(line);
        if (placed >= n) break;
        ++last;
    }
    st.Dernier_Niveau = static_cast<Int16>(last);
    st.arcs.take(g);

    return {design_level_titles(), first_page(level_lines(st), st.Debut_Page_Niveaux)};
}

LevelsDisplay next_level_page(LevelState& st) {
    // Copied before next_page can move the start: from 6, the titles run from 6 to 11.
    const int p = st.Debut_Page_Niveaux;
    LevelsDisplay d;
    for (int r = 0; r < kPageRows; ++r)
        d.titles[r] = "Niveau " + std::to_string(p + r) + "............................";
    d.page = next_page(level_lines(st), st.Debut_Page_Niveaux);
    return d;
}

}  // namespace graphe
