#pragma once

#include <optional>
#include <string>

namespace graphe {

// A modal message the logic asks a window to show. The logic never shows it
// itself: the window hands it to the message-box seam of the toolkit layer.
enum class Icon { None, Stop, Warning };
// YesNoCancel: the question of a graph not saved, before another is opened.
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    std::string prompt;
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;

    bool operator==(const Message&) const = default;
};

using MaybeMessage = std::optional<Message>;

}  // namespace graphe
