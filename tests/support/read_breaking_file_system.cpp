/*
 * Adds a mid-read failure to FaultyFileSystem. openRead first applies the base class's faults;
 * then, if a file opened and readFailsAfter is set, it wraps the file so that reads stop after
 * that many bytes and the file reports failure.
 */
#include "support/read_breaking_file_system.h"

#include <algorithm>

namespace tovik::testing {

namespace {

class BreakingInput : public InputFile {
public:
    BreakingInput(std::unique_ptr<InputFile> inner, std::size_t budget)
        : inner_(std::move(inner)), budget_(budget) {}
    std::size_t read(char* buffer, std::size_t size) override {
        // A budget of zero makes the very first read fail.
        if (budget_ == 0) {
            failed_ = true;
            return 0;
        }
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

Opened<InputFile> ReadBreakingFileSystem::openRead(std::string_view path) const {
    Opened<InputFile> opened = FaultyFileSystem::openRead(path);
    if (opened.file && readFailsAfter)
        opened.file = std::make_unique<BreakingInput>(std::move(opened.file), *readFailsAfter);
    return opened;
}

}  // namespace tovik::testing
