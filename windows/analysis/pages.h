#pragma once

// What the tabs of the analysis window share: their result rows and the
// look of their result fields.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <type_traits>

#include "analysis/paging.h"
#include "windows/toolkit/layout.h"

namespace graphe {

// Result boxes are disabled so that nobody types in them, but they are there
// to be read: their text stays dark rather than the style's faint grey
// (B-READABLE-RESULTS).
void keep_text_readable(QWidget* w);

// The box's background in every state, disabled included.
void set_base(QLineEdit* box, const QColor& colour);

// A page of rows and its "Au&tre..." button.
template <class Row>
void show_page(const Page& page, const std::array<Row*, kPageRows>& rows, QPushButton* more_button) {
    // A circuit through many vertices is longer than its line: the letters
    // close up a little, and the whole circuit is in the line's tooltip.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (page.rows[k]) {
            rows[k]->setText(qs(*page.rows[k]));
            rows[k]->setToolTip(rows[k]->text());
            if constexpr (std::is_same_v<Row, QLabel>) fit_caption(rows[k]);
            // A box shows its text from the start, not from where setText
            // leaves the cursor, at the end.
            if constexpr (std::is_same_v<Row, QLineEdit>) rows[k]->setCursorPosition(0);
        }
    if (page.more_visible) more_button->setVisible(*page.more_visible);
}

}  // namespace graphe
