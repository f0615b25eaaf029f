#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

class QWidget;

namespace graphe {

// A computation on a worker thread, as the window thread follows it.
class LongTask {
public:
    virtual ~LongTask() = default;
    // True once the computation has ended, run to its end or cancelled.
    virtual bool wait_for(std::chrono::milliseconds time) = 0;
    // What the progress window says now.
    virtual std::string progress_text() const = 0;
    // Asks the computation to stop; it ends soon after.
    virtual void cancel() = 0;
};

// Every progress window goes through this seam, as every message box goes
// through MessageBoxes: a real run shows a modal window, tests script it.
class ProgressWindows {
public:
    virtual ~ProgressWindows() = default;
    // How long a computation runs before its window shows.
    virtual std::chrono::milliseconds delay() const { return std::chrono::milliseconds(500); }
    // Shows the window until the task ends or the user cancels it; returns
    // once the task has ended either way.
    virtual void follow(QWidget* parent, LongTask& task) = 0;
};

// A modal window with the task's text, a busy bar and "Annuler".
class QtProgressWindows final : public ProgressWindows {
public:
    void follow(QWidget* parent, LongTask& task) override;
};

// Runs `work` on a worker thread while this thread waits, following it
// through the seam once it lasts. `work` returns false when it saw `cancel`
// set. True when the work ran to its end and nobody cancelled it.
bool run_with_progress(QWidget* parent, ProgressWindows& windows, const std::function<bool()>& work,
                       const std::function<std::string()>& text, std::atomic<bool>& cancel);

}  // namespace graphe
