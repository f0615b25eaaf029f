/*
 * Turns a click on a menu button into an outcome: the text left in the field, and either a message
 * or a window to open. The three menu functions store the vertex count in Nb_Sommets only after
 * positive_count has accepted it, so a refusal leaves the graph as it was. menu_by_list wants the
 * whole text to be a number, while the other two take whatever Valeur_Texte reads from it.
 */
#include "entry/menu.h"

#include "model/valeur_texte.h"

namespace graphe {
namespace {

Message stop_message(const char* prompt, const char* title) { return {prompt, title, Icon::Stop, Buttons::Ok}; }

// A count above 0 that rounds to 0 is refused like 0 (B-COUNT-ROUNDS-TO-0).
std::optional<Int16> positive_count(double value) {
    // The negated test refuses NaN as well as 0 and below; 0.4 passes it but rounds to 0 and is
    // refused by the second.
    if (!(value > 0) || round_half_even(value) < 1) return std::nullopt;
    return static_cast<Int16>(round_half_even(value));
}

MenuOutcome by_leading_number(GraphStore& g, std::string_view field, MenuTarget target) {
    MenuOutcome out{std::string(field), std::nullopt, std::nullopt};
    if (auto n = positive_count(Valeur_Texte(field))) {
        g.Nb_Sommets = *n;
        out.open = target;
    } else {
        out.message = stop_message("Vous devez etnrer un nombre > 0 ...", "erreur...");
    }
    return out;
}

}  // namespace

MenuOutcome menu_by_list(GraphStore& g, std::string_view field) {
    // Leading spaces alone are dropped, and a field of nothing but spaces counts as empty.
    const auto first = field.find_first_not_of(' ');
    MenuOutcome out{first == std::string_view::npos ? std::string() : std::string(field.substr(first)), std::nullopt,
                    std::nullopt};
    if (out.field_text.empty()) {
        out.message = stop_message("il faut rentrer le nombre de sommet", "Attention!!!");
        return out;
    }
    // This button takes the count from the whole text (B-LIST-WHOLE-TEXT).
    const auto n = is_number_as_a_whole(out.field_text) ? positive_count(Valeur_Texte(out.field_text)) : std::nullopt;
    if (!n) {
        out.message = stop_message("il faut rentrer des nombre strictement positifs", "Attention!!!");
        return out;
    }
    g.Nb_Sommets = *n;
    out.open = MenuTarget::Form1;
    return out;
}

MenuOutcome menu_by_matrix(GraphStore& g, std::string_view field) {
    return by_leading_number(g, field, MenuTarget::Form4);
}

MenuOutcome menu_analysis(GraphStore& g, std::string_view field) {
    return by_leading_number(g, field, MenuTarget::f_analyse);
}

Message quit_question() { return {"Etes vous sur de vouloir QUITTER ?", "Quitter", Icon::None, Buttons::YesNo}; }

}  // namespace graphe
