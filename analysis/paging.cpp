/*
 * Copies up to six lines from a given start into a Page and reports whether more follow. The
 * caller keeps the start between calls, and it moves only when lines remain.
 */
#include "analysis/paging.h"

#include <algorithm>

namespace graphe {
namespace {

// Lines from `start` into the rows; true when lines remain after them.
bool fill_rows(Page& page, std::span<const std::string> lines, int start) {
    const int remaining = static_cast<int>(lines.size()) - start;
    for (int r = 0; r < std::min(remaining, kPageRows); ++r) page.rows[r] = lines[start + r];
    // Exactly six left is a last page: 12 lines from start 6 give false.
    return remaining > kPageRows;
}

}  // namespace

Page first_page(std::span<const std::string> lines, int& next_start) {
    Page page;
    if (fill_rows(page, lines, 0)) {
        next_start = kPageRows;
        page.more_visible = true;
    }
    return page;
}

Page next_page(std::span<const std::string> lines, int& next_start) {
    Page page;
    page.rows.fill(std::string());
    page.more_visible = fill_rows(page, lines, next_start);
    if (*page.more_visible) next_start += kPageRows;
    return page;
}

}  // namespace graphe
