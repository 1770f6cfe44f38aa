// A FileSystem over the real one that fails on demand: the Nth operation that changes the disk
// (open for writing, write, rename, delete, create folder, lock), or every operation on a path that
// holds a given text. Tests run as root, where permissions stop nothing, so failures are made here.
#pragma once

#include <string>
#include <vector>

#include "io/local_file_system.h"

namespace tovik::testing {

class FaultyFileSystem : public FileSystem {
public:
    // 1-based number of the changing operation that fails; 0 = none by number.
    int failAt = 0;
    // From this changing operation on, every one fails: the disk as a run killed there leaves
    // it, since nothing it did afterwards reaches the disk; 0 = never.
    int killAt = 0;
    // Every operation (reading included) on a path holding this text fails; empty = none.
    std::string failPathContaining;
    // Only writes fail by path (reads go through) when set.
    bool failOnlyChanges = false;
    FsError error = FsError::AccessDenied;

    // The paths of the changing operations seen so far (their count tells how many a whole run
    // makes).
    std::vector<std::string> changedPaths;
    int changes() const { return static_cast<int>(changedPaths.size()); }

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
    bool isLink(std::string_view path) const override;
    bool isInside(std::string_view path, std::string_view folder) const override;
    std::string uniqueToken() override;
    // Taking a lock counts as a change (it may create the lock file).
    LockResult lock(std::string_view path, std::chrono::milliseconds wait) override;

    // True when this changing operation on `path` must fail (counts it).
    bool nextChangeFails(std::string_view path);

private:
    bool pathFails(std::string_view path, bool changing) const;
    LocalFileSystem real_;
};

}  // namespace tovik::testing
