// Every window and tab stands as its design table says: each control by its
// design name, of its kind, with its caption, at its place in its parent.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <set>
#include <span>
#include <string>

#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/circuits_tab.h"
#include "windows/analysis/f_analyse.h"
#include "windows/analysis/levels_tab.h"
#include "windows/analysis/path_tab.h"
#include "windows/analysis/properties_tab.h"
#include "windows/analysis/value_path_tab.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/design.h"
#include "windows/toolkit/matrix_grid.h"

namespace graphe::testing {
namespace {

// Names the window a table row needs brought up. The tab pages have no value of their own: their
// rows use f_analyse and tell the page by DesignRow::tab.
enum class Opened { Form2, Form1, Form4, f_matrice, f_analyse };

struct DesignRow {
    const char* name;
    // A view and not a copy: the window class's own table must outlive the row.
    std::span<const ControlDesign> design;
    Opened window;
    int tab;  // the analysis window's tab, or -1
    // Controls whose caption the opening fills, and those whose size it sets.
    std::set<std::string> filled, sized;
};

class DesignTest : public WindowTest, public ::testing::WithParamInterface<DesignRow> {
protected:
    // Brings up the row's window on a small graph of three vertices and the arc 1 → 2, set before
    // anything opens. The result may be null, so the caller has to check it before use.
    QWidget* open(const DesignRow& row) {
        set_arcs(3, {{1, 2}});
        switch (row.window) {
            case Opened::Form2:
                return nav->show_menu();
            // Form1 is reached through the menu, by typing a size and confirming, so what the
            // opening writes into its labels is in place when the table is compared.
            case Opened::Form1: {
                Form2* menu = nav->show_menu();
                field(menu, "Text1")->setText("3");
                click(button(menu, "b_ok"));
                return find_window<Form1>();
            }
            case Opened::Form4:
                return open_form4(3);
            case Opened::f_matrice:
                return open_editor(3);
            case Opened::f_analyse:
                // The row of the analysis window itself passes its -1 on here; a page's row passes
                // its index, 0 to 4.
                return open_analysis(row.tab);
        }
        // Not reached for a listed value. With no default in the switch, a compiler can warn when
        // a new Opened value has no case.
        return nullptr;
    }
};

// The control of that design name among the surface's, or nullptr.
QWidget* control_named(QWidget* surface, const char* name) {
    // findChild() searches the whole tree below the surface, so a control inside a frame is found
    // as well. Starting at the tab's page keeps a control of the same name on another page from
    // matching.
    return surface->findChild<QWidget*>(QString::fromUtf8(name));
}

// Kinds that show no caption, such as a grid or a tab container, give a null string. Qt compares
// it equal to an empty one, so their rows pass with an empty caption.
QString caption_of(const QWidget* c) {
    if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<const QPushButton*>(c)) return b->text();
    if (auto* t = qobject_cast<const QLineEdit*>(c)) return t->text();
    if (auto* f = qobject_cast<const QGroupBox*>(c)) return f->title();
    return {};
}

// The qobject_cast comes first in each test, so the static_cast after && runs just for a control
// already known to be of that class. Plain and bordered labels are the same class and differ by
// frame shape alone.
bool is_of_kind(const QWidget* c, ControlKind kind, int max_length) {
    switch (kind) {
        case ControlKind::Label:
            return qobject_cast<const QLabel*>(c) && static_cast<const QLabel*>(c)->frameShape() == QFrame::NoFrame;
        case ControlKind::BorderedLabel:
            return qobject_cast<const QLabel*>(c) && static_cast<const QLabel*>(c)->frameShape() == QFrame::Box;
        case ControlKind::Button:
            return qobject_cast<const QPushButton*>(c);
        case ControlKind::TextBox:
            // A max_length of 0 in the table means no limit of its own and stands for 32767, the
            // default of QLineEdit; a row with 5 expects exactly 5.
            return qobject_cast<const QLineEdit*>(c) &&
                   static_cast<const QLineEdit*>(c)->maxLength() == (max_length ? max_length : 32767);
        case ControlKind::Frame:
            return qobject_cast<const QGroupBox*>(c);
        case ControlKind::Shape:
            return qobject_cast<const QFrame*>(c) && static_cast<const QFrame*>(c)->frameShape() == QFrame::Box &&
                   static_cast<const QFrame*>(c)->lineWidth() == 2;
        case ControlKind::Grid:
            return qobject_cast<const MatrixGrid*>(c);
        case ControlKind::TabContainer:
            return qobject_cast<const QTabWidget*>(c);
    }
    return false;
}

TEST_P(DesignTest, EveryControlStandsAsDesigned) {
    const DesignRow& row = GetParam();
    QWidget* window = open(row);
    ASSERT_NE(window, nullptr);
    // A tab's page starts below the strip; its design counts from the
    // container's corner.
    QWidget* surface = row.tab >= 0 ? tabs(window)->widget(row.tab) : window;
    // For a tab, corner and surface differ: controls are looked up and parented on the page but
    // measured from the container. For a plain window both are the window.
    QWidget* corner = row.tab >= 0 ? static_cast<QWidget*>(tabs(window)) : window;
    for (const ControlDesign& c : row.design) {
        // Adds the control's name to each failure inside the loop, which otherwise would not say
        // which row of the table it came from.
        SCOPED_TRACE(c.name);
        QWidget* control = control_named(surface, c.name);
        // Ends the test at the first missing control, because the lines below dereference it.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(is_of_kind(control, c.kind, c.max_length));
        // A null parent in the table means the control sits directly on the surface. A control
        // drawn inside a frame must have that frame as its direct parent, not just as an ancestor.
        QWidget* parent = c.parent ? control_named(surface, c.parent) : surface;
        EXPECT_EQ(control->parentWidget(), parent);
        if (!row.filled.count(c.name)) {
            EXPECT_EQ(caption_of(control), QString::fromUtf8(c.caption));
        }
        const QRect designed = twips_rect(c.place.left, c.place.top, c.place.width, c.place.height);
        // With a page that starts 25 pixels below the container's corner, a control at y = 10 on
        // the page is compared as y = 35. A control with a named parent is measured from that
        // parent, so the strip plays no part.
        const QRect shown(control->mapTo(c.parent ? parent : corner, QPoint(0, 0)), control->size());
        // The opening sets these controls' sizes, so the table still fixes their top left corner
        // but not their width and height.
        if (row.sized.count(c.name)) {
            EXPECT_EQ(shown.topLeft(), designed.topLeft());
        } else {
            EXPECT_EQ(shown, designed);
        }
    }
    // Tab captions belong to the container, so they are compared once, in the analysis window's
    // own row, and not again for each page.
    if (row.window == Opened::f_analyse && row.tab < 0) {
        for (int t = 0; t < 5; ++t) EXPECT_EQ(tabs(window)->tabText(t), QString::fromUtf8(f_analyse::kTabCaptions[t]));
    }
}

// What the tests name each window's table by.
std::string row_name(const ::testing::TestParamInfo<DesignRow>& info) { return info.param.name; }

// A row's first text becomes the end of its test's name, so it must be unique and made of letters,
// digits or underscores. Each page's tab number must match its position in the container, since it
// is used both to open the page and to fetch it.
INSTANTIATE_TEST_SUITE_P(
    Windows, DesignTest,
    ::testing::Values(DesignRow{"Form2", Form2::kDesign, Opened::Form2, -1, {}, {}},
                      DesignRow{"Form1", Form1::kDesign, Opened::Form1, -1, {"Label1", "Label2", "Label3"}, {}},
                      DesignRow{"Form4", Form4::kDesign, Opened::Form4, -1, {}, {"Matrice"}},
                      DesignRow{"f_matrice", f_matrice::kDesign, Opened::f_matrice, -1, {}, {"Matrice", "Text1"}},
                      DesignRow{"f_analyse", f_analyse::kDesign, Opened::f_analyse, -1, {}, {}},
                      DesignRow{"PropertiesTab",
                                PropertiesTab::kDesign,
                                Opened::f_analyse,
                                0,
                                {"Label2", "Label4", "Label6", "Label8"},
                                {}},
                      DesignRow{"PathTab", PathTab::kDesign, Opened::f_analyse, 1, {}, {}},
                      DesignRow{"CircuitsTab", CircuitsTab::kDesign, Opened::f_analyse, 2, {}, {}},
                      DesignRow{"LevelsTab", LevelsTab::kDesign, Opened::f_analyse, 3, {}, {}},
                      DesignRow{"ValuePathTab", ValuePathTab::kDesign, Opened::f_analyse, 4, {}, {}}),
    row_name);

}  // namespace
}  // namespace graphe::testing
