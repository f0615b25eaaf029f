/*
 * Writes the French explanation of the circuit list from the stored result, without searching
 * again. The facts go into the fields of CircuitsExplanation and the same facts, as sentences,
 * into its text. The paragraphs are added in reading order, and the function returns early when
 * there was no analysis or no circuit.
 */
#include "analysis/explanations/circuits_explanation.h"

#include "model/valeur_texte.h"

namespace graphe {

CircuitsExplanation explain_circuits(const CircuitState& st, const GraphStore& g, int chosen_line) {
    CircuitsExplanation e;
    e.analysed = st.Deja_Analyse;
    // Compares the arcs kept by the last analysis with those of g; a mismatch adds a warning, but
    // the old list is still explained.
    e.fresh = st.arcs.matches(g);
    e.count = st.Nb_Circuits;
    e.incomplete = st.incomplete;

    ExplanationText& t = e.text;
    t.add("Les circuits du graphe");
    if (!e.analysed) {
        t.add("Aucune recherche de circuits n'a encore été faite : « Analyser le GRPH » la lance.");
        return e;
    }
    if (!e.fresh)  // B-EXPLAIN-CURRENT-GRAPH
        t.add(
            "Attention : cette liste a été faite pour d'autres arcs que ceux du graphe actuel ; « Analyser le GRPH » "
            "la refait.");

    if (e.count == 0) {
        t.add(
            "La recherche n'a trouvé aucun circuit : aucun chemin ne revient au sommet d'où il part, et aucun "
            "sommet n'a de boucle.");
        return e;
    }
    t.add("La recherche a trouvé " + count_text(e.count, "circuit", "circuits") +
          (e.incomplete ? ", et peut-être d'autres." : "."));
    if (e.incomplete)
        t.add(
            "Le « + » après le nombre : un sommet a atteint les 100 circuits que le programme peut garder pour "
            "lui ; d'autres circuits passant par ce sommet ont pu être laissés de côté.");

    // The line number is 1-based and comes from the caller, so it is checked before it indexes the
    // list; 0 or a number past the count just leaves the paragraph out.
    if (chosen_line >= 1 && chosen_line <= e.count) {
        const std::string& line = st.Liste_Circuits[static_cast<std::size_t>(chosen_line - 1)];
        e.chosen_walk = circuit_vertices(line);
        e.chosen_arcs = walk_arcs(e.chosen_walk);
        // chosen_line is set only once the line has given vertices, so a non-zero value tells the
        // caller that a walk is present.
        if (!e.chosen_walk.empty()) {
            e.chosen_line = chosen_line;
            const int start = e.chosen_walk.front();
            t.add("Le circuit " + line + " (ligne " + integer_text(chosen_line) + ")");
            // The walk repeats its first vertex at the end, so a loop on 3 is the walk 3, 3 and
            // has a single arc.
            if (e.chosen_arcs.size() == 1)
                t.add("C'est une boucle : l'arc " + arc_text(e.chosen_arcs.front()) + " part du sommet " +
                      integer_text(start) + " et y revient aussitôt.");
            else
                t.add("Il emprunte les " + count_text(static_cast<long long>(e.chosen_arcs.size()), "arc", "arcs") +
                      " " + arcs_text(e.chosen_arcs) + " : parti du sommet " + integer_text(start) +
                      ", il y revient sans passer deux fois par un autre sommet.");
            // A loop is left out because it reads the same from its only vertex. For 1, 2, 3, 1
            // the copy drops the leading 1, giving 2, 3, 1, and the first vertex is then repeated:
            // 2, 3, 1, 2.
            if (e.chosen_walk.size() > 2) {
                // The same circuit read from its second vertex.
                std::vector<int> other(e.chosen_walk.begin() + 1, e.chosen_walk.end());
                other.push_back(other.front());
                t.add("Vu depuis le sommet " + integer_text(other.front()) + ", c'est " + walk_text(other) +
                      " : le même circuit, qui n'est donc pas listé une seconde fois.");
            }
        }
    }

    t.add("Comment la liste est faite");
    t.add(
        "La recherche part de chaque sommet et suit les chemins sans répéter de sommet ; un chemin est fermé dès que "
        "son dernier sommet a un arc vers son premier, et n'est pas prolongé au-delà. Un même circuit est ainsi "
        "trouvé depuis chacun de ses sommets : le programme le garde une fois, écrit à partir de son plus petit "
        "sommet.");
    return e;
}

}  // namespace graphe
