#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace graphe {

// The circuits and the levels are shown six lines to a page, with an
// "Au&tre..." button for the next page (B-PAGING).
inline constexpr int kPageRows = 6;

// The six rows of a tab and its "Au&tre..." button; an absent value leaves
// the control as it is.
struct Page {
    std::array<std::optional<std::string>, kPageRows> rows;
    std::optional<bool> more_visible;
};

// The first page of `lines`: rows past the last line are left as they are.
// When lines remain after the page, the button is shown and `next_start`
// (the line the next page begins with) becomes 6; otherwise neither changes.
Page first_page(std::span<const std::string> lines, int& next_start);

// The page beginning at line `next_start`: rows past the last line are
// emptied, and the button stays only while lines remain after this page,
// `next_start` then moving on to them.
Page next_page(std::span<const std::string> lines, int& next_start);

}  // namespace graphe
