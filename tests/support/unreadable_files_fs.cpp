/*
 * Wraps the host file system for tests. A path that ends with a name in unopenable is refused with
 * AccessDenied before any real open happens. A file that ends with a name in failingMidway is
 * opened normally and then wrapped, so its first read returns at most 16 real bytes and every
 * later read fails.
 */
#include "support/unreadable_files_fs.h"

#include <algorithm>

namespace tovik::testing {

namespace {

// The match is a plain suffix match, so "a.txt" also matches "data.txt".
bool endsWithOneOf(std::string_view path, const std::set<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return path.ends_with(n); });
}

class FailingMidwayFile : public InputFile {
public:
    explicit FailingMidwayFile(std::unique_ptr<InputFile> inner) : inner_(std::move(inner)) {}
    std::size_t read(char* buffer, std::size_t size) override {
        // Every read after the first returns 0 and sets failed_, so a reader sees a failure rather
        // than the end of the file.
        if (served_) {
            failed_ = true;
            return 0;
        }
        served_ = true;
        return inner_->read(buffer, std::min<std::size_t>(size, 16));
    }
    bool failed() const override { return failed_; }

private:
    std::unique_ptr<InputFile> inner_;
    bool served_ = false;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<InputFile> UnreadableFilesFileSystem::openRead(std::string_view path,
                                                               FsStatus& status) const {
    if (endsWithOneOf(path, unopenable)) {
        status = FsStatus::failure(FsError::AccessDenied);
        return nullptr;
    }
    auto file = NativeFileSystem::openRead(path, status);
    // The wrapper is added only when the real open succeeded. A failed open returns its null and
    // status unchanged.
    if (file && endsWithOneOf(path, failingMidway))
        return std::make_unique<FailingMidwayFile>(std::move(file));
    return file;
}

}  // namespace tovik::testing
