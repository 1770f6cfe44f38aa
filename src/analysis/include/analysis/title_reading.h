// The titles of a table's saved copies, read in the order the table asks for them. When the file
// system allows it, a second thread opens and reads the copies while the table goes on building
// the next sessions' rows, so that the disk's work and the rows' work overlap.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/file_system.h"

namespace tovik {

class TitleReading {
public:
    explicit TitleReading(const FileSystem& fs);
    ~TitleReading();
    TitleReading(const TitleReading&) = delete;
    TitleReading& operator=(const TitleReading&) = delete;

    // True when the titles asked for are read on a second thread.
    [[nodiscard]] bool overlapped() const { return worker_.joinable(); }
    // Asks for the title of the copy at `path` (read as readPageTitle does).
    void ask(std::string path);
    // Hands the copies asked for since the last time to the second thread at once: one wake-up
    // for a session's copies rather than one per copy. take() hands them too if it must.
    void handOver();
    // The title of the oldest copy asked for and not yet taken; waits for it. What the reading
    // threw is thrown here.
    [[nodiscard]] std::string take();

private:
    void work();
    // Reads the copies of one hand-over, telling each title to a taker that waits for it. False
    // when the reading is over: a copy failed, or the run stopped.
    bool readBatch(const std::deque<std::string>& paths);

    const FileSystem& fs_;
    std::deque<std::string> kept_;  // asked for, not yet handed over (the table's thread only)
    std::mutex mutex_;
    std::condition_variable handed_;  // paths for the second thread, or its stop
    std::condition_variable read_;    // a title for a taker
    std::deque<std::string> asked_;   // handed over, not yet read
    std::deque<std::string> titles_;  // read, not yet taken
    std::exception_ptr failure_;      // what stopped the reading, for take()
    bool takerWaiting_ = false;
    bool stopping_ = false;
    std::thread worker_;  // last: started once the members it uses exist
};

}  // namespace tovik
