// Lines gathered in memory and handed to a file in large blocks, so that writing thousands of
// short lines does not cost one system call each.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tovik {

class BufferedOutput {
public:
    explicit BufferedOutput(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
    ~BufferedOutput() { close(); }

    // False once a write to the file has failed.
    bool write(std::string_view bytes);
    bool flush();
    // Flushes and closes; false when the data could not all reach the file.
    bool close();
    // Why the file failed, as far as known (after a false from the calls above).
    FsStatus failure() const { return failure_; }

private:
    void noteFailure();

    static constexpr std::size_t kBlock = 1 << 16;
    std::unique_ptr<OutputFile> file_;
    std::string pending_;
    bool ok_ = true;
    FsStatus failure_ = FsStatus::failure(FsError::Other);
};

}  // namespace tovik
