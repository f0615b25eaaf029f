#pragma once

#include <QObject>
#include <QUndoStack>

#include "model/graph_store.h"

namespace graphe {

// The undo stack of the store (B-UNDO): each change a window reports is one step,
// found by comparing the store with the one kept after the last step. Undo
// and redo change the store and say so, for the windows to show it again.
class StoreHistory : public QObject {
    Q_OBJECT
public:
    explicit StoreHistory(GraphStore& store);

    QUndoStack& stack() { return stack_; }
    // A window changed the store: the change since the last step becomes one.
    void record();
    // The store was replaced whole (a file opened): nothing before it can be
    // undone, and it is what a file holds.
    void restart();
    void mark_saved();
    // An arc or a value changed since the graph was last opened or saved; a
    // count alone, without arcs entered, is nothing to lose.
    bool modified() const { return !stack_.isClean(); }

signals:
    // Undo or redo changed the store.
    void restored();

private:
    friend class StoreStep;
    void restored_to_store();

    GraphStore& store_;
    GraphStore kept_;
    QUndoStack stack_;
};

}  // namespace graphe
