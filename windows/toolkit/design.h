#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "entry/geometry.h"

namespace graphe {

// Shape: a rectangle outline 2 pixels wide. Grid: the grid of cells of the
// matrix windows, sized again when its window loads.
enum class ControlKind { Label, BorderedLabel, Button, TextBox, Frame, Shape, Grid, TabContainer };

// One control as the window is designed. A control's parent is the window
// (or the tab page) it is designed on, or a frame of the same table, which
// comes before it.
struct ControlDesign {
    const char* name;
    ControlKind kind;
    const char* caption;  // UTF-8, as shown; a text box's design text
    TwipsRect place;      // from the corner of its parent
    const char* parent;   // the frame that holds it; nullptr: the window
    int max_length;       // text boxes: at most so many characters, 0: any
};

// The designed place of the control named `name`.
constexpr TwipsRect place_of(std::span<const ControlDesign> design, std::string_view name) {
    for (const ControlDesign& c : design)
        if (name == c.name) return c.place;
    return {};
}

// Makes the controls of a design table on `surface`, in the table's order,
// each with its design name as object name.
void build_design(QWidget* surface, std::span<const ControlDesign> design);

// The control named `name` that build_design made on `surface`.
template <class C>
C* designed(const QWidget* surface, const char* name) {
    C* found = surface->findChild<C*>(QString::fromUtf8(name));
    Q_ASSERT_X(found, "designed", name);
    return found;
}

// A group of controls, in the order of their names.
template <class C, std::size_t N>
std::array<C*, N> designed(const QWidget* surface, const std::array<const char*, N>& names) {
    std::array<C*, N> group{};
    for (std::size_t k = 0; k < N; ++k) group[k] = designed<C>(surface, names[k]);
    return group;
}

}  // namespace graphe
