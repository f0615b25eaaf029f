#!/usr/bin/python3
"""The typical run and the best-path example, heard through Orca.

Starts openbox, Orca (its debug log line-buffered, so that each utterance is
in the file as soon as it is spoken) and the program; then drives the program
by the keyboard alone (xdotool): the typical run's arcs by successor lists and
its analysis tab by tab (the path 1, 2, 3 tested, the circuits, the levels
after the question), then the arcs toggled in the matrix to the best-path
example, its levels, a vertex out of range, the values typed in the editor
and "Chemin &MAX". After each step it waits until Orca has said what a blind
student needs to hear there: the vertex shown and its two lists, each arc
toggled, each value stored, each answer of each tab, the field the focus is
in. Fails with the utterances heard during the step when one is missing.
Prints what Orca said at each step; checks at the end that the words went
through speech-dispatcher to espeak-ng.

Run by run.sh, which gives it a display, a D-Bus session and a home of its
own. Usage: orca_run.py PROGRAM WORK_FOLDER
"""

import os
import re
import subprocess
import sys
import time

GUARD = 60  # seconds: a hang guard, never a measure of speed

# Orca's own start-up, line-buffered: its log is read while it runs.
ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        return plain_open(file, mode, 1, **kwargs)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--replace", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{[^{}]*\})?\s*$")


class Failure(Exception):
    pass


class Orca:
    """Orca running, and what it has said so far."""

    def __init__(self, work):
        self.log_path = os.path.join(work, "orca.log")
        open(self.log_path, "w").close()
        said = open(os.path.join(work, "orca.err"), "w")
        self.process = subprocess.Popen([sys.executable, "-c", ORCA, self.log_path], stdout=said, stderr=said)
        self.log = open(self.log_path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.heard = []

    def read(self):
        chunk = self.log.read()
        if not chunk:
            return
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            m = SPOKEN.search(line)
            if m:
                self.heard.append(m.group(1))

    def wait(self, since, wanted, what):
        """Waits until every text of wanted has been said since the mark."""
        end = time.monotonic() + GUARD
        while True:
            if self.process.poll() is not None:
                raise Failure(f"{what}: Orca ended")
            self.read()
            said = self.heard[since:]
            missing = [w for w in wanted if not any(w in u for u in said)]
            if not missing:
                return
            if time.monotonic() > end:
                raise Failure(f"{what}: not heard {missing!r} within {GUARD} s; heard {said!r}")
            time.sleep(0.05)

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=GUARD)


def typed(characters):
    subprocess.run(["xdotool", "type", "--delay", "30", characters], check=True, timeout=GUARD)


def state(vertex, successors, predecessors):
    """What the successor-list window says of the vertex it shows."""
    return (f"Sommet {vertex}. liste des suivant : {successors or 'aucun'}. "
            f"liste des precedents : {predecessors or 'aucun'}.")


# Where the focus goes once the successor's field is disabled again.
FOCUS_BACK = "Noeud suivant bouton"

# The steps of the run: what the student does, what Orca must say then (and,
# for some, what it must not say).
# An action is a key combination for xdotool, or ("type", text).
STEPS = [
    ("the menu", [], ["Menu...", "Nombre de sommet : texte"]),
    ("the count", [("type", "4")], ["4"]),
    ("Par Liste", ["alt+l"], ["Remplissage...", state(1, "", "")]),
    ("Ajouter un suivant", ["alt+a"], ["Suivant à ajouter texte"]),
    ("nothing confirmed", ["Return"], ["vous devez entrez une valeure strictement positive !!!"]),
    ("the message read", ["Return"], ["Suivant à ajouter texte"]),
    ("1 -> 2 confirmed", [("type", "2"), "Return"], [state(1, "2", ""), FOCUS_BACK]),
    ("Noeud suivant", ["alt+s"], [state(2, "", "1")]),
    ("Ajouter un suivant", ["alt+a"], ["Suivant à ajouter texte"]),
    ("2 -> 3 confirmed", [("type", "3"), "Return"], [state(2, "3", "1"), FOCUS_BACK]),
    ("Noeud suivant", ["alt+s"], [state(3, "", "2")]),
    ("Ajouter un suivant", ["alt+a"], ["Suivant à ajouter texte"]),
    ("3 -> 1 confirmed", [("type", "1"), "Return"], [state(3, "1", "2"), FOCUS_BACK]),
    ("Ajouter un suivant", ["alt+a"], ["Suivant à ajouter texte"]),
    ("3 -> 4 confirmed", [("type", "4"), "Return"], [state(3, "1, 4", "2"), FOCUS_BACK]),
    ("Noeud Precedent", ["alt+p"], [state(2, "3", "1")]),
    ("Ajouter un suivant", ["alt+a"], ["Suivant à ajouter texte"]),
    ("Annuler", ["Escape"], [state(2, "3", "1")]),
    ("Retour", ["alt+r"], ["Menu...", "Nombre de sommet : 4"]),
    # The analysis of the typical run, tab by tab.
    ("Analyse", ["alt+n"], ["Analyse...", "a- Symétries : Noooo. b- Antisymétrique : Noooo. "
                            "c- Fortement connexe : Noooo. d- Graphe complet : Noooo."]),
    ("the tab strip", ["Tab"], ["Propriétés liste d’onglets"]),
    ("the path test", ["Right"], ["Chemin onglet"]),
    ("the path's first vertex", ["Tab"], ["Sommet 1 du chemin texte"]),
    ("the path's second vertex", [("type", "1"), "Tab"], ["Sommet 2 du chemin texte"]),
    ("the path's third vertex", [("type", "2"), "Tab"], ["Sommet 3 du chemin texte"]),
    ("Tester", [("type", "3"), "alt+t"],
     ["Hamiltonien : Noooo. Pré-hamiltonien : Noooo. Eulérien : Noooo. Pré-uelérien : Noooo."]),
    ("the circuits", ["ctrl+Tab"], ["Analyser le GRPH bouton"]),
    ("Analyser le GRPH", ["alt+a"], ["Les circuits du graphe : 1. 1 vers 2 vers 3 vers 1."]),
    ("the count by Tab", ["Tab"], ["Les circuits du graphe", "1"]),
    ("the circuit by Tab", ["Tab"], ["1 vers 2 vers 3 vers 1 étiquette"]),
    ("the levels", ["ctrl+Tab"], ["Afficher les niveaux bouton"]),
    ("Afficher les niveaux", ["alt+a"],
     ["Le graph a un ou plusieurs circuits !!!, voulez vous afficher les niveaux quand même ?"]),
    ("Oui", ["alt+o"], ["Niveau 0 : "]),
    ("the first level by Tab", ["Tab"], ["Niveau 0", "lecture seule"]),
    ("Retour", ["alt+r"], ["Menu...", "Nombre de sommet : 4"]),
    # The arcs toggled from the typical run to the best-path example.
    ("Par Matrice", ["alt+m"], ["Remplissage par matrice...", "Matrice d'adjacence"]),
    ("the first cell", ["ctrl+Home"], ["1 vers 1 : 0"]),
    ("to 1 -> 3", ["Right", "Right"], ["1 vers 3 : 0"]),
    ("1 -> 3 added", ["space"], ["1 vers 3 : 1"]),
    ("to 2 -> 3", ["Down"], ["2 vers 3 : 1"]),
    ("2 -> 3 removed", ["space"], ["2 vers 3 : 0"]),
    ("to 2 -> 4", ["Right"], ["2 vers 4 : 0"]),
    ("2 -> 4 added", ["space"], ["2 vers 4 : 1"]),
    ("to 3 -> 1", ["Down", "Left", "Left", "Left"], ["3 vers 1 : 1"]),
    ("3 -> 1 removed", ["space"], ["3 vers 1 : 0"]),
    ("Retour", ["alt+r"], ["Menu...", "Nombre de sommet : 4"]),
    # The best path from 1 to 4, its arcs given their values.
    ("Analyse", ["alt+n"], ["Analyse...", "a- Symétries : Noooo."]),
    ("the tab strip", ["Tab"], ["Propriétés"]),
    ("the levels", ["Right", "Right", "Right"], ["Niveaux onglet"]),
    ("Afficher les niveaux", ["alt+a"], ["Niveau 0 : 1. Niveau 1 : 2, 3. Niveau 2 : 4."]),
    ("the last tab", ["ctrl+Tab"], ["Chemin de valeur onglet"]),
    ("the first vertex", ["Tab"], ["Premier Noeud texte"]),
    ("a vertex beyond the count", [("type", "9"), "Tab"],
     ["Vous devez entrer un nombre <= au nombre d'elements ( 4 ) !!!"]),
    ("back in the first vertex", ["Return"], ["Premier Noeud texte"], ["Second Noeud"]),
    ("the second vertex", ["BackSpace", ("type", "1"), "Tab"], ["Second Noeud : texte"]),
    ("Remplir la matrice", [("type", "4"), "alt+p"], ["Remplissage de la matrice...", "Matrice des valeurs"]),
    ("to 1 -> 2", ["ctrl+Home", "Right"], ["1 vers 2 : 0"]),
    ("the value box", [("type", "3")], ["Valeur de l'arc 1 vers 2 texte"]),
    ("1 -> 2 worth 3", ["Return"], ["1 vers 2 : 3"]),
    ("to 3 -> 4", ["Down", "Down", "Right", "Right"], ["3 vers 4 : 0"]),
    ("the value box by F2", ["F2"], ["Valeur de l'arc 3 vers 4"]),
    ("3 -> 4 worth 3", [("type", "3"), "Return"], ["3 vers 4 : 3"]),
    ("back to the analysis", ["alt+r"], ["Analyse..."]),
    ("Chemin MAX", ["alt+m"], ["Chemin 1 : 1 vers 2 vers 4. Chemin 2 : 1 vers 3 vers 4."]),
]


def spoken_through(work, orca):
    """The words went on to speech-dispatcher, which spoke them by espeak-ng."""
    with open(orca.log_path, encoding="utf-8", errors="replace") as log:
        if "SPEECH DISPATCHER: Speaking" not in log.read():
            raise Failure("Orca gave nothing to speech-dispatcher")
    try:
        with open(os.path.join(work, "speech-dispatcher.log"), encoding="utf-8", errors="replace") as log:
            started = "Module espeak-ng started successfully" in log.read()
    except OSError:
        started = False
    if not started:
        raise Failure("speech-dispatcher did not start espeak-ng")


def main(program, work):
    window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(work)
    app = None
    try:
        orca.wait(0, ["Lecteur d’écran activé"], "Orca's start")
        app = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "program.err"), "w"))
        for what, actions, wanted, *unwanted in STEPS:
            since = len(orca.heard)
            for action in actions:
                if isinstance(action, tuple):
                    typed(action[1])
                else:
                    keys(action)
            orca.wait(since, wanted, what)
            for u in unwanted[0] if unwanted else []:
                if any(u in said for said in orca.heard[since:]):
                    raise Failure(f"{what}: heard {u!r}: {orca.heard[since:]!r}")
            if app.poll() is not None:
                raise Failure(f"{what}: the program ended")
            print(f"ok  {what}: " + " | ".join(orca.heard[since:]))
        spoken_through(work, orca)
    finally:
        if app:
            app.kill()
            app.wait()
        orca.end()
        window_manager.terminate()
        window_manager.wait()
    print("the screen reader run passed")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        # What Orca and the program said of their own end tells why.
        for name in ("orca.err", "program.err", "orca.log"):
            path = os.path.join(sys.argv[2], name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    tail = f.read()[-3000:]
                if tail.strip():
                    print(f"--- the end of {name}:\n{tail}")
        sys.exit(f"FAILED: {failure}")
