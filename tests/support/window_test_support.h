#pragma once

// What the window tests and the grid benchmark share: the two seams answered
// from a script, the run's navigator, and the controls of a window found by
// their design names.

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/navigator.h"
#include "tests/support/case_rows.h"
#include "tests/support/graph_builders.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/matrix_grid.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/progress_windows.h"

// Readable QStrings and colours in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

namespace graphe::testing {

// The background of a grid cell that holds an arc or a positive value.
inline const QColor kArcBlue(128, 128, 255);

// Answers message boxes from a script and records every box shown. A box
// that nobody scripted is answered OK (or No) and recorded, so a test sees it.
class ScriptedBoxes final : public MessageBoxes {
public:
    Answer show(QWidget*, const Message& message) override {
        shown.push_back(message);
        if (on_show) on_show(message);
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }

    std::vector<Message> shown;
    std::deque<Answer> answers;
    std::function<void(const Message&)> on_show;
};

// Follows long computations without a window: records what the window would
// say and, when told to, cancels at once. Only a computation still running
// after `wait` is followed, so a quick one is never seen.
class ScriptedProgress final : public ProgressWindows {
public:
    std::chrono::milliseconds delay() const override { return wait; }
    void follow(QWidget*, LongTask& task) override {
        shown.push_back(task.progress_text());
        if (cancel) task.cancel();
        while (!task.wait_for(std::chrono::seconds(1))) {}
    }

    std::chrono::milliseconds wait{std::chrono::seconds(10)};
    bool cancel = false;
    std::vector<std::string> shown;
};

// The control of `window` named `name` (its design name), of kind C. A
// missing one ends the test with a message that names it.
template <class C>
C* control(const QWidget* window, const char* name) {
    if (!window) throw std::runtime_error(std::string("no window to find ") + name + " in");
    C* found = window->findChild<C*>(QString::fromUtf8(name));
    if (!found)
        throw std::runtime_error(std::string("no ") + C::staticMetaObject.className() + " named " + name + " in " +
                                 window->objectName().toStdString());
    return found;
}

inline QPushButton* button(const QWidget* w, const char* name) { return control<QPushButton>(w, name); }
inline QLineEdit* field(const QWidget* w, const char* name) { return control<QLineEdit>(w, name); }
inline QLabel* label(const QWidget* w, const char* name) { return control<QLabel>(w, name); }
inline QGroupBox* frame(const QWidget* w, const char* name) { return control<QGroupBox>(w, name); }
inline QTabWidget* tabs(const QWidget* w) { return control<QTabWidget>(w, "SSTab1"); }
// The grid of a matrix window.
inline MatrixGrid* grid_of(const QWidget* w) { return control<MatrixGrid>(w, "Matrice"); }

// The one open top-level window of type W, or nullptr.
template <class W>
W* find_window() {
    W* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* cast = qobject_cast<W*>(w); cast && cast->isVisible()) {
            EXPECT_EQ(found, nullptr) << "two windows of the same kind are open";
            found = cast;
        }
    return found;
}

inline int visible_windows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) ++n;
    return n;
}

inline void click(QPushButton* b) {
    ASSERT_TRUE(b->isEnabled() && b->isVisible()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

// Replaces the field's text by typing, as a user does.
inline void type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(text));
}

// Where the user sees cell (row, col) of the grid now (row 0 and column 0
// are the headers), in the grid's own coordinates.
inline QRect shown_cell(const MatrixGrid* grid, int row, int col) {
    const QHeaderView* top = grid->horizontalHeader();
    const QHeaderView* left = grid->verticalHeader();
    const QPoint corner = grid->viewport()->geometry().topLeft();
    const int x = col == 0 ? left->x() : corner.x() + top->sectionViewportPosition(col - 1);
    const int y = row == 0 ? top->y() : corner.y() + left->sectionViewportPosition(row - 1);
    return QRect(x, y, MatrixGrid::kCellPixels, MatrixGrid::kCellPixels);
}

// Cell (row, col) as the user sees it in window w.
inline QRect cell_in(const QWidget* w, const MatrixGrid* grid, int row, int col) {
    const QRect r = shown_cell(grid, row, col);
    return QRect(grid->mapTo(w, r.topLeft()), r.size());
}

// A click where the user sees cell (row, col) now.
inline void click_cell(MatrixGrid* grid, int row, int col) {
    const QPoint at = shown_cell(grid, row, col).center();
    QWidget* target = grid->childAt(at);
    if (!target) target = grid;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, at));
    QApplication::processEvents();
}

// Makes w the active window, as a user's click on it does, so that the
// keyboard goes to it.
inline void activate(QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << w->objectName().toStdString();
}

// Keys as the user presses them: to whichever control has the focus then.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
}
inline void press_keys(const char* text) {
    for (const char* c = text; *c; ++c) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no control has the focus";
        QTest::keyClick(focus, *c);
        QApplication::processEvents();
    }
}

// A run of the program: its navigator with both seams scripted.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { nav = std::make_unique<Navigator>(boxes, progress); }
    void TearDown() override {
        nav.reset();
        QApplication::processEvents();
    }

    // The analysis window opened from the menu with the store's count, active
    // (so that focus moves inside it send their events as a user's would), on
    // the tab given.
    f_analyse* open_analysis(int tab = 0) {
        Form2* menu = nav->show_menu();
        field(menu, "Text1")->setText(QString::number(nav->store().Nb_Sommets));
        click(button(menu, "b_analyse"));
        f_analyse* w = find_window<f_analyse>();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        tabs(w)->setCurrentIndex(tab);
        QApplication::processEvents();
        return w;
    }

    // Form4 through the menu, as a user opens it.
    Form4* open_form4(int n) {
        Form2* menu = nav->show_menu();
        field(menu, "Text1")->setText(QString::number(n));
        click(button(menu, "b_matrice"));
        return find_window<Form4>();
    }

    // The value editor, opened as "Rem&plir la matrice" does, on n vertices.
    f_matrice* open_editor(int n) {
        nav->store().Nb_Sommets = static_cast<Int16>(n);
        f_matrice* editor = nav->show_value_editor();
        QApplication::processEvents();
        return editor;
    }

    // The store holds exactly these arcs on n vertices.
    void set_arcs(int n, const Arcs& arcs) {
        GraphStore& g = nav->store();
        g.Nb_Sommets = static_cast<Int16>(n);
        g.Mat_Adj = {};
        for (auto [i, j] : arcs) g.Mat_Adj[i][j] = 1;
    }

    // The arcs clicked in Form4, opened from the menu with n vertices, then
    // "Retour" to the menu.
    void click_arcs_in_form4(int n, const Arcs& arcs) {
        Form2* menu = nav->show_menu();
        type(field(menu, "Text1"), std::to_string(n).c_str());
        click(button(menu, "b_matrice"));
        Form4* matrix = find_window<Form4>();
        ASSERT_NE(matrix, nullptr);
        for (auto [i, j] : arcs) click_cell(grid_of(matrix), i, j);
        click(button(matrix, "b_revenir"));
    }

    // Each value typed over its cell in the value editor that "Rem&plir la
    // matrice" of w opens, the last one committed by a click on another cell,
    // then the editor closed by its "Retour".
    void type_values(f_analyse* w, const std::vector<ValuedArc>& values) {
        click(button(w, "b_remplire"));
        f_matrice* editor = find_window<f_matrice>();
        ASSERT_NE(editor, nullptr);
        for (const ValuedArc& v : values) {
            click_cell(grid_of(editor), v.from, v.to);
            QTest::keyClicks(field(editor, "Text1"), QString::number(v.value));
        }
        click_cell(grid_of(editor), 1, 1);
        click(button(editor, "b_menu"));
    }

    // The three result fields of the best-path tab.
    static std::vector<std::string> value_path_results(const f_analyse* w) {
        return {utf8(field(w, "Text19")->text()), utf8(field(w, "Text20")->text()), utf8(field(w, "Text21")->text())};
    }

    // Cell (row, col) of a matrix grid shows `text`, on the arc blue when
    // `marked`.
    static void expect_cell(MatrixGrid* grid, int row, int col, const char* text, bool marked) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
        EXPECT_EQ(grid->cell_text(row, col), text);
        EXPECT_EQ(grid->cell_back(row, col), marked ? kArcBlue : window_background());
    }

    // The windows closed since are deleted.
    static void flush_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::string last_prompt() const { return boxes.shown.empty() ? std::string() : boxes.shown.back().prompt; }

    ScriptedBoxes boxes;
    ScriptedProgress progress;
    std::unique_ptr<Navigator> nav;
};

}  // namespace graphe::testing
