#include "entry/menu.h"

#include <gtest/gtest.h>

#include <string>

using namespace graphe;

namespace {

enum Button { Liste, Matrice, Analyse };

struct MenuCase {
    Button button;
    const char* field;
    int count;           // Nb_Sommets afterwards; 0: not stored
    const char* prompt;  // "" when the next window opens
    const char* field_after;
};

constexpr const char* vide = "il faut rentrer le nombre de sommet";
constexpr const char* liste_non = "il faut rentrer des nombre strictement positifs";
constexpr const char* autre_non = "Vous devez etnrer un nombre > 0 ...";

const MenuCase menu_cases[] = {
    {Liste, "", 0, vide, ""},
    {Liste, "  ", 0, vide, ""},
    {Liste, " 5", 5, "", "5"},
    {Liste, "0", 0, liste_non, "0"},
    {Liste, "-3", 0, liste_non, "-3"},
    {Liste, ".4", 0, liste_non, ".4"},
    {Liste, ".5", 0, liste_non, ".5"},
    {Liste, ".6", 1, "", ".6"},
    {Liste, "3a", 0, liste_non, "3a"},
    {Liste, " 3a", 0, liste_non, "3a"},
    {Liste, "5.", 5, "", "5."},
    {Liste, "+5", 5, "", "+5"},
    {Liste, "1e1", 10, "", "1e1"},
    {Liste, "1e", 0, liste_non, "1e"},
    {Liste, "5,", 0, liste_non, "5,"},
    {Liste, "99", 99, "", "99"},
    {Liste, "4 ", 4, "", "4 "},
    {Liste, "&H", 0, liste_non, "&H"},

    {Matrice, "", 0, autre_non, ""},
    {Matrice, "  ", 0, autre_non, "  "},
    {Matrice, " 5", 5, "", " 5"},
    {Matrice, "0", 0, autre_non, "0"},
    {Matrice, "-3", 0, autre_non, "-3"},
    {Matrice, ".4", 0, autre_non, ".4"},
    {Matrice, ".5", 0, autre_non, ".5"},
    {Matrice, ".6", 1, "", ".6"},
    {Matrice, "3a", 3, "", "3a"},
    {Matrice, "5.", 5, "", "5."},
    {Matrice, "+5", 5, "", "+5"},
    {Matrice, "1e1", 10, "", "1e1"},
    {Matrice, "1e", 1, "", "1e"},
    {Matrice, "5,", 5, "", "5,"},
    {Matrice, "99", 99, "", "99"},
    {Matrice, "2.5", 2, "", "2.5"},

    {Analyse, "", 0, autre_non, ""},
    {Analyse, "  ", 0, autre_non, "  "},
    {Analyse, " 5", 5, "", " 5"},
    {Analyse, "0", 0, autre_non, "0"},
    {Analyse, "-3", 0, autre_non, "-3"},
    {Analyse, ".4", 0, autre_non, ".4"},
    {Analyse, ".5", 0, autre_non, ".5"},
    {Analyse, ".6", 1, "", ".6"},
    {Analyse, "3a", 3, "", "3a"},
    {Analyse, "5.", 5, "", "5."},
    {Analyse, "+5", 5, "", "+5"},
    {Analyse, "1e1", 10, "", "1e1"},
    {Analyse, "1e", 1, "", "1e"},
    {Analyse, "5,", 5, "", "5,"},
    {Analyse, "99", 99, "", "99"},
    {Analyse, "3.5", 4, "", "3.5"},
};

TEST(Menu, EveryButtonOnEveryText) {
    for (const MenuCase& c : menu_cases) {
        SCOPED_TRACE(std::string("button ") + std::to_string(c.button) + " on \"" + c.field + "\"");
        GraphStore g;
        MenuOutcome out = c.button == Liste     ? menu_par_liste(g, c.field)
                          : c.button == Matrice ? menu_par_matrice(g, c.field)
                                                : menu_analyse(g, c.field);
        EXPECT_EQ(g.Nb_Sommets, c.count);
        EXPECT_EQ(out.field_text, c.field_after);
        if (*c.prompt) {
            ASSERT_TRUE(out.message);
            const char* title = c.button == Liste ? "Attention!!!" : "erreur...";
            EXPECT_EQ(*out.message, (Message{c.prompt, title, Icon::Stop, Buttons::Ok}));
            EXPECT_FALSE(out.open);
        } else {
            EXPECT_FALSE(out.message);
            ASSERT_TRUE(out.open);
            const MenuTarget target = c.button == Liste     ? MenuTarget::Form1
                                      : c.button == Matrice ? MenuTarget::Form4
                                                            : MenuTarget::Analyse;
            EXPECT_EQ(*out.open, target);
        }
    }
}

TEST(Menu, RejectionLeavesTheStoredCountAlone) {
    GraphStore g;
    g.Nb_Sommets = 7;
    g.Mat_Adj[1][2] = 1;
    menu_par_liste(g, ".3");
    menu_par_matrice(g, "-1");
    menu_analyse(g, "");
    EXPECT_EQ(g.Nb_Sommets, 7);
    EXPECT_EQ(g.Mat_Adj[1][2], 1);
}

}  // namespace
