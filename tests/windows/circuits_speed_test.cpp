#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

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

class CircuitsSpeedTest : public WindowTest {};

// A graph of 99 vertices of each family the search is timed on is answered
// before the progress window would show.
TEST_F(CircuitsSpeedTest, NinetyNineVerticesAreAnsweredWithoutTheProgressWindow) {
    struct Case {
        const char* family;
        const char* count;
        std::string first_line;
        std::string sixth_line;
    };
    const Case cases[] = {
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
    };
    // As the real progress window waits; a search that lasts is cancelled
    // and fails the test rather than hold it up.
    progress.wait = std::chrono::milliseconds(500);
    progress.cancel = true;
    nav->store().Nb_Sommets = 99;
    f_analyse* w = open_analysis(2);
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        for (const Family& f : circuit_families())
            if (std::string(f.name) == c.family) nav->store() = f.build(99);
        click(button(w, "b_analyse"));
        EXPECT_EQ(utf8(label(w, "Label33")->text()), c.count);
        EXPECT_EQ(utf8(label(w, "Label27")->text()), c.first_line);
        EXPECT_EQ(utf8(label(w, "Label32")->text()), c.sixth_line);
    }
    EXPECT_TRUE(progress.shown.empty()) << progress.shown.size() << " searches showed the progress window";
}

}  // namespace
}  // namespace graphe::testing
