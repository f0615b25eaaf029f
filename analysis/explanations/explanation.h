#pragma once

#include <string>
#include <vector>

namespace graphe {

// An arc i -> j of the graph, or a pair of vertices (i, j) in scan order.
struct Arc {
    int from = 0;
    int to = 0;

    bool operator==(const Arc&) const = default;
};

// What an explanation says, paragraph by paragraph; a heading is a paragraph
// of its own, so that a reader (or a screen reader) meets it alone.
struct ExplanationText {
    std::vector<std::string> paragraphs;

    void add(std::string paragraph) { paragraphs.push_back(std::move(paragraph)); }
    // The paragraphs separated by blank lines, as the window shows and copies them.
    std::string text() const;
};

// "1 → 2".
std::string arc_text(Arc a);
// "1 → 2, 2 → 3 et 3 → 1"; empty for none.
std::string arcs_text(const std::vector<Arc>& arcs);
// "1, 2 et 3"; empty for none.
std::string vertices_text(const std::vector<int>& vertices);
// "1 → 2 → 3", a walk along arcs.
std::string walk_text(const std::vector<int>& walk);
// "1 sommet", "3 sommets", "0 sommet": French keeps the singular below 2.
std::string count_text(long long count, const char* singular, const char* plural);
// The arcs of a walk, one per step.
std::vector<Arc> walk_arcs(const std::vector<int>& walk);

}  // namespace graphe
