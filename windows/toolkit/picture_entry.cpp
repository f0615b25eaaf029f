#include "windows/toolkit/picture_entry.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace graphe {

QAction* add_picture_entry(QWidget* window) {
    auto* action = new QAction(QStringLiteral("Dessiner le graphe"), window);
    action->setObjectName("picture_entry");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    add_context_menu(window);
    return action;
}

void add_context_menu(QWidget* window) {
    if (window->contextMenuPolicy() == Qt::CustomContextMenu) return;
    // A control without a menu of its own leaves the event to its window.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window, &QWidget::customContextMenuRequested, window,
                     [window](QPoint at) { popup_menu(window, window->actions(), window->mapToGlobal(at)); });
}

void popup_menu(QWidget* owner, const QList<QAction*>& actions, QPoint global) {
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions);
    menu->popup(global);
}

}  // namespace graphe
