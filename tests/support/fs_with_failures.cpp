/*
 * Extends the native file system with optional failures, set as public fields and applied only to
 * paths whose end matches onlyPathsEndingWith. openRead and openWrite return a null file with the
 * chosen error before the disk is touched. When a read budget is set, a file that opened is
 * wrapped so that it yields that many bytes and then fails.
 */
#include "support/fs_with_failures.h"

#include <algorithm>

namespace tovik::testing {

namespace {

class BreakingInput : public InputFile {
public:
    BreakingInput(std::unique_ptr<InputFile> inner, std::size_t budget)
        : inner_(std::move(inner)), budget_(budget) {}
    std::size_t read(char* buffer, std::size_t size) override {
        if (budget_ == 0) {
            failed_ = true;
            return 0;
        }
        // Each read is capped at the remaining budget. With a budget of 10, an 8-byte read returns
        // 8, the next 8-byte request returns 2, and the read after that returns 0 and marks the
        // file failed.
        std::size_t n = inner_->read(buffer, std::min(size, budget_));
        budget_ -= n;
        return n;
    }
    bool failed() const override { return failed_ || inner_->failed(); }

private:
    std::unique_ptr<InputFile> inner_;
    std::size_t budget_;
    bool failed_ = false;
};

}  // namespace

bool FileSystemWithFailures::concerns(std::string_view path) const {
    return path.ends_with(onlyPathsEndingWith);
}

std::unique_ptr<InputFile> FileSystemWithFailures::openRead(std::string_view path,
                                                            FsStatus& status) const {
    if (concerns(path) && openReadFailure) {
        status = FsStatus::failure(*openReadFailure);
        return nullptr;
    }
    auto file = NativeFileSystem::openRead(path, status);
    if (file && concerns(path) && readFailsAfter)
        return std::make_unique<BreakingInput>(std::move(file), *readFailsAfter);
    return file;
}

std::unique_ptr<OutputFile> FileSystemWithFailures::openWrite(std::string_view path, WriteMode mode,
                                                              FsStatus& status) {
    if (concerns(path) && openWriteFailure) {
        status = FsStatus::failure(*openWriteFailure);
        return nullptr;
    }
    return NativeFileSystem::openWrite(path, mode, status);
}

}  // namespace tovik::testing
