#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_entry and fuzz_analysis (the layouts are
described at the top of each target). The seeds are committed; run this again
after changing a layout."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, "seeds", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(bytes(data))


# ---- fuzz_entry: one byte per action, then what the action needs.

def text(t):
    return [len(t)] + list(t.encode("latin-1"))


class Entry:
    def __init__(self):
        self.data = []

    def menu_type(self, t): self.data += [0] + text(t); return self
    def by_list(self): self.data += [1]; return self
    def by_matrix(self): self.data += [2]; return self
    def analysis(self): self.data += [3]; return self
    def quit(self, yes): self.data += [4, 1 if yes else 0]; return self
    # Form1
    def previous(self): self.data += [0]; return self
    def next(self): self.data += [1]; return self
    # The successor as a raw text (a first byte of 160 or more).
    def add(self, t): self.data += [2, 3, 255] + text(t) + [4]; return self
    def cancel(self): self.data += [5]; return self
    def form1_return(self): self.data += [6]; return self
    # Form4
    def click_arc(self, r, c): self.data += [1, r, c]; return self
    def form4_return(self): self.data += [0]; return self
    # f_analyse
    def open_editor(self): self.data += [1]; return self
    def analysis_return(self): self.data += [0]; return self
    # f_matrice (bytes of 128 and more, op % 6 the action)
    def type_value(self, t): self.data += [132] + text(t); return self
    def click_value(self, r, c): self.data += [128, r, c]; return self
    def background(self): self.data += [129]; return self
    def reset(self): self.data += [130]; return self
    def close_editor(self): self.data += [131]; return self


def entry_seeds():
    # The typical run: four vertices by lists, then values, then the matrix.
    yield "typical_run", (Entry().menu_type("4").by_list()
                          .add("2").next().add("3").next().add("1").add("4").form1_return()
                          .analysis().open_editor()
                          .click_value(1, 2).type_value("7").click_value(2, 3).type_value("x")
                          .click_value(3, 3).type_value("5").click_value(1, 1).reset().close_editor()
                          .analysis_return().by_matrix().click_arc(1, 2).click_arc(2, 1).click_arc(3, 3)
                          .form4_return().quit(True))
    # Counts the menu refuses, then the largest.
    yield "menu_counts", (Entry().menu_type("").by_list().menu_type("  ").by_list().menu_type(".5")
                          .by_matrix().menu_type("3a").by_list().menu_type("-3").analysis()
                          .quit(False).menu_type("99").by_matrix().click_arc(99, 98).form4_return().by_list())
    yield "leading_space", Entry().menu_type(" 5").by_list().add("6").add("0").add(".4").add(".6").add("03").cancel()
    yield "loop_and_round", (Entry().menu_type("3").by_list().add("1").add("2.5").previous().add("-1")
                             .form1_return().by_matrix().click_arc(1, 1).click_arc(0, 2).click_arc(2, 0))
    # The editor stays open behind the menu and the other windows.
    yield "editor_left_open", (Entry().menu_type("2").analysis().open_editor().click_value(1, 2)
                               .type_value("-4").background().click_value(2, 1).type_value("0")
                               .analysis_return().by_list().click_value(1, 2).add("2").type_value("&H"))
    yield "big_values", (Entry().menu_type("12").analysis().open_editor().click_value(11, 12).type_value("99")
                         .click_value(12, 11).type_value("9e").click_value(10, 10).type_value(".5")
                         .click_value(1, 1))


# ---- fuzz_analysis: a header of 16 bytes, the arcs, their values.

def count_byte(n):
    if n <= 14:
        return n - 1
    return next(b for b in range(208, 256) if 15 + (b - 208) * 84 // 47 == n)


def vertex_byte(v, n):
    return next(b for b in range(1, 224) if b % (n + 2) == v)


def value_byte(v):
    return next(b for b in range(0, 224) if (1 + b % 3 if b < 128 else 1 + b % 99) == v)


def analysis(n, arcs, first, second, path=(), flags=0, values=None):
    """arcs: (i, j) pairs; values: {(i, j): value}, 1 by default."""
    values = values or {}
    data = [count_byte(n), first, second, flags, 0, 0]
    boxes = [vertex_byte(v, n) for v in path][:10]
    data += boxes + [0] * (10 - len(boxes))
    arc_set = set(arcs)
    if n <= 14:
        bits = [1 if (1 + k // n, 1 + k % n) in arc_set else 0 for k in range(n * n)]
        for k in range(0, n * n, 8):
            data.append(sum(bit << q for q, bit in enumerate(bits[k:k + 8])))
    else:
        data.append(len(arcs))
        for i, j in arcs:
            data += [i - 1, j - 1]
    for i in range(1, n + 1):
        for j in range(1, n + 1):
            if (i, j) in arc_set:
                data.append(value_byte(values.get((i, j), 1)))
    return data


def analysis_seeds():
    diamond = [(1, 2), (1, 3), (2, 4), (3, 4)]
    yield "two_best_paths", analysis(4, diamond, 1, 4, values={(1, 2): 3, (1, 3): 1, (2, 4): 1, (3, 4): 3})
    yield "one_best_path", analysis(4, diamond, 1, 4, values={(1, 2): 3, (1, 3): 2, (2, 4): 1, (3, 4): 3})
    yield "triangle_eulerian", analysis(3, [(1, 2), (2, 3), (3, 1)], 1, 3, path=(1, 2, 3, 1))
    yield "triangle_hamiltonian", analysis(3, [(1, 2), (2, 3), (3, 1)], 2, 2, path=(1, 2, 3), flags=1)
    yield "all_six_arcs", analysis(3, [(i, j) for i in (1, 2, 3) for j in (1, 2, 3) if i != j], 1, 2)
    yield "two_circuits", analysis(5, [(1, 2), (2, 3), (3, 1), (3, 4), (4, 5), (5, 3)], 1, 5, flags=4)
    yield "loop", analysis(2, [(2, 2)], 1, 2, values={(2, 2): 50})
    yield "fed_triangle", analysis(4, [(4, 1), (1, 2), (2, 3), (3, 1)], 4, 3, flags=2)
    # Past the last vertex: "2" is no path of a one-vertex graph.
    yield "past_the_last_vertex", analysis(1, [], 1, 1, path=(2,))
    yield "chain_of_eight", analysis(8, [(v, v + 1) for v in range(1, 8)], 1, 8, path=range(1, 9))
    ten = [(1, a) for a in range(2, 6)] + [(a, b) for a in range(2, 6) for b in range(6, 10)]
    ten += [(b, 10) for b in range(6, 10)] + [(10, 11)]
    yield "ten_paths_kept", analysis(11, ten, 1, 11)
    yield "back_arc", analysis(12, [(i, j) for i in range(1, 13) for j in range(i + 1, 13)] + [(12, 1)], 1, 12)
    yield "chain_of_99", analysis(99, [(v, v + 1) for v in range(1, 99)], 1, 99, values={(50, 51): 99})
    yield "sparse_40", analysis(40, [(v, (v * 7) % 40 + 1) for v in range(1, 41)], 3, 17, flags=8)


if __name__ == "__main__":
    for name, e in entry_seeds():
        write("fuzz_entry", name, e.data)
    for name, data in analysis_seeds():
        write("fuzz_analysis", name, data)
