#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/graph_store.h"
#include "model/message.h"

namespace graphe {

enum class MenuTarget { Form1, Form4, f_analyse };

// What a menu button leaves on screen: the field's text afterwards, a message
// to show, or the window to open (the vertex count is then stored).
struct MenuOutcome {
    std::string field_text;
    MaybeMessage message;
    std::optional<MenuTarget> open;
};

MenuOutcome menu_by_list(GraphStore& g, std::string_view field);
MenuOutcome menu_by_matrix(GraphStore& g, std::string_view field);
MenuOutcome menu_analysis(GraphStore& g, std::string_view field);

// The question of "&Quitter".
Message quit_question();

}  // namespace graphe
