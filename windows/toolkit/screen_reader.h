#pragma once

#include <QString>

class QTabWidget;
class QWidget;

namespace graphe {

// What a screen reader keeps of a window is what it was told: a state that
// changes must be told as it changes (B-SCREEN-READER-TOLD).

// Says text now, the same words again too, wherever the focus is in
// window; the window looks the same.
void announce(QWidget* window, const QString& text);

// An arc and what its cell holds, as said: "2 vers 3 : 1".
QString arc_words(int from, int to, const QString& value);

// A line of an answer as said: arrows read "vers", braces and the dash
// between vertices dropped ("1--->2--->1" gives "1 vers 2 vers 1", "{ 2 - 3 }"
// gives "2, 3").
QString answer_words(const QString& line);

// A tab container as a screen reader reads it: named, its tabs by words, its
// pages' stack not read as a pane of its own, and each page's controls told
// as shown when the page shows (they were built hidden, and Qt tells the
// page alone).
void read_tabs(QTabWidget* tabs, const QString& name, std::initializer_list<const char*> tab_names);

// While a screen reader is there, the answers become reachable by Tab right
// after the control that fills them (after nullptr: first of their page):
// fields that are disabled to be read only become read-only, in the colours
// of their disabled look. With no screen reader nothing changes.
void reach_answers_by_tab(QWidget* after, std::initializer_list<QWidget*> answers);

// For the window tests, whose platform has no screen reader to find: the
// windows made from now on behave as if one were there.
void assume_screen_reader(bool present);

// Text fields tell their focus before anything of their caret, which Orca
// would otherwise take for the focus, saying nothing of it.
void tell_focus_first();

// The words of a caption drawn with arrows and dashes, for a screen reader:
// "<---   &Retour       " gives "Retour", "X 1 ------>" gives "X 1".
QString caption_words(const QString& caption);

// A control whose caption is partly a drawing is named by the caption's
// words; its caption stays as designed.
void name_by_caption_words(QWidget* control);

}  // namespace graphe
