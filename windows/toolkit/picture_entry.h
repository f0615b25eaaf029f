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

// The context menu of the window and of its controls without one of their
// own: every action of the window, in the order they were added. Once.
void add_context_menu(QWidget* window);

// A context menu of these actions at a point of the screen, not waiting for
// the user: it goes when it closes.
void popup_menu(QWidget* owner, const QList<QAction*>& actions, QPoint global);

}  // namespace graphe
