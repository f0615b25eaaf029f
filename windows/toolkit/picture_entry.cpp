/*
 * Gives a window a context menu built from its own action list. Entries are marked as they are
 * added, and the menu is put together from the marked ones each time it is asked for.
 */
#include "windows/toolkit/picture_entry.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace graphe {

QAction* add_picture_entry(QWidget* window) {
    auto* action = new QAction(QStringLiteral("Dessiner le graphe"), window);
    action->setObjectName("picture_entry");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action->setShortcutContext(Qt::WindowShortcut);
    add_context_entry(window, action);
    return action;
}

void add_context_entry(QWidget* window, QAction* action) {
    static const char* const kEntry = "graphe_context_entry";
    // The mark keeps actions the window holds for other purposes out of the menu.
    action->setProperty(kEntry, true);
    window->addAction(action);
    // The policy doubles as the sign that the handler is connected: a second connection would open
    // two menus.
    if (window->contextMenuPolicy() == Qt::CustomContextMenu) return;  // the menu is there already
    // A control without a menu of its own leaves the event to its window.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window, &QWidget::customContextMenuRequested, window, [window](QPoint at) {
        QList<QAction*> entries;
        for (QAction* a : window->actions())
            if (a->property(kEntry).toBool()) entries << a;
        popup_menu(window, entries, window->mapToGlobal(at));
    });
}

void popup_menu(QWidget* owner, const QList<QAction*>& actions, QPoint global) {
    auto* menu = new QMenu(owner);
    // popup returns at once, so the menu lives on the heap and deletes itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions);
    menu->popup(global);
}

}  // namespace graphe
