#!/usr/bin/python3
"""The keyboard run, checked from outside as a screen reader sees it.

Starts the real program, finds its windows and controls over AT-SPI, enters a
whole graph and its values by the keyboard alone (keys sent by xdotool to the
X display), and checks every result through AT-SPI: the typical run's arcs in
"Remplissage...", arcs toggled with the arrows and Space in the matrix, the
values of the best-path example (1->2 worth 3, 1->3 worth 1, 2->4 worth 1,
3->4 worth 3) typed with arrows, digits and Enter in the value editor, the
levels, then "Chemin &MAX" giving the two best paths, and the
picture of the graph opened by Ctrl+D, read in words, closed by Escape. The
explanations are read by Ctrl+E: the typical run's properties, then the best
paths, each with its total, and the picture drawing what the explanation says.

Run by run.sh, which gives it a display and a D-Bus session of its own.
Usage: keyboard_run.py PROGRAM
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# Every wait is for a state, polled; this only guards against a hang, and a
# busy machine never comes near it.
TIMEOUT = 60


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """probe()'s first true result; AT-SPI objects may vanish while windows
    change, so a probe that raises is tried again, unless it raised Failure:
    the run cannot go on (the program ended)."""
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        try:
            result = probe()
            if result:
                return result
        except Failure:
            raise
        except Exception as error:  # noqa: BLE001 - a vanished object
            last = error
        time.sleep(0.05)
    raise Failure(f"no {what} after {timeout} s" + (f" (last: {last})" if last else ""))


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(c for c in node if c is not None)


def find(root, role, name=None, description=None):
    for node in descendants(root):
        if node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        return node
    return None


def states(node):
    return node.getState()


def text(node):
    """What the control shows: a field's text, a label's caption."""
    if node.getRoleName() == "text":
        return node.queryText().getText(0, -1)
    return node.name


class Run:
    def __init__(self, program):
        # The registry is up before the program looks for it.
        wait_for("accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        # The program's own output, in a file of this run only: what a
        # failure shows is what this program said.
        self.output = tempfile.NamedTemporaryFile(prefix="graphe-output-", suffix=".log")
        self.process = subprocess.Popen([program], env=env, stdout=self.output, stderr=subprocess.STDOUT)
        self.app = wait_for("program on the accessibility bus", self._find_app)

    def said(self):
        with open(self.output.name, errors="replace") as f:
            return f.read()

    def _find_app(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended ({self.process.returncode}): {self.said()}")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "graphe":
                return app
        return None

    def window(self, title):
        """The shown window of that title, given the keyboard focus."""

        def shown():
            for w in self.app:
                if w is not None and w.name == title and states(w).contains(pyatspi.STATE_SHOWING):
                    return w
            return None

        w = wait_for(f'window "{title}"', shown)
        subprocess.run(["xdotool", "search", "--sync", "--name", f"^{title.replace('.', '[.]')}$",
                        "windowfocus", "--sync"], check=True, timeout=TIMEOUT, stdout=subprocess.DEVNULL)
        wait_for(f'"{title}" active', lambda: states(w).contains(pyatspi.STATE_ACTIVE))
        return w

    def gone(self, title):
        wait_for(f'"{title}" closed', lambda: all(w is None or w.name != title or
                                                 not states(w).contains(pyatspi.STATE_SHOWING)
                                                 for w in self.app))

    def end(self):
        self.process.kill()
        self.process.wait()
        self.output.close()


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=TIMEOUT)


def typed(characters):
    subprocess.run(["xdotool", "type", "--delay", "30", characters], check=True, timeout=TIMEOUT)


def expect(what, probe, expected):
    """Waits for probe() to give expected, as the program handles the keys
    sent before."""
    got = [None]

    def matches():
        got[0] = probe()
        return got[0] == expected

    try:
        wait_for(what, matches)
    except Failure:
        raise Failure(f"{what}: {got[0]!r}, expected {expected!r}") from None
    print(f"ok  {what}: {expected!r}")


def control(window, what, role, name=None, description=None):
    return wait_for(what, lambda: find(window, role, name, description))


def cells(table):
    """The value of each cell, from its name "i vers j : value" (checked)."""
    t = table.queryTable()
    values = []
    for r in range(t.nRows):
        row = []
        for c in range(t.nColumns):
            name = t.getAccessibleAt(r, c).name
            arc = f"{r + 1} vers {c + 1} : "
            row.append(name[len(arc):] if name.startswith(arc) else f"<{name!r} is not named by its arc>")
        values.append(row)
    return values


def headers(table):
    t = table.queryTable()
    return ([t.getRowHeader(r).name for r in range(t.nRows)], [t.getColumnHeader(c).name for c in range(t.nColumns)])


def focused_cell(table):
    t = table.queryTable()
    for r in range(t.nRows):
        for c in range(t.nColumns):
            if states(t.getAccessibleAt(r, c)).contains(pyatspi.STATE_FOCUSED):
                return (r + 1, c + 1)
    return None


def focused(node):
    return states(node).contains(pyatspi.STATE_FOCUSED)


def main(program):
    run = Run(program)
    try:
        steps(run)
    except Failure:
        said = run.said()
        if said:
            print("the program said:\n" + said, file=sys.stderr)
        raise
    finally:
        run.end()
    print("the keyboard run passed")


def steps(run):
    """The keyboard run itself."""
    # The menu: the count, then "Par &Liste".
    menu = run.window("Menu...")
    count = control(menu, "the count field", "text", "Nombre de sommet :")
    typed("4")
    expect("the count typed", lambda: text(count), "4")
    keys("alt+l")

    # The typical run's arcs, vertex by vertex: "&Ajouter un suivant", the
    # successor, Enter; "Noeud &suivant".
    form1 = run.window("Remplissage...")
    successor = control(form1, "the successor field", "text", "Suivant à ajouter")
    for arcs in (["2"], ["3"], ["1", "4"]):
        for s in arcs:
            keys("alt+a")
            wait_for("the successor field focused", lambda: focused(successor))
            typed(s)
            keys("Return")
        if arcs != ["1", "4"]:
            keys("alt+s")
    frame = control(form1, "the successor list", "panel", "liste des suivant :")
    expect("successors of vertex 3", lambda: find(frame, "label").name, "X 1, X 4, ")
    keys("alt+r")

    menu = run.window("Menu...")
    count = control(menu, "the count field", "text", "Nombre de sommet :")
    expect("the count kept", lambda: text(count), "4")
    expect("the count locked", lambda: states(count).contains(pyatspi.STATE_SENSITIVE), False)

    # The typical run's properties explained, then back to the menu.
    keys("alt+n")
    analyse = run.window("Analyse...")
    expect("a- symmetric", lambda: find(analyse, "label", description="a- Symétries").name, "Noooo")
    keys("ctrl+e")
    explanation = run.window("Explications...")
    words = control(explanation, "the explanation", "text", "Explication des réponses de l'onglet affiché")
    expect("the properties explained", lambda: text(words).split("\n\n")[:2],
           ["Propriétés du graphe", "a- Symétrique : Noooo"])
    wait_for("the explanation gives the arc without its reverse", lambda: "L'arc 1 → 2 existe" in text(words))
    keys("Escape")
    run.gone("Explications...")
    analyse = run.window("Analyse...")
    keys("alt+r")
    menu = run.window("Menu...")
    keys("alt+m")

    # The matrix: the arcs read back, then toggled from the typical run to
    # the best-path example with the arrows and Space.
    form4 = run.window("Remplissage par matrice...")
    grid = control(form4, "the adjacency grid", "table", "Matrice d'adjacence")
    expect("Form4's headers", lambda: headers(grid), (["1", "2", "3", "4"], ["1", "2", "3", "4"]))
    expect("Form4's cells", lambda: cells(grid),
           [["0", "1", "0", "0"], ["0", "0", "1", "0"], ["1", "0", "0", "1"], ["0", "0", "0", "0"]])
    keys("ctrl+Home")
    expect("the current cell", lambda: focused_cell(grid), (1, 1))
    keys("Right", "Right", "space", "Down", "space", "Right", "space")
    expect("the current cell", lambda: focused_cell(grid), (2, 4))
    keys("Down", "Left", "Left", "Left", "space", "Left")
    expect("the current cell", lambda: focused_cell(grid), (3, 1))
    expect("Form4's cells", lambda: cells(grid),
           [["0", "1", "1", "0"], ["0", "0", "0", "1"], ["0", "0", "0", "1"], ["0", "0", "0", "0"]])
    keys("alt+r")

    # The analysis window: the levels, then the value editor.
    menu = run.window("Menu...")
    keys("alt+n")
    analyse = run.window("Analyse...")
    expect("a- symmetric", lambda: find(analyse, "label", description="a- Symétries").name, "Noooo")
    keys("Tab", "Right", "Right", "Right")  # the tab strip, then the fourth tab
    control(analyse, "the levels button", "push button", "Afficher les niveaux")
    keys("alt+a")
    for level, shown in enumerate(["{ 1 }", "{ 2 - 3 }", "{ 4 }"]):
        box = control(analyse, f"level {level}", "text", f"Niveau {level}" +
                      (" " if level != 3 else "") + "." * 28)
        expect(f"level {level}", lambda: text(box), shown)
    keys("ctrl+Tab", "Tab")  # the fifth tab, then its first field
    first = control(analyse, "the first vertex", "text", "Premier Noeud")
    second = control(analyse, "the second vertex", "text", "Second Noeud")
    wait_for("the first vertex focused", lambda: focused(first))
    typed("1")
    keys("Tab")
    wait_for("the second vertex focused", lambda: focused(second))
    typed("4")
    keys("alt+p")

    editor = run.window("Remplissage de la matrice...")
    values = control(editor, "the value grid", "table", "Matrice des valeurs")
    box = control(editor, "the value box", "text", "Valeur de l'arc")
    expect("the editor's headers", lambda: headers(values), (["1", "2", "3", "4"], ["1", "2", "3", "4"]))
    # The arcs added in the matrix have the value 1, those of the list 0.
    expect("the values as opened", lambda: cells(values),
           [["0", "0", "1", "0"], ["0", "0", "0", "1"], ["0", "0", "0", "0"], ["0", "0", "0", "0"]])
    keys("ctrl+Home", "Right")
    typed("3")
    wait_for("the value box focused", lambda: focused(box))
    keys("Return", "Right")
    typed("1")
    keys("Return", "Down", "Right")
    typed("1")
    keys("Return", "Down")
    typed("3")  # left in the box: "Chemin &MAX" must read it all the same
    expect("the value box", lambda: text(box), "3")
    expect("the values", lambda: cells(values),
           [["0", "3", "1", "0"], ["0", "0", "0", "1"], ["0", "0", "0", "0"], ["0", "0", "0", "0"]])

    # Back to the analysis window, the editor still open.
    analyse = run.window("Analyse...")
    expect("the vertices", lambda: (text(first), text(second)), ("1", "4"))
    keys("alt+m")
    expect("path 1", lambda: text(find(analyse, "text", "Chemin 1")), "1  ---> 2  ---> 4 ")
    expect("path 2", lambda: text(find(analyse, "text", "Chemin 2")), "1  ---> 3  ---> 4 ")
    expect("path 3", lambda: text(find(analyse, "text", "Chemin 3")), "")
    expect("the values", lambda: cells(values),
           [["0", "3", "1", "0"], ["0", "0", "0", "1"], ["0", "0", "0", "3"], ["0", "0", "0", "0"]])

    # The picture: the graph and its two paths in words.
    keys("ctrl+d")
    picture = run.window("Dessin du graphe...")
    paths_in_words = ("4 sommets, 4 arcs : 1 vers 2 (valeur 3), 1 vers 3 (valeur 1), 2 vers 4 (valeur 1), "
                      "3 vers 4 (valeur 3). Chemin MAX 1 (valeur 4) : 1 vers 2 vers 4. "
                      "Chemin MAX 2 (valeur 4) : 1 vers 3 vers 4.")
    expect("the picture in words", lambda: picture.description, paths_in_words)

    # The best paths explained, each with its total; the picture draws what
    # the explanation says while it is open.
    analyse = run.window("Analyse...")
    keys("ctrl+e")
    explanation = run.window("Explications...")
    words = control(explanation, "the explanation", "text", "Explication des réponses de l'onglet affiché")
    expect("the best paths explained", lambda: text(words).split("\n\n")[0],
           "Chemin de plus grande valeur de 1 à 4")
    for part in ("1 → 2 → 4 : valeur 3 + 1 = 4.", "1 → 3 → 4 : valeur 1 + 3 = 4."):
        wait_for(f"the explanation says {part!r}", lambda: part in text(words))
    keys("Escape")
    run.gone("Explications...")
    picture = run.window("Dessin du graphe...")
    expect("the picture in words", lambda: picture.description, paths_in_words)
    keys("Escape")
    run.gone("Dessin du graphe...")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        main(sys.argv[1])
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")
