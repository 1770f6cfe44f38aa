// A FileSystem over the real one that fails on demand: the Nth operation that changes the disk
// (open for writing, write, rename, delete, create folder, lock), or every operation on a path that
// holds a given text. Tests run as root, where permissions stop nothing, so failures are made here.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "io/local_file_system.h"

namespace tovik::testing {

class FaultyFileSystem : public FileSystem {
public:
    FaultyFileSystem() = default;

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
    // makes). The workers of a class run change the disk at the same time: read them after the run.
    std::vector<std::string> changedPaths;
    int changes() const { return static_cast<int>(changedPaths.size()); }

    // Called with the path before every operation, reading ones too: a test changes the disk
    // there, as someone else would between two steps of a run.
    std::function<void(std::string_view path)> beforeEach;

    std::string nativePath(std::string_view logical) const override;
    bool fileExists(std::string_view path) const override;
    bool folderExists(std::string_view path) const override;
    FsStatus createFolder(std::string_view path) override;
    FsStatus listFiles(std::string_view folder, std::vector<std::string>& names) const override;
    FsStatus removeFile(std::string_view path) override;
    FsStatus renameFile(std::string_view from, std::string_view to) override;
    Opened<InputFile> openRead(std::string_view path) const override;
    Opened<OutputFile> openWrite(std::string_view path, WriteMode mode) override;
    // As the real one, unless a test's hook runs before each operation: the hook expects them
    // one after another.
    bool readsFromAnyThread() const override;
    bool isLink(std::string_view path) const override;
    bool isInside(std::string_view path, std::string_view folder) const override;
    std::string uniqueToken() override;
    // Taking a lock counts as a change (it may create the lock file).
    LockResult lock(std::string_view path, std::chrono::milliseconds wait) override;

    // The run's file system holds folders of the real one; the faults and the counts stay this
    // object's.
    std::unique_ptr<HeldFileSystem> holdFolders() override;

    // The changes counted by the owner, which the workers of a class run share.
    std::mutex changesMutex;

    // The error the faults give (the owner's, for the file system of a run).
    FsError errorOfFaults() const { return owner_->error; }

    // True when this changing operation on `path` must fail (counts it).
    bool nextChangeFails(std::string_view path);

private:
    class Held;
    FaultyFileSystem(FileSystem& real, FaultyFileSystem& owner) : real_(&real), owner_(&owner) {}
    bool pathFails(std::string_view path, bool changing) const;
    void touch(std::string_view path) const;

    LocalFileSystem local_;
    FileSystem* real_ = &local_;
    FaultyFileSystem* owner_ = this;  // whose faults and counts apply
};

}  // namespace tovik::testing
