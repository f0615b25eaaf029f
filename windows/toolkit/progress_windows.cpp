/*
 * Runs a long task on a second thread while the calling thread keeps the windows alive.
 * run_with_progress waits for the length of delay() first, so short work ends without a window;
 * otherwise follow shows a dialog that polls the task until it ends. Cancelling only sets a shared
 * flag: the dialog stays until the work function returns.
 */
#include "windows/toolkit/progress_windows.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "windows/toolkit/layout.h"

namespace graphe {
namespace {

// The worker's outcome passes to the waiting thread through ended_, completed_ and failure_, set
// together under mutex_. The text function is kept by reference and called from the waiting thread
// while the work runs, so it must bear that.
class ThreadTask final : public LongTask {
public:
    ThreadTask(const std::function<bool()>& work, const std::function<std::string()>& text, std::atomic<bool>& cancel)
        : text_(text), cancel_(cancel), thread_([this, &work] { run(work); }) {}
    ~ThreadTask() override { thread_.join(); }

    bool wait_for(std::chrono::milliseconds time) override {
        std::unique_lock lock(mutex_);
        return ended_cv_.wait_for(lock, time, [this] { return ended_; });
    }
    std::string progress_text() const override { return text_(); }
    void cancel() override { cancel_.store(true); }

    // Waits for the end; true when the work ran to its end uncancelled.
    bool result() {
        {
            std::unique_lock lock(mutex_);
            ended_cv_.wait(lock, [this] { return ended_; });
        }
        // Read without the lock: the worker writes nothing more to it once ended_ is set.
        if (failure_) std::rethrow_exception(failure_);
        // A cancel that arrives after the work has finished still makes the result false.
        return completed_ && !cancel_.load();
    }

private:
    void run(const std::function<bool()>& work) {
        bool completed = false;
        std::exception_ptr failure;
        try {
            completed = work();
        } catch (...) {
            // An exception leaving a thread's function would terminate the program; it is kept for
            // result() to throw in the caller's thread.
            failure = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        completed_ = completed;
        failure_ = failure;
        ended_ = true;
        ended_cv_.notify_all();
    }

    const std::function<std::string()>& text_;
    std::atomic<bool>& cancel_;
    std::mutex mutex_;
    std::condition_variable ended_cv_;
    bool ended_ = false;
    bool completed_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace

bool run_with_progress(QWidget* parent, ProgressWindows& windows, const std::function<bool()>& work,
                       const std::function<std::string()>& text, std::atomic<bool>& cancel) {
    ThreadTask task(work, text, cancel);
    if (!task.wait_for(windows.delay())) windows.follow(parent, task);
    return task.result();
}

void QtProgressWindows::follow(QWidget* parent, LongTask& task) {
    QDialog box(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box.setWindowTitle("Circuits...");
    box.setWindowModality(Qt::ApplicationModal);
    // 360 by 120 pixels.
    box.setFixedSize(px(5400), px(1800));
    QLabel* text = make_label(&box, "progress_text", "", 240, 180, 4920, 540);
    text->setText(qs(task.progress_text()));
    auto* bar = new QProgressBar(&box);
    bar->setObjectName("progress_bar");
    bar->setRange(0, 0);  // busy: the search has no known length
    place(bar, 240, 840, 4920, 255);
    QPushButton* cancel_button = make_button(&box, "cancel_button", "Annuler", 1920, 1200, 1455, 375);
    cancel_button->setDefault(true);
    cancel_button->setFocus();

    // The button and Escape both lead here, and Escape can come again; only the first counts.
    bool cancelled = false;
    const auto cancel = [&] {
        if (cancelled) return;
        cancelled = true;
        task.cancel();
        cancel_button->setEnabled(false);
    };
    QObject::connect(cancel_button, &QPushButton::clicked, &box, cancel);
    // Escape cancels too, but the window stays until the task has ended.
    QObject::connect(&box, &QDialog::rejected, &box, cancel);

    QTimer poll;
    poll.setInterval(40);
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (task.wait_for(std::chrono::milliseconds(0))) {
            // Accepted, not Rejected, so that closing at the end does not run the cancel handler.
            box.done(QDialog::Accepted);
            return;
        }
        text->setText(qs(task.progress_text()));
    });
    // Escape hides the dialog and ends exec; the loop shows it again while the task is running,
    // and the timer carries on across the rounds.
    poll.start();
    while (!task.wait_for(std::chrono::milliseconds(0))) box.exec();
}

}  // namespace graphe
