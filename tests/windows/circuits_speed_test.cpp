#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/circuits.h"

#include "tests/support/circuit_families.h"
#include "tests/support/window_test_support.h"

namespace graphe::testing {
namespace {

// The line of the circuit 1, 2, ..., last, then `tail`, then 1, without the
// vertices skipped.
std::string around_to(int last, std::initializer_list<int> skipped = {}, const std::string& tail = "") {
    std::string line = "1";
    for (int v = 2; v <= last; ++v)
        if (std::find(skipped.begin(), skipped.end(), v) == skipped.end()) line += "--->" + std::to_string(v);
    return line + tail + "--->1";
}

// Sortir_Chemin calls and steps a search of 99 vertices may make: the
// families below need at most 60,000 calls and 10 million steps, of 10 to
// 35 ns each; a search that loses its pruning needs millions of calls, one
// whose tests stop telling what is stored already billions of steps.
constexpr std::uint64_t kCallsOfAPrunedSearch = 250'000;
constexpr std::uint64_t kStepsOfAPrunedSearch = 40'000'000;

// A graph of 99 vertices of each family the search is measured on is
// answered after a bounded search: the bound is on the search's own counts,
// never on the clock, so a busy machine changes nothing.
struct SpeedCase {
    const char* family;
    const char* count;
    std::string first_line;
    std::optional<std::string> sixth_line;  // not looked at when too long to read
};

const SpeedCase speed_cases[] = {
    {"acyclic", "0", " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------", ""},
    {"acyclic_back", "100+", around_to(99), around_to(99, {96, 98})},
    {"ring2", "162+", around_to(98), around_to(98, {95})},
    {"random10", "1620+", "1--->15--->5--->19--->3--->24--->12--->1",
     "1--->15--->5--->19--->3--->24--->40--->20--->31--->11--->14--->4--->22--->6--->54--->16--->26--->17--->2"
     "--->39--->23--->37--->7--->1"},
    {"random30", "3103+", "1--->4--->7--->2--->5--->9--->13--->3--->6--->14--->1",
     "1--->4--->7--->2--->5--->9--->13--->3--->6--->15--->11--->22--->30--->10--->17--->1"},
    {"random50", "5185+", "1--->2--->3--->4--->1", "1--->2--->3--->9--->6--->1"},
    {"complete", "4851", "1--->2--->1", "1--->7--->1"},
    {"ring_into_clique", "246+", around_to(93), around_to(93, {90})},
    {"ring_through_clique", "189+", around_to(93), around_to(99, {93, 94, 97})},
    {"ring_through_clique_twice", "189+", around_to(93), around_to(92, {}, "--->96--->95--->98--->99")},
    // Once minutes each.
    {"joined_rings", "362+", around_to(48), around_to(48, {45})},
    {"random3", "566+",
     "1--->14--->41--->16--->32--->49--->12--->36--->19--->54--->75--->43--->52--->47--->58--->9"
     "--->22--->29--->18--->17--->37--->1",
     std::nullopt},
    {"random3_shuffled", "710+", "1--->90--->37--->73--->6--->1", std::nullopt},
    {"random5_shuffled", "391+", "1--->52--->62--->6--->1", std::nullopt},
};

class CircuitsSpeedFamily : public WindowTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CircuitsSpeedFamily, NinetyNineVerticesAreAnsweredWithinABoundedSearch) {
    const SpeedCase& c = GetParam();
    // However long a search lasts here, the window waits for its end: the
    // progress window's delay is no part of what is checked.
    progress.cancel = false;
    const auto tables = std::make_unique<CircuitTables>();
    nav->store().Nb_Sommets = 99;
    f_analyse* w = open_analysis(2);
    ASSERT_NE(w, nullptr);
    bool built = false;
    for (const Family& f : circuit_families())
        if (std::string(f.name) == c.family) nav->store() = f.build(99), built = true;
    ASSERT_TRUE(built) << "no family " << c.family;
    CircuitOutcome out;
    ASSERT_TRUE(find_circuits(*tables, nav->store(), out));
    EXPECT_LE(out.calls, kCallsOfAPrunedSearch);
    EXPECT_LE(out.steps, kStepsOfAPrunedSearch);
    click(button(w, "b_analyse"));
    EXPECT_EQ(utf8(label(w, "Label33")->text()), c.count);
    EXPECT_EQ(utf8(label(w, "Label27")->text()), c.first_line);
    if (c.sixth_line) {
        EXPECT_EQ(utf8(label(w, "Label32")->text()), *c.sixth_line);
    }
}

std::string family_name(const ::testing::TestParamInfo<SpeedCase>& row) { return row.param.family; }

INSTANTIATE_TEST_SUITE_P(Rows, CircuitsSpeedFamily, ::testing::ValuesIn(speed_cases), family_name);

}  // namespace
}  // namespace graphe::testing
