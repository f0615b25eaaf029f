#!/usr/bin/env bash
# Makes the README's screenshots (docs/*.png): the program built by
# scripts/setup.sh, run on a virtual X display under openbox and driven by the
# keyboard alone, as a user without a mouse would. Three runs of 4 vertices:
# the arcs 1->2, 2->3, 3->1, 3->4 (a circuit) for the entry windows, the
# first tabs and the picture of the graph; then 1->2, 1->3, 2->3, 2->4, 3->4
# (no circuit) for the levels, the value editor and the maximum path; then
# 1->2, 1->3, 2->4, 3->4 valued 3, 1, 1, 3 for the picture of its two best
# paths from 1 to 4. The first run also shows the explanation of the
# properties beside the picture that draws its facts.
# With GRAPHE_REVIEW_SHOTS=DIR it also puts in DIR, to be looked at and not
# kept, the explanation of each tab, and the pictures of the complete graphs
# on 6 and 17 vertices; GRAPHE_SKIP_SETUP=1 uses the program built already.
# Usage: scripts/screenshots.sh [OUTPUT_DIR]   (default docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
mkdir -p "$out"
review=${GRAPHE_REVIEW_SHOTS:+$(realpath -m "$GRAPHE_REVIEW_SHOTS")}
[ -z "$review" ] || mkdir -p "$review"
[ -n "${GRAPHE_SKIP_SETUP:-}" ] || scripts/setup.sh screenshots

. scripts/virtual_display.sh

start_xvfb 1280x1024 || { cat "$work/xvfb.log"; exit 1; }
background openbox >"$work/openbox.log" 2>&1
sleep 1
start() {
    QT_QPA_PLATFORM=xcb background build-release/graphe >"$work/graphe.log" 2>&1
}

# The one visible window of that exact title, waited for.
window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$(sed 's/[.]/\\./g' <<<"$1")\$" | head -1) ||
        { echo "screenshots: no window \"$1\"" >&2; cat "$work/graphe.log" >&2; exit 1; }
    echo "$id"
}
keys() {
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.25
    done
}
typed() {
    xdotool type --delay 40 "$1"
    sleep 0.25
}
# The window with its frame, as openbox draws it (title and icon).
shot() {
    sleep 0.4
    import -frame -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}
# A shot to look at only, when asked for.
review_shot() {
    [ -z "$review" ] && return 0
    sleep 0.4
    import -frame -window "$1" "$review/$2.png"
    echo "$review/$2.png"
}
# Ctrl+E in the analysis window, a shot of the explanation, Escape.
review_explanation() {
    [ -z "$review" ] && return 0
    xdotool windowactivate --sync "$1"
    keys ctrl+e
    review_shot "$(window "Explications...")" "$2"
    keys Escape
    xdotool windowactivate --sync "$1"
    sleep 0.3
}
# In "Remplissage...", from vertex 1: the successors of each vertex in turn,
# each by Tab to "&Ajouter un suivant", Space, the number and "&Confirmer";
# then "Noeud &suivant".
successors() {
    for list in "$@"; do
        for s in $list; do
            keys Tab space
            typed "$s"
            keys alt+c
        done
        keys alt+s
    done
}

start
menu=$(window "Menu...")
typed 4
shot "$menu" menu
keys alt+l  # "Par &Liste"
form1=$(window "Remplissage...")
successors 2 3 "1 4" ""
keys ctrl+d  # "Dessiner le graphe"
picture=$(window "Dessin du graphe...")
shot "$picture" picture-typical-run
keys Escape
xdotool windowactivate --sync "$form1"
keys alt+p alt+p  # back to vertex 3: successors 1 and 4, predecessor 2
shot "$form1" Form1
keys alt+r  # "<---   &Retour"

window "Menu..." >/dev/null
keys alt+m  # "Par &Matrice"
form4=$(window "Remplissage par matrice...")
shot "$form4" Form4
keys alt+r

window "Menu..." >/dev/null
keys alt+n  # "A&nalyse"
analyse=$(window "Analyse...")
shot "$analyse" f_analyse-properties
# The explanation of the properties beside the picture drawing its facts.
keys ctrl+d
picture=$(window "Dessin du graphe...")
xdotool windowactivate --sync "$analyse"
keys ctrl+e  # "Expliquer"
explanation=$(window "Explications...")
xdotool windowsize --sync "$explanation" 560 520
sleep 0.4
import -frame -window "$explanation" "$work/explanation.png"
import -frame -window "$picture" "$work/picture.png"
convert "$work/explanation.png" "$work/picture.png" -background white -gravity north +append \
    "$out/explanation-beside-picture.png"
echo "$out/explanation-beside-picture.png"
review_shot "$picture" picture-witness-properties
keys Escape
xdotool windowactivate --sync "$picture"
keys Escape
xdotool windowactivate --sync "$analyse"
sleep 0.3
keys Tab Right  # from "<----   &Retour" to the tab bar, then the next tab
keys Tab
for v in 1 2 3 4; do
    typed "$v"
    keys Tab
done
keys alt+t  # "&Tester"
shot "$analyse" f_analyse-path
review_explanation "$analyse" explanation-path
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Right
keys alt+a  # "&Analyser le GRPH"
shot "$analyse" f_analyse-circuits
review_explanation "$analyse" explanation-circuits
keys Right
keys alt+a  # "&Afficher les niveaux": circuits exist, go on?
question=$(window "Circuit détécté...")
shot "$question" question
keys alt+n  # "&Non"
review_explanation "$analyse" explanation-levels-circuit
keys alt+r
window "Menu..." >/dev/null
keys alt+q  # "&Quitter"
window "Quitter" >/dev/null
keys alt+o  # "&Oui"
wait "${background_pids[-1]}" || true

start
window "Menu..." >/dev/null
typed 4
keys alt+l
window "Remplissage..." >/dev/null
successors "2 3" "3 4" 4
keys alt+r
window "Menu..." >/dev/null
keys alt+n
analyse=$(window "Analyse...")
keys Tab Right Right Right
keys alt+a  # "&Afficher les niveaux"
shot "$analyse" f_analyse-levels
keys Right
keys alt+p  # "Rem&plir la matrice"
editor=$(window "Remplissage de la matrice...")
keys alt+z  # "Remise à &Zero": every arc worth 1
shot "$editor" f_matrice
keys alt+r
xdotool windowactivate --sync "$analyse"
sleep 0.3
keys Tab
typed 1
keys Tab
typed 4
keys alt+m  # "Chemin &MAX"
shot "$analyse" f_analyse-max-path
keys alt+r
window "Menu..." >/dev/null
keys alt+q alt+o  # "&Quitter", "&Oui"
wait "${background_pids[-1]}" || true

start
window "Menu..." >/dev/null
typed 4
keys alt+l
window "Remplissage..." >/dev/null
successors "2 3" 4 4
keys alt+r
window "Menu..." >/dev/null
keys alt+n
analyse=$(window "Analyse...")
keys Tab Right Right Right
keys alt+a  # "&Afficher les niveaux": { 1 }, { 2 - 3 }, { 4 }
keys Right
keys alt+p  # "Rem&plir la matrice"
window "Remplissage de la matrice..." >/dev/null
# From the first cell, each value typed on its cell and stored by Enter.
keys ctrl+Home Right
typed 3
keys Return Right
typed 1
keys Return Down Right
typed 1
keys Return Down
typed 3
keys Return alt+r
xdotool windowactivate --sync "$analyse"
sleep 0.3
keys Tab
typed 1
keys Tab
typed 4
keys alt+m ctrl+d  # "Chemin &MAX", then "Dessiner le graphe"
picture=$(window "Dessin du graphe...")
shot "$picture" picture-max-path
review_explanation "$analyse" explanation-max-path

# The complete graphs on 6 and 17 vertices, entered in "Remplissage par
# matrice..." by the arrows and Space, then drawn.
complete_graph() {
    local n=$1 row col
    xdotool windowactivate --sync "$analyse"
    keys alt+r
    window "Menu..." >/dev/null
    keys alt+q alt+o
    wait "${background_pids[-1]}" || true
    start
    window "Menu..." >/dev/null
    typed "$n"
    keys alt+m
    window "Remplissage par matrice..." >/dev/null
    keys ctrl+Home
    local presses=()
    for ((row = 1; row <= n; row++)); do
        for ((col = 1; col <= n; col++)); do
            [ "$row" -ne "$col" ] && presses+=(space)
            [ "$col" -lt "$n" ] && presses+=(Right)
        done
        presses+=(Home Down)
    done
    xdotool key --delay 15 "${presses[@]}"
    keys ctrl+d
    review_shot "$(window "Dessin du graphe...")" "picture-complete-$n"
    keys Escape
    analyse=$(window "Remplissage par matrice...")
}
if [ -n "$review" ]; then
    complete_graph 6
    complete_graph 17
fi

# The icon as desktops show it, at 48 and 256 pixels, on a light and on a
# dark background.
icon=packaging/icons/hicolor
convert -size 680x300 xc:'#f2f2f2' \( -size 340x300 xc:'#2b2b2b' \) -geometry +340+0 -composite \
    "$icon/256x256/apps/org.example.graphe.png" -geometry +22+22 -composite \
    "$icon/48x48/apps/org.example.graphe.png" -geometry +284+22 -composite \
    "$icon/256x256/apps/org.example.graphe.png" -geometry +362+22 -composite \
    "$icon/48x48/apps/org.example.graphe.png" -geometry +624+22 -composite \
    "$out/icon.png"
echo "$out/icon.png"
