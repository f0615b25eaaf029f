#include "analysis/paging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphe {
namespace {

using Rows = std::array<std::optional<std::string>, 6>;

std::vector<std::string> numbered(int count) {
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k) lines.push_back("line " + std::to_string(k));
    return lines;
}

struct FirstPageCase {
    int count;
    int written;  // rows the first page writes
    bool more;
};

class Paging : public ::testing::TestWithParam<FirstPageCase> {};

TEST_P(Paging, FirstPageWritesOnlyItsLinesAndShowsTheButtonWhenMoreRemain) {
    const FirstPageCase& c = GetParam();
    int next_start = -1;  // left alone unless a next page exists
    const Page page = first_page(numbered(c.count), next_start);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(page.rows[r], r < c.written ? std::optional("line " + std::to_string(r + 1)) : std::nullopt);
    EXPECT_EQ(page.more_visible, c.more ? std::optional(true) : std::nullopt);
    EXPECT_EQ(next_start, c.more ? 6 : -1);
}

std::string paging_row_name(const ::testing::TestParamInfo<FirstPageCase>& row) {
    return std::to_string(row.param.count) + "_lines";
}

INSTANTIATE_TEST_SUITE_P(Rows, Paging,
                         ::testing::Values(FirstPageCase{0, 0, false}, FirstPageCase{1, 1, false},
                                           FirstPageCase{6, 6, false}, FirstPageCase{7, 6, true},
                                           FirstPageCase{13, 6, true}),
                         paging_row_name);

// Thirteen lines: 1-6, then 7-12 with the button, then 13 alone, the button
// hidden and the other rows emptied.
TEST(Paging, NextPagesWalkToTheLastLine) {
    const std::vector<std::string> lines = numbered(13);
    int next_start = 0;
    first_page(lines, next_start);

    Page page = next_page(lines, next_start);
    EXPECT_EQ(page.rows, (Rows{"line 7", "line 8", "line 9", "line 10", "line 11", "line 12"}));
    EXPECT_EQ(page.more_visible, true);
    EXPECT_EQ(next_start, 12);

    page = next_page(lines, next_start);
    EXPECT_EQ(page.rows, (Rows{"line 13", "", "", "", "", ""}));
    EXPECT_EQ(page.more_visible, false);
    EXPECT_EQ(next_start, 12);

    // Twelve lines: the second page is full and the last.
    const std::vector<std::string> twelve = numbered(12);
    next_start = 6;
    page = next_page(twelve, next_start);
    EXPECT_EQ(page.rows[5], "line 12");
    EXPECT_EQ(page.more_visible, false);

    // A start past the lines (a list shortened since) shows an empty page.
    next_start = 18;
    EXPECT_EQ(next_page(twelve, next_start).rows, (Rows{"", "", "", "", "", ""}));
}

}  // namespace
}  // namespace graphe
