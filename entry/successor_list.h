#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/graph_store.h"
#include "model/message.h"

namespace graphe {

// The captions that show one vertex in the successor-list window.
struct VertexView {
    std::string Label1;  // the vertex itself
    std::string Label2;  // its successors
    std::string Label3;  // its predecessors

    bool operator==(const VertexView&) const = default;
};

// Both lists of `point`, read from Mat_Adj, in ascending order.
VertexView Affiche_info(const GraphStore& g, Int16 point);

// Opening of the window: vertex 1.
VertexView open_successor_list(GraphStore& g);

// "Noeud &Precedent" / "Noeud &suivant": cyclic steps. Without vertices there
// is nowhere to go: nothing moves and nothing is returned.
std::optional<VertexView> previous_vertex(GraphStore& g);
std::optional<VertexView> next_vertex(GraphStore& g);

// "&Confirmer": either a message (nothing changed) or the arc stored and the
// current vertex shown again.
struct ConfirmOutcome {
    MaybeMessage message;
    std::optional<VertexView> view;
};
ConfirmOutcome confirm_successor(GraphStore& g, std::string_view field);

}  // namespace graphe
