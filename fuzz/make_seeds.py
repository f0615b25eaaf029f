#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_entry (the layout is described at the top of
the target). The seeds are committed; run this again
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
    def add(self, t): self.data += [2, 3] + text(t) + [4]; return self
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


if __name__ == "__main__":
    for name, e in entry_seeds():
        write("fuzz_entry", name, e.data)
