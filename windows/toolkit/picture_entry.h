#pragma once

#include <QList>
#include <QPoint>

class QAction;
class QWidget;

namespace graphe {

// "Dessiner le graphe", with which a window asks for the picture of the
// graph: Ctrl+D anywhere in the window, and the entry of a context menu on
// the window and on every control that has no menu of its own. It adds no
// control: the designed windows look and behave as before.
QAction* add_picture_entry(QWidget* window);

// Adds the action to the window's own context menu, the one shown on the
// window and on every control without a menu of its own, after the entries
// added before.
void add_context_entry(QWidget* window, QAction* action);

// A context menu of these actions at a point of the screen, not waiting for
// the user: it goes when it closes.
void popup_menu(QWidget* owner, const QList<QAction*>& actions, QPoint global);

}  // namespace graphe
