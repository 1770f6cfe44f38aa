#include "analysis/title_reading.h"

#include <utility>

#include "analysis/fill_page_titles.h"

namespace tovik {

TitleReading::TitleReading(const FileSystem& fs) : fs_(fs) {
    if (fs.readsFromAnyThread()) worker_ = std::thread([this] { work(); });
}

TitleReading::~TitleReading() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void TitleReading::ask(std::string path) {
    if (!overlapped()) {
        // Read at once: the copies are then read exactly where a single thread would read them.
        read_.push_back(readPageTitle(fs_, path));
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        asked_.push_back(std::move(path));
    }
    changed_.notify_all();
}

std::string TitleReading::take() {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (overlapped()) {
        lock.lock();
        changed_.wait(lock, [this] { return !read_.empty() || failure_; });
        // The titles read before a failure are still good; the failure is told in its turn.
        if (read_.empty()) std::rethrow_exception(failure_);
    }
    std::string title = std::move(read_.front());
    read_.pop_front();
    return title;
}

void TitleReading::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !asked_.empty(); });
        if (stopping_) return;
        const std::string path = std::move(asked_.front());
        asked_.pop_front();
        lock.unlock();
        std::string title;
        std::exception_ptr failure;
        try {
            title = readPageTitle(fs_, path);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) {
            failure_ = failure;
            changed_.notify_all();
            return;
        }
        read_.push_back(std::move(title));
        changed_.notify_all();
    }
}

}  // namespace tovik
