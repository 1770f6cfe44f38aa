// A FileSystem that forwards to another one but refuses to open chosen paths for writing, with a
// chosen error: the way to make a file "open in another application" or a folder read-only when
// tests run as root.
#pragma once

#include <map>
#include <string>

#include "platform/file_system.h"

namespace tovik::testing {

class FailingWritesFileSystem : public FileSystem {
public:
    explicit FailingWritesFileSystem(FileSystem& inner) : inner_(inner) {}

    // Opening `path` (logical, as the logic builds it) for writing fails with `error`.
    void failWrites(const std::string& path, FsError error) { failures_[path] = error; }

    std::string nativePath(std::string_view logical) const override;
    bool fileExists(std::string_view path) const override;
    bool folderExists(std::string_view path) const override;
    FsStatus createFolder(std::string_view path) override;
    FsStatus listFiles(std::string_view folder, std::vector<std::string>& names) const override;
    FsStatus removeFile(std::string_view path) override;
    FsStatus renameFile(std::string_view from, std::string_view to) override;
    std::unique_ptr<InputFile> openRead(std::string_view path, FsStatus& status) const override;
    std::unique_ptr<OutputFile> openWrite(std::string_view path, WriteMode mode,
                                          FsStatus& status) override;
    FsStatus setCurrentFolder(std::string_view path) override;

private:
    FileSystem& inner_;
    std::map<std::string, FsError, std::less<>> failures_;
};

}  // namespace tovik::testing
