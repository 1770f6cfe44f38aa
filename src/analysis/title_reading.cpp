/*
 * Returns page titles in the order they were asked for, reading them on a worker thread when the
 * file system allows it. ask() keeps paths on the caller's thread. handOver() moves them under the
 * mutex to the worker, which reads each one with readPageTitle and queues the title or the first
 * failure. take() pops titles in order. With no worker, ask() reads at once and take() only pops.
 * The destructor sets stopping_ and joins the worker, which leaves any unread paths.
 */
#include "analysis/title_reading.h"

#include <utility>

#include "analysis/fill_page_titles.h"

namespace tovik {

TitleReading::TitleReading(const FileSystem& fs) : fs_(fs) {
    // Without a thread, overlapped() is false and ask() and take() use their single-thread
    // branches.
    if (fs.readsFromAnyThread()) worker_ = std::thread([this] { work(); });
}

TitleReading::~TitleReading() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot check its wait condition and then sleep through
        // the notify.
        stopping_ = true;
    }
    handed_.notify_all();
    worker_.join();
}

void TitleReading::ask(std::string path) {
    if (!overlapped()) {
        // Read at once: the copies are then read exactly where a single thread would read them.
        titles_.push_back(readPageTitle(fs_, path));
        return;
    }
    kept_.push_back(std::move(path));
}

void TitleReading::handOver() {
    if (kept_.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        for (std::string& path : kept_) asked_.push_back(std::move(path));
    }
    kept_.clear();
    handed_.notify_all();
}

std::string TitleReading::take() {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (overlapped()) {
        // Handing over first keeps take() from waiting for a path still held in kept_, which the
        // worker would never see.
        handOver();
        lock.lock();
        takerWaiting_ = true;
        read_.wait(lock, [this] { return !titles_.empty() || failure_; });
        takerWaiting_ = false;
        // The titles read before a failure are still good; the failure is told in its turn.
        if (titles_.empty()) std::rethrow_exception(failure_);
    }
    std::string title = std::move(titles_.front());
    titles_.pop_front();
    return title;
}

void TitleReading::work() {
    std::deque<std::string> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            handed_.wait(lock, [this] { return stopping_ || !asked_.empty(); });
            if (stopping_) return;
            // The swap takes every asked path at once and leaves asked_ empty, so the mutex is not
            // held while files are read.
            batch.swap(asked_);
        }
        if (!readBatch(batch)) return;
        batch.clear();
    }
}

bool TitleReading::readBatch(const std::deque<std::string>& paths) {
    for (const std::string& path : paths) {
        std::string title;
        std::exception_ptr failure;
        try {
            title = readPageTitle(fs_, path);
        } catch (...) {
            failure = std::current_exception();
        }
        bool wake = false;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return false;  // titles never to be taken do not hold the run up
            if (failure)
                failure_ = failure;
            else
                titles_.push_back(std::move(title));
            // Notifying only a waiting taker saves a wake-up for each title read ahead.
            wake = takerWaiting_;
        }
        if (wake) read_.notify_all();
        // After a failure the worker stops; takes after the queued titles find titles_ empty and
        // rethrow it.
        if (failure) return false;
    }
    return true;
}

}  // namespace tovik
