// The titles of a table's saved copies, read in the order the table asks for them. When the file
// system allows it, a second thread opens and reads the copies while the table goes on building
// the next session's rows, so that the disk's work and the rows' work overlap.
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
    // The title of the oldest copy asked for and not yet taken; waits for it. What the reading
    // threw is thrown here.
    [[nodiscard]] std::string take();

private:
    void work();

    const FileSystem& fs_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> asked_;  // paths not yet read
    std::deque<std::string> read_;   // titles read, not yet taken
    std::exception_ptr failure_;     // what stopped the reading, for take()
    bool stopping_ = false;
    std::thread worker_;  // last: started once the members it uses exist
};

}  // namespace tovik
