// A held file system that hands every operation on to another file system and leaves only
// hold() to its subclass: the file system a fake gives for a run, or one that adds faults.
#pragma once

#include "platform/file_system.h"

namespace tovik {

class ForwardingHeldFileSystem : public HeldFileSystem {
public:
    explicit ForwardingHeldFileSystem(FileSystem& target) : target_(target) {}

    std::string nativePath(std::string_view p) const override { return target_.nativePath(p); }
    bool fileExists(std::string_view p) const override { return target_.fileExists(p); }
    bool folderExists(std::string_view p) const override { return target_.folderExists(p); }
    FsStatus createFolder(std::string_view p) override { return target_.createFolder(p); }
    FsStatus listFiles(std::string_view f, std::vector<std::string>& names) const override {
        return target_.listFiles(f, names);
    }
    FsStatus removeFile(std::string_view p) override { return target_.removeFile(p); }
    FsStatus renameFile(std::string_view from, std::string_view to) override {
        return target_.renameFile(from, to);
    }
    void renameAll(std::vector<Move>& moves) override { target_.renameAll(moves); }
    Opened<InputFile> openRead(std::string_view p) const override { return target_.openRead(p); }
    Opened<OutputFile> openWrite(std::string_view p, WriteMode mode) override {
        return target_.openWrite(p, mode);
    }
    bool isLink(std::string_view p) const override { return target_.isLink(p); }
    bool isInside(std::string_view p, std::string_view f) const override {
        return target_.isInside(p, f);
    }
    std::string uniqueToken() override { return target_.uniqueToken(); }
    std::optional<std::uint64_t> fileSize(std::string_view p) const override {
        return target_.fileSize(p);
    }
    LockResult lock(std::string_view p, std::chrono::milliseconds wait) override {
        return target_.lock(p, wait);
    }

protected:
    FileSystem& target() const { return target_; }

private:
    FileSystem& target_;
};

}  // namespace tovik
