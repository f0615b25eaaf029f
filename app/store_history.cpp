/*
 * Turns edits already made in the store into undo steps by comparing it with kept_, a copy from
 * the last recorded state. record() pushes the difference; undo and redo apply it to the store,
 * bring kept_ in line and emit restored so that the windows can follow.
 */
#include "app/store_history.h"

#include <QUndoCommand>

#include "model/store_change.h"

namespace graphe {

class StoreStep final : public QUndoCommand {
public:
    StoreStep(StoreHistory& history, StoreChange change)
        : QUndoCommand(QStringLiteral("changement du graphe")), history_(history), change_(std::move(change)) {}

    void undo() override {
        change_.undo(history_.store_);
        history_.restored_to_store();
    }
    void redo() override {
        // Pushed after the window made the change: the first redo has
        // nothing to do.
        if (first_) {
            first_ = false;
            return;
        }
        change_.redo(history_.store_);
        history_.restored_to_store();
    }

private:
    StoreHistory& history_;
    StoreChange change_;
    bool first_ = true;
};

StoreHistory::StoreHistory(GraphStore& store) : store_(store), kept_(store) {}

void StoreHistory::record() {
    StoreChange change = StoreChange::between(kept_, store_);
    kept_ = store_;
    // An empty change is not pushed: it would add a step that does nothing, and QUndoStack::push()
    // drops the steps waiting for redo.
    if (!change.empty()) stack_.push(new StoreStep(*this, std::move(change)));
}

void StoreHistory::restart() {
    stack_.clear();
    kept_ = store_;
    mark_saved();
}

void StoreHistory::mark_saved() { stack_.setClean(); }

void StoreHistory::restored_to_store() {
    // Without this copy the next record() would take the undone change for a new edit.
    kept_ = store_;
    emit restored();
}

}  // namespace graphe
