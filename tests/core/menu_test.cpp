/*
 * Runs the three menu buttons on typed vertex counts and checks the stored count, the text left in
 * the field, and either the message or the window to open. Rows on which two buttons agree are
 * written once and expanded for both, then joined to the rest to give one named test per row. Each
 * row starts from a new GraphStore, so a refused text must leave the count at 0; a last test
 * refuses texts over a graph that already has content.
 */
#include "entry/menu.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/support/case_rows.h"

namespace graphe::testing {
namespace {

// The values index kButtonNames, so both lists must keep the same order.
enum Button { ByList, ByMatrix, Analysis };
const char* const kButtonNames[] = {"ByList", "ByMatrix", "Analysis"};

struct MenuCase {
    Button button;
    const char* field;
    int count;           // Nb_Sommets afterwards; 0: not stored
    const char* prompt;  // "" when the next window opens
    const char* field_after;
};

constexpr const char* empty_field = "il faut rentrer le nombre de sommet";
constexpr const char* by_list_refused = "il faut rentrer des nombre strictement positifs";
constexpr const char* others_refused = "Vous devez etnrer un nombre > 0 ...";

// ByList wants the whole text to be a number: "3a", "1e" and "5," are refused, while "1e1" is read
// as 10. It also drops leading blanks from the field, even on refusal (" 3a" becomes "3a"), but
// keeps trailing ones.
const MenuCase own_cases[] = {
    {ByList, "", 0, empty_field, ""},
    {ByList, "  ", 0, empty_field, ""},
    {ByList, " 5", 5, "", "5"},
    {ByList, "0", 0, by_list_refused, "0"},
    {ByList, "-3", 0, by_list_refused, "-3"},
    {ByList, ".4", 0, by_list_refused, ".4"},
    {ByList, ".5", 0, by_list_refused, ".5"},
    {ByList, ".6", 1, "", ".6"},
    {ByList, "3a", 0, by_list_refused, "3a"},
    {ByList, " 3a", 0, by_list_refused, "3a"},
    {ByList, "5.", 5, "", "5."},
    {ByList, "+5", 5, "", "+5"},
    {ByList, "1e1", 10, "", "1e1"},
    {ByList, "1e", 0, by_list_refused, "1e"},
    {ByList, "5,", 0, by_list_refused, "5,"},
    {ByList, "99", 99, "", "99"},
    {ByList, "4 ", 4, "", "4 "},
    {ByList, "&H", 0, by_list_refused, "&H"},

    // Rounded half to even.
    {ByMatrix, "2.5", 2, "", "2.5"},
    {Analysis, "3.5", 4, "", "3.5"},
};

// "Par Matrice" and "Analyse" read the field alike.
struct FieldCase {
    const char* field;
    int count;
    const char* prompt;
    const char* field_after;
};

// These two buttons read the leading number and ignore the rest, so "3a" counts as 3 and "1e" as
// 1, and they leave the field as typed. The number is rounded before the test for > 0: .5 becomes
// 0 and is refused, .6 becomes 1.
const FieldCase matrix_and_analysis_cases[] = {
    {"", 0, others_refused, ""},
    {"  ", 0, others_refused, "  "},
    {" 5", 5, "", " 5"},
    {"0", 0, others_refused, "0"},
    {"-3", 0, others_refused, "-3"},
    {".4", 0, others_refused, ".4"},
    {".5", 0, others_refused, ".5"},
    {".6", 1, "", ".6"},
    {"3a", 3, "", "3a"},
    {"5.", 5, "", "5."},
    {"+5", 5, "", "+5"},
    {"1e1", 10, "", "1e1"},
    {"1e", 1, "", "1e"},
    {"5,", 5, "", "5,"},
    {"99", 99, "", "99"},
};

std::vector<MenuCase> menu_cases() {
    std::vector<MenuCase> cases(std::begin(own_cases), std::end(own_cases));
    // Each of the fifteen shared rows is run once per button, which adds thirty cases.
    for (const Button button : {ByMatrix, Analysis})
        for (const FieldCase& c : matrix_and_analysis_cases)
            cases.push_back({button, c.field, c.count, c.prompt, c.field_after});
    return cases;
}

class Menu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(Menu, EveryButtonOnEveryText) {
    const MenuCase& c = GetParam();
    GraphStore g;
    MenuOutcome out = c.button == ByList     ? menu_by_list(g, c.field)
                      : c.button == ByMatrix ? menu_by_matrix(g, c.field)
                                             : menu_analysis(g, c.field);
    EXPECT_EQ(g.Nb_Sommets, c.count);
    EXPECT_EQ(out.field_text, c.field_after);
    // An empty prompt marks an accepted text. The two branches exclude each other: a message opens
    // no window, and an opened window comes without a message.
    if (*c.prompt) {
        ASSERT_TRUE(out.message);
        const char* title = c.button == ByList ? "Attention!!!" : "erreur...";
        EXPECT_EQ(*out.message, (Message{c.prompt, title, Icon::Stop, Buttons::Ok}));
        EXPECT_FALSE(out.open);
    } else {
        EXPECT_FALSE(out.message);
        ASSERT_TRUE(out.open);
        const MenuTarget target = c.button == ByList     ? MenuTarget::Form1
                                  : c.button == ByMatrix ? MenuTarget::Form4
                                                         : MenuTarget::f_analyse;
        EXPECT_EQ(*out.open, target);
    }
}

std::string menu_row_name(const ::testing::TestParamInfo<MenuCase>& row) {
    // gtest needs unique names within a suite; the button's name separates rows that share the
    // same text.
    return std::string(kButtonNames[row.param.button]) + '_' + typed_name(row.param.field);
}

INSTANTIATE_TEST_SUITE_P(Rows, Menu, ::testing::ValuesIn(menu_cases()), menu_row_name);

TEST(Menu, RejectionLeavesTheStoredCountAlone) {
    GraphStore g;
    // A count and an arc are set first, because a refusal on an empty store could not show that
    // existing content survives. One refused text per button follows.
    g.Nb_Sommets = 7;
    g.Mat_Adj[1][2] = 1;
    menu_by_list(g, ".3");
    menu_by_matrix(g, "-1");
    menu_analysis(g, "");
    EXPECT_EQ(g.Nb_Sommets, 7);
    EXPECT_EQ(g.Mat_Adj[1][2], 1);
}

}  // namespace
}  // namespace graphe::testing
