#include "tests/windows/soak_windows.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/circuits.h"
#include "analysis/explanations/tab_explanation.h"
#include "analysis/levels.h"
#include "analysis/path_test.h"
#include "analysis/properties.h"
#include "analysis/value_path.h"
#include "entry/adjacency_matrix.h"
#include "entry/successor_list.h"
#include "entry/value_editor.h"
#include "files/graph_file.h"
#include "model/valeur_texte.h"
#include "tests/support/test_scale.h"
#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/explanation_window.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"

namespace graphe::testing::soak {

std::string count_text(const Draws& d) {
    const int kind = static_cast<int>(d.r[1] % 100);
    if (kind < 50) return std::to_string(1 + d.r[2] % 9);
    if (kind < 70) return std::to_string(10 + d.r[2] % 21);
    if (kind < 78) return std::to_string(31 + d.r[2] % 69);
    return kCountTexts[d.pick(2, std::size(kCountTexts))];
}

bool is_program_window(const QWidget* w) {
    return qobject_cast<const Form1*>(w) || qobject_cast<const Form2*>(w) || qobject_cast<const Form4*>(w) ||
           qobject_cast<const f_analyse*>(w) || qobject_cast<const f_matrice*>(w) ||
           qobject_cast<const PictureWindow*>(w) || qobject_cast<const ExplanationWindow*>(w);
}

std::vector<QWidget*> open_windows() {
    std::vector<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && is_program_window(w)) open.push_back(w);
    // topLevelWidgets() has no set order: a replay must pick the same.
    std::sort(open.begin(), open.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    return open;
}

std::string name_of(const QWidget* w) {
    if (!w) return "nothing";
    const std::string own = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
    return w->isWindow() ? own : own + " in " + name_of(w->window());
}

// The controls a user can click in window w: named, shown and enabled.
std::vector<QWidget*> clickable(QWidget* w) {
    std::vector<QWidget*> found;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->isVisible() && c->isEnabled())
            found.push_back(c);
    return found;
}

// The buttons that leave their window: the return buttons, and "&Quitter".
bool leaves(const QWidget* c) {
    const QString name = c->objectName();
    return name == "b_revenir" || name == "b_menu" || (name == "b_annul" && qobject_cast<const Form2*>(c->window()));
}

// How often a user's hand lands on control c, among those that do not leave
// the window: leaving is an event of its own, rarer, so that a visit lasts
// long enough to build a graph.
int weight(const QWidget* c) {
    if (leaves(c)) return 0;
    if (qobject_cast<const QPushButton*>(c)) return 10;
    if (qobject_cast<const QLineEdit*>(c)) return 4;
    if (qobject_cast<const MatrixGrid*>(c)) return 10;
    return 2;
}

// Digits most, then signs and letters, moves, Tab, Enter, Escape, the
// shortcuts of the picture, the explanation, undo and the files, and the
// access keys of the window's captions.
Key pick_key(const Draws& d, QWidget* window) {
    const int kind = static_cast<int>(d.r[2] % 1000) / 10;
    const int fine = static_cast<int>(d.r[2] % 1000);
    if (kind < 30) {
        const int digit = static_cast<int>(d.r[3] % 10);
        return {static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::NoModifier, std::to_string(digit)};
    }
    if (kind < 40) {
        const Qt::Key signs[] = {Qt::Key_Period, Qt::Key_Minus,     Qt::Key_Plus,
                                 Qt::Key_Comma,  Qt::Key_Ampersand, Qt::Key_Space};
        const char* names[] = {".", "-", "+", ",", "&", "Space"};
        const std::uint32_t k = d.pick(3, std::size(signs));
        return {signs[k], Qt::NoModifier, names[k]};
    }
    if (kind < 48) {
        const int letter = static_cast<int>(d.r[3] % 26);
        return {static_cast<Qt::Key>(Qt::Key_A + letter), Qt::NoModifier, std::string(1, char('a' + letter))};
    }
    if (fine < 770) {
        const Qt::Key moves[] = {Qt::Key_Tab,      Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Enter,
                                 Qt::Key_Escape,   Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                                 Qt::Key_Down,     Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageUp,
                                 Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F2};
        const char* names[] = {"Tab",  "Backtab", "Return", "Enter", "Escape", "Left",      "Right",  "Up",
                               "Down", "Home",    "End",    "PgUp",  "PgDown", "Backspace", "Delete", "F2"};
        const std::uint32_t k = d.pick(3, std::size(moves));
        return {moves[k], Qt::NoModifier, names[k]};
    }
    if (fine < 790) return {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"};
    // The picture of the graph: opened from the entry and analysis windows,
    // copied from its own.
    if (fine < 820) return {Qt::Key_D, Qt::ControlModifier, "Ctrl+D"};
    if (fine < 830) return {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"};
    // Undo and redo, the files, the graph kept, the explanation.
    const Qt::KeyboardModifiers shift_ctrl = Qt::ControlModifier | Qt::ShiftModifier;
    if (fine < 850) return {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"};
    if (fine < 858) return {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"};
    if (fine < 863) return {Qt::Key_Z, shift_ctrl, "Ctrl+Shift+Z"};
    if (fine < 868) return {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"};
    if (fine < 872) return {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"};
    if (fine < 876) return {Qt::Key_S, shift_ctrl, "Ctrl+Shift+S"};
    if (fine < 880) return {Qt::Key_R, Qt::ControlModifier, "Ctrl+R"};
    if (fine < 885) return {Qt::Key_E, Qt::ControlModifier, "Ctrl+E"};
    // Alt and a letter: most often one that a button of the window
    // underlines, as often as the button is clicked.
    std::vector<QPushButton*> underlined;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->text().contains('&')) underlined.push_back(b);
    char letter = static_cast<char>('A' + d.r[4] % 26);
    if (QPushButton* b = pick_weighted(d.r[4], underlined); b && d.chance(5, 80)) {
        const QString caption = b->text();
        const qsizetype at = caption.indexOf('&');
        if (at + 1 < caption.size() && caption[at + 1].isLetter())
            letter = static_cast<char>(caption[at + 1].toUpper().toLatin1());
    }
    return {static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier, std::string("Alt+") + letter};
}

// Cell (row, col) of a grid among those the user sees now, headers included.
std::pair<int, int> pick_cell(const Draws& d, const MatrixGrid* grid) {
    const auto in_view = [](const QHeaderView* header, int length, int count, std::uint32_t draw, bool header_too) {
        if (count == 0 || (header_too && draw % 10 == 0)) return 0;
        int first = header->logicalIndexAt(0);
        int last = header->logicalIndexAt(length - 1);
        if (first < 0) first = 0;
        if (last < 0) last = count - 1;
        return 1 + first + static_cast<int>((draw / 10) % static_cast<std::uint32_t>(last - first + 1));
    };
    const int n = grid->Rows() - 1;
    const int row = in_view(grid->verticalHeader(), grid->viewport()->height(), n, d.r[3], true);
    const int col = in_view(grid->horizontalHeader(), grid->viewport()->width(), n, d.r[4], true);
    return {row, col};
}

// The program syncs the graph it keeps after every change: in memory, where
// the system has a folder there, those syncs wait for no disk.
QString soak_folder() {
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("graphe-soak-XXXXXX"));
}

}  // namespace graphe::testing::soak
