#pragma once

#include <QString>

class QWidget;

namespace graphe {

// What a screen reader keeps of a window is what it was told: a state that
// changes must be told as it changes (B-SCREEN-READER-TOLD).

// Says text now, the same words again too, wherever the focus is in
// window; the window looks the same.
void announce(QWidget* window, const QString& text);

// An arc and what its cell holds, as said: "2 vers 3 : 1".
QString arc_words(int from, int to, const QString& value);

// The field's focus is told before anything Qt says of its caret, which
// Orca would otherwise take for the focus and then say nothing on focus.
void tell_focus_first(QWidget* field);

// The words of a caption drawn with arrows and dashes, for a screen reader:
// "<---   &Retour       " gives "Retour", "X 1 ------>" gives "X 1".
QString caption_words(const QString& caption);

// A control whose caption is partly a drawing is named by the caption's
// words; its caption stays as designed.
void name_by_caption_words(QWidget* control);

}  // namespace graphe
