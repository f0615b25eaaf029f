/*
 * Turns a table of control descriptions into widgets on a window or tab page. build_design() walks
 * the table once, and make_control() picks the widget by kind, names it and places it relative to
 * its parent. The Qt parent owns each widget, so the pointers made here are not kept; a control is
 * found again by its object name through designed().
 */
#include "windows/toolkit/design.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "windows/toolkit/layout.h"
#include "windows/toolkit/matrix_grid.h"

namespace graphe {
namespace {

QWidget* make_control(QWidget* parent, const ControlDesign& c) {
    const TwipsRect& r = c.place;
    switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::BorderedLabel:
            return make_label(parent, c.name, c.caption, r.left, r.top, r.width, r.height,
                              c.kind == ControlKind::BorderedLabel);
        case ControlKind::Button:
            return make_button(parent, c.name, c.caption, r.left, r.top, r.width, r.height);
        case ControlKind::TextBox: {
            QLineEdit* box = make_text_box(parent, c.name, r.left, r.top, r.width, r.height, c.max_length);
            // An empty caption leaves the box empty. A text box's caption must not be null, since
            // its first character is read here.
            if (*c.caption) box->setText(qs(c.caption));
            return box;
        }
        case ControlKind::Frame:
            return make_frame(parent, c.name, c.caption, r.left, r.top, r.width, r.height);
        case ControlKind::Shape: {
            auto* shape = new QFrame(parent);
            shape->setObjectName(c.name);
            shape->setFrameShape(QFrame::Box);
            shape->setLineWidth(2);
            place(shape, r);
            return shape;
        }
        case ControlKind::Grid: {
            auto* grid = new MatrixGrid(parent);
            grid->setObjectName(c.name);
            place(grid, r);
            return grid;
        }
        case ControlKind::TabContainer: {
            auto* tabs = new QTabWidget(parent);
            tabs->setObjectName(c.name);
            place(tabs, r);
            return tabs;
        }
    }
    return nullptr;
}

}  // namespace

void build_design(QWidget* surface, std::span<const ControlDesign> design) {
    for (const ControlDesign& c : design) {
        // The lookup uses the object name given when the frame was made, so a frame listed after
        // its controls would not be found yet.
        QWidget* parent = c.parent ? designed<QWidget>(surface, c.parent) : surface;
        make_control(parent, c);
    }
}

}  // namespace graphe
