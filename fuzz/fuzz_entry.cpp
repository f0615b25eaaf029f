// Bytes decoded into what a user does in the entry windows: the menu, the
// successor lists (Form1), the adjacency matrix (Form4) and the value editor
// (f_matrice, opened from the analysis window, which stays open when the
// others come and go), with random texts in the fields. After every action
// the graph store keeps its rules.
//
// Input: one byte per action, chosen among those the open window offers
// (with the value editor open, a byte of 128 or more acts in the editor),
// followed by what the action needs: a text (a length byte 0..2, then the
// raw characters), a cell (row byte, column byte), an answer. The successor
// typed in Form1 takes a byte first: below 128 it names a number of 0..N+1,
// each as often (0, N and N+1 are where the two refusals part from an
// accepted vertex); below 160 one of a few texts around those bounds; from
// 160 on a raw text follows.

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "entry/adjacency_matrix.h"
#include "entry/menu.h"
#include "entry/successor_list.h"
#include "entry/value_editor.h"
#include "fuzz/fuzz_check.h"
#include "model/valeur_texte.h"

namespace graphe::fuzz {
namespace {

static_assert(std::has_unique_object_representations_v<GraphStore>, "stores compare byte for byte");
bool same(const GraphStore& a, const GraphStore& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Form2's, Form1's and f_matrice's fields take two characters (MaxLength 2).
constexpr int kFieldLength = 2;

enum class Window { Menu, Form1, Form4, f_analyse };

struct Session {
    GraphStore g;
    ValueEditorState editor;
    Window window = Window::Menu;
    std::optional<Int16> accepted;  // the count, once a menu button took it
    std::string menu_field;         // after a return: the count, disabled
    bool adding = false;            // Form1's mode
    bool text1_enabled = false;
    std::string text1;
    bool editor_open = false;
    bool box_shown = false;
    std::string box;
    bool ended = false;  // "&Quitter" answered Yes
};

// The rules of the store, after every action.
void check_store(const Session& s) {
    const GraphStore& g = s.g;
    const int n = g.Nb_Sommets;
    CHECK(n == (s.accepted ? *s.accepted : 0), "the count is 0 until accepted, then never changes");
    CHECK(n >= 0 && n <= 99, "two characters hold a count of 99 at most");
    const auto vertex = [n](int v) { return v >= 1 && v <= n; };
    static constexpr std::array<Int16, kTableSize> kZeros{};
    const auto zero = [](const auto& row, int from, int to) {  // row[from..to] all 0
        return from > to || std::memcmp(&row[from], &kZeros[0], sizeof(Int16) * (to - from + 1)) == 0;
    };
    for (int i = 0; i <= kTableBound; ++i) {
        const bool inside = vertex(i);
        CHECK(zero(g.Mat_Adj[i], inside ? n + 1 : 0, kTableBound) && g.Mat_Adj[i][0] == 0 &&
                  zero(g.Mat_Val[i], inside ? n + 1 : 0, kTableBound) && g.Mat_Val[i][0] == 0,
              "nothing is written outside vertices 1..N");
        for (int j = 1; inside && j <= n; ++j)
            CHECK(g.Mat_Adj[i][j] == 0 || g.Mat_Adj[i][j] == 1, "Mat_Adj holds 0 and 1 only");
    }
    CHECK(g.Noeud_Courant == 0 || vertex(g.Noeud_Courant), "the current vertex is a vertex once Form1 opened");
    if (s.window == Window::Form1) CHECK(vertex(g.Noeud_Courant), "Form1 shows a vertex of the graph");
    const ValueEditorState& e = s.editor;
    CHECK(
        (e.Derniere_Ligne == 0 && e.Derniere_Colonne == 0) || (vertex(e.Derniere_Ligne) && vertex(e.Derniere_Colonne)),
        "the editor remembers no cell, or a cell of the graph");
}

std::string trimmed_left(const std::string& t) {
    const auto first = t.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : t.substr(first);
}

// The lists of Form1 as their format says, from Mat_Adj.
VertexView expected_view(const GraphStore& g, int p) {
    VertexView v;
    for (int i = 1; i <= g.Nb_Sommets; ++i) {
        if (g.Mat_Adj[p][i] == 1) v.Label2 += "X " + std::to_string(i) + ", ";
        if (g.Mat_Adj[i][p] == 1) v.Label3 += "X " + std::to_string(i) + ", ";
    }
    v.Label1 = "X " + std::to_string(p) + " ---------------------------------->";
    return v;
}

// ---- The menu (Form2)

void press_menu(Session& s, int button) {
    const GraphStore before = s.g;
    const std::string field = s.menu_field;
    const MenuOutcome out = button == 0   ? menu_by_list(s.g, field)
                            : button == 1 ? menu_by_matrix(s.g, field)
                                          : menu_analysis(s.g, field);
    CHECK(out.message.has_value() != out.open.has_value(), "a menu button refuses with a message or opens a window");
    if (button == 0) {
        CHECK(out.field_text == trimmed_left(field), "Par &Liste takes the leading spaces off the field");
        if (!s.accepted) s.menu_field = out.field_text;
    } else {
        CHECK(out.field_text == field, "Par &Matrice and A&nalyse leave the field as it is");
    }

    if (out.message) {
        CHECK(same(before, s.g), "a refused count changes nothing");
        CHECK(!s.accepted, "the count a return shows is accepted again");
        if (button == 0) {
            const Message empty{"il faut rentrer le nombre de sommet", "Attention!!!", Icon::Stop, Buttons::Ok};
            const Message not_positive{"il faut rentrer des nombre strictement positifs", "Attention!!!", Icon::Stop,
                                       Buttons::Ok};
            CHECK(*out.message == (trimmed_left(field).empty() ? empty : not_positive),
                  "Par &Liste: its message for an empty field, the other for a count that is no positive number");
        } else {
            CHECK(
                *out.message == (Message{"Vous devez etnrer un nombre > 0 ...", "erreur...", Icon::Stop, Buttons::Ok}),
                "Par &Matrice and A&nalyse refuse with their message");
        }
        return;
    }

    const int n = s.g.Nb_Sommets;
    CHECK(n >= 1 && n <= 99, "an accepted count is 1 to 99");
    CHECK(n == round_half_even(Valeur_Texte(field)), "the count is the field's number, rounded");
    if (button == 0) CHECK(is_number_as_a_whole(trimmed_left(field)), "Par &Liste takes a whole number only");
    if (s.accepted) CHECK(n == *s.accepted, "the count accepted first stays for the run");
    GraphStore rest = s.g;
    rest.Nb_Sommets = before.Nb_Sommets;
    CHECK(same(rest, before), "a menu button writes the count and nothing else");
    s.accepted = static_cast<Int16>(n);

    static constexpr MenuTarget kTargets[] = {MenuTarget::Form1, MenuTarget::Form4, MenuTarget::f_analyse};
    CHECK(*out.open == kTargets[button], "each button opens its window");
    if (button == 0) {
        s.window = Window::Form1;
        const VertexView view = open_successor_list(s.g);
        CHECK(s.g.Noeud_Courant == 1 && view == expected_view(s.g, 1), "Form1 opens on vertex 1");
        s.adding = false;
        s.text1_enabled = false;
        s.text1.clear();
    } else {
        s.window = button == 1 ? Window::Form4 : Window::f_analyse;
    }
}

void menu_action(Session& s, int op, Bytes& in) {
    switch (op % 5) {
        case 0:
            if (!s.accepted) s.menu_field = in.text(kFieldLength);  // disabled after a return
            break;
        case 1:
        case 2:
        case 3:
            press_menu(s, op % 5 - 1);
            break;
        case 4:
            CHECK(quit_question() ==
                      (Message{"Etes vous sur de vouloir QUITTER ?", "Quitter", Icon::None, Buttons::YesNo}),
                  "&Quitter asks first");
            s.ended = in.flag();  // Yes ends the run at once
            break;
    }
}

// Retour_Menu: a new menu shows the count in a disabled field.
void return_to_menu(Session& s) {
    s.window = Window::Menu;
    s.menu_field = integer_text(s.g.Nb_Sommets);
}

// ---- The successor lists (Form1)

// What the user types as a successor, at most two characters.
std::string successor_text(Bytes& in, int n) {
    const std::uint8_t b = in.byte();
    if (b < 128) {
        const std::string v = std::to_string(b % (n + 2));
        if (v.size() <= kFieldLength) return v;
    } else if (b < 160) {
        const std::string near[] = {".4", ".5", ".6", "-1", "+1", " 1", "01", "1.",
                                    "0.", "-0", "00", "9.", ".9", "&H", "1e", "2,"};
        return near[b % std::size(near)];
    }
    return in.text(kFieldLength);
}

void navigate(Session& s, bool forward) {
    const GraphStore before = s.g;
    const int n = s.g.Nb_Sommets;
    const int k = before.Noeud_Courant;
    const std::optional<VertexView> view = forward ? next_vertex(s.g) : previous_vertex(s.g);
    CHECK(view.has_value(), "with vertices, the navigation buttons move");
    const int expected = forward ? (k == n ? 1 : k + 1) : (k == 1 ? n : k - 1);
    CHECK(s.g.Noeud_Courant == expected, "navigation steps to the next or previous vertex, around");
    GraphStore rest = s.g;
    rest.Noeud_Courant = before.Noeud_Courant;
    CHECK(same(rest, before), "navigation changes no arc");
    CHECK(*view == expected_view(s.g, expected), "the lists are rebuilt from Mat_Adj, in ascending order");
}

void confirm(Session& s) {
    const GraphStore before = s.g;
    const ConfirmOutcome out = confirm_successor(s.g, s.text1);
    const double x = Valeur_Texte(s.text1);
    if (out.message) {
        CHECK(same(before, s.g), "a refused successor changes nothing");
        CHECK(!out.view.has_value(), "a refusal shows no new lists");
        const Message not_positive{"vous devez entrez une valeure strictement positive !!!", "erreur", Icon::Warning,
                                   Buttons::Ok};
        const Message too_big{"le N° du noeud est > au nbr d'els !!!!", "attention...", Icon::Warning, Buttons::Ok};
        // Each refusal says why: the first test that fails gives its message.
        if (!(x > 0) || round_half_even(x) < 1)
            CHECK(*out.message == not_positive, "a number that rounds to 0 or less is refused as not positive");
        else if (x > s.g.Nb_Sommets)
            CHECK(*out.message == too_big, "a number above the count, rounding to 1 or more, is too big");
        else
            CHECK(false, "a number of 1..N, rounding to 1 or more, is accepted");
        return;  // still adding, the field as typed
    }
    const long long j = round_half_even(x);
    CHECK(x > 0 && j >= 1 && j <= s.g.Nb_Sommets && x <= s.g.Nb_Sommets, "an accepted successor is a vertex");
    CHECK(s.g.Mat_Adj[s.g.Noeud_Courant][j] == 1, "the confirmed arc is stored");
    GraphStore rest = s.g;
    rest.Mat_Adj[s.g.Noeud_Courant][j] = before.Mat_Adj[s.g.Noeud_Courant][j];
    CHECK(same(rest, before), "confirming writes that one arc, and never Mat_Val");
    CHECK(out.view && *out.view == expected_view(s.g, s.g.Noeud_Courant), "the lists show the new successor");
    s.adding = false;
    s.text1.clear();
    s.text1_enabled = false;
}

void form1_action(Session& s, int op, Bytes& in) {
    switch (op % 7) {
        case 0:
            if (!s.adding) navigate(s, false);
            break;
        case 1:
            if (!s.adding) navigate(s, true);
            break;
        case 2:
            if (!s.adding) {
                s.adding = true;
                s.text1.clear();
                s.text1_enabled = true;
            }
            break;
        case 3:
            if (s.text1_enabled) s.text1 = successor_text(in, s.g.Nb_Sommets);
            break;
        case 4:
            if (s.adding) confirm(s);
            break;
        case 5:
            s.adding = false;  // A&nnuler leaves the field enabled, as typed
            break;
        case 6:
            return_to_menu(s);
            break;
    }
}

// ---- The adjacency matrix (Form4)

void click_arc(Session& s, Bytes& in) {
    const int n = s.g.Nb_Sommets;
    const int row = in.below(n + 1);  // headers too: row 0, column 0
    const int col = in.below(n + 1);
    const std::string shown = row >= 1 && col >= 1   ? adjacency_cell(s.g, row, col).text
                              : row == 0 && col == 0 ? std::string()
                                                     : std::to_string(row + col);
    const GraphStore before = s.g;
    const std::optional<CellLook> look = toggle_arc(s.g, row, col, shown);
    if (row < 1 || col < 1 || row == col) {
        CHECK(!look && same(before, s.g), "a header or the diagonal cannot be toggled");
        return;
    }
    const Int16 now = before.Mat_Adj[row][col] == 1 ? 0 : 1;
    CHECK(s.g.Mat_Adj[row][col] == now && s.g.Mat_Val[row][col] == now, "a click switches the arc, its value 1 or 0");
    CHECK(look && *look == (CellLook{now ? "1" : "0", now == 1}), "the cell shows the arc");
    GraphStore rest = s.g;
    rest.Mat_Adj[row][col] = before.Mat_Adj[row][col];
    rest.Mat_Val[row][col] = before.Mat_Val[row][col];
    CHECK(same(rest, before), "a click changes its own cell only");
}

void form4_action(Session& s, int op, Bytes& in) {
    if (op % 8 != 0)
        click_arc(s, in);
    else
        return_to_menu(s);
}

// ---- The analysis window, only as the door to the value editor

void analysis_action(Session& s, int op) {
    if (op % 4 != 0) {
        if (!s.editor_open) {  // a second click shows the same editor
            s.editor_open = true;
            s.box_shown = false;
            s.box.clear();
        }
    } else {
        return_to_menu(s);  // the editor stays open
    }
}

// ---- The value editor (f_matrice)

void click_value(Session& s, Bytes& in) {
    const int n = s.g.Nb_Sommets;
    const int row = in.below(n + 1);
    const int col = in.below(n + 1);
    const GraphStore before = s.g;
    const ValueEditorState last = s.editor;
    const std::string typed = s.box;
    const ValueClick click = value_grid_click(s.g, s.editor, row, col, typed);
    if (row < 1 || col < 1) {
        CHECK(same(before, s.g) && !click.committed && !click.empty_box, "a header is no cell");
        CHECK(s.editor.Derniere_Ligne == last.Derniere_Ligne && s.editor.Derniere_Colonne == last.Derniere_Colonne,
              "a header click is not remembered");
        return;
    }
    CHECK(s.editor.Derniere_Ligne == row && s.editor.Derniere_Colonne == col, "the clicked cell is remembered");
    s.box_shown = true;
    const int r = last.Derniere_Ligne, c = last.Derniere_Colonne;
    const bool had_cell = r != 0 && c != 0;
    CHECK(click.empty_box == had_cell, "the box is emptied once a cell was clicked before");
    if (!had_cell) {
        CHECK(same(before, s.g) && !click.committed, "the first click stores nothing");
        return;
    }
    s.box.clear();
    const double v = Valeur_Texte(typed);
    if (r != c && v != 0) {
        const long long value = round_half_even(v);
        CHECK(value >= -9 && value <= 99, "two characters type a value of -9 to 99");
        CHECK(s.g.Mat_Val[r][c] == value, "the typed number, rounded, is the previous cell's value");
        CHECK(click.committed == (CellUpdate{r, c, {typed, true}}), "the previous cell shows the text as typed");
    } else if (v == 0 && !typed.empty()) {
        CHECK(s.g.Mat_Val[r][c] == 0, "a typed 0, or a text that is no number, clears the value");
        CHECK(click.committed == (CellUpdate{r, c, {"0", false}}), "the cleared cell shows 0");
    } else {
        CHECK(!click.committed, "an empty box, or a number on the diagonal, stores nothing");
    }
    GraphStore rest = s.g;
    rest.Mat_Val[r][c] = before.Mat_Val[r][c];
    CHECK(same(rest, before), "a click writes the previous cell's value and nothing else");
}

void reset(Session& s) {
    GraphStore expected = s.g;
    for (int i = 1; i <= s.g.Nb_Sommets; ++i)
        for (int j = 1; j <= s.g.Nb_Sommets; ++j) expected.Mat_Val[i][j] = expected.Mat_Adj[i][j];
    reset_values(s.g);
    CHECK(same(expected, s.g), "Remise à &Zero gives every pair of vertices its value from Mat_Adj, only that");
}

void editor_action(Session& s, int op, Bytes& in) {
    switch (op % 6) {
        case 0:
        case 1:
            if (s.box_shown) s.box = in.text(kFieldLength);
            break;
        case 2:
            click_value(s, in);
            break;
        case 3:
            s.box_shown = false;  // a click on the window: the box hides, its text stays
            break;
        case 4:
            reset(s);
            break;
        case 5:
            s.editor_open = false;  // the state stays; the box is new at the next opening
            break;
    }
}

}  // namespace
}  // namespace graphe::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace graphe::fuzz;
    Bytes in(data, size);
    Session s;
    while (!in.empty() && !s.ended) {
        const std::uint8_t op = in.byte();
        if (s.editor_open && op >= 128) {
            editor_action(s, op, in);
        } else {
            switch (s.window) {
                case Window::Menu:
                    menu_action(s, op, in);
                    break;
                case Window::Form1:
                    form1_action(s, op, in);
                    break;
                case Window::Form4:
                    form4_action(s, op, in);
                    break;
                case Window::f_analyse:
                    analysis_action(s, op);
                    break;
            }
        }
        check_store(s);
    }
    return 0;
}
