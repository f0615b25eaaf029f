#pragma once

#include "drawing/graph_picture.h"

namespace graphe {

// The hierarchical layout of Graphviz's dot, positions only. Graphviz stays
// out of this header: whoever paints links graphe_graphviz, the core never
// sees it. Graphviz is not thread-safe: every object is to be used from the
// one thread that paints.
class GraphvizLayout final : public HierarchicalLayout {
public:
    std::vector<Point> place(const LayoutRequest& request) override;
};

}  // namespace graphe
