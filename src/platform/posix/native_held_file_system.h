// The held folders of one run on POSIX: each is a descriptor, and every path beneath it is
// resolved from that descriptor by the kernel (openat2 with RESOLVE_BENEATH, and
// RESOLVE_NO_SYMLINKS for changes), or, where the kernel lacks openat2, component by component
// with O_NOFOLLOW (links then refused for reads too).
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/native_file_system.h"

namespace tovik::posix {

class NativeHeldFileSystem final : public HeldFileSystem {
public:
    NativeHeldFileSystem(NativeFileSystem& base, NameEncoding encoding)
        : base_(base), encoding_(encoding) {}
    ~NativeHeldFileSystem() override;
    NativeHeldFileSystem(const NativeHeldFileSystem&) = delete;
    NativeHeldFileSystem& operator=(const NativeHeldFileSystem&) = delete;

    FsStatus hold(std::string_view folder, OwnLink ownLink) override;

    std::string nativePath(std::string_view logical) const override;
    bool fileExists(std::string_view path) const override;
    bool folderExists(std::string_view path) const override;
    FsStatus createFolder(std::string_view path) override;
    FsStatus listFiles(std::string_view folder, std::vector<std::string>& names) const override;
    FsStatus removeFile(std::string_view path) override;
    FsStatus renameFile(std::string_view from, std::string_view to) override;
    // One syncfs for all the files' data, then the renames, then one sync of each folder.
    void renameAll(std::vector<Move>& moves) override;
    Opened<InputFile> openRead(std::string_view path) const override;
    Opened<OutputFile> openWrite(std::string_view path, WriteMode mode) override;
    // Reads only look the held folders up (fixed once the run has begun).
    bool readsFromAnyThread() const override { return true; }
    bool isLink(std::string_view path) const override;
    bool isInside(std::string_view path, std::string_view folder) const override;
    std::string uniqueToken() override;
    std::optional<std::uint64_t> fileSize(std::string_view path) const override;
    LockResult lock(std::string_view path, std::chrono::milliseconds wait) override;

private:
    struct Held {
        std::string native;  // without a trailing "/"
        int fd;
    };
    // A path as reached from its innermost held folder: `rest` is the native path below it,
    // empty for the held folder itself.
    struct Beneath {
        const Held* held = nullptr;
        std::string rest;
        std::string native;  // the whole native path, for messages
    };
    // A descriptor that is closed unless it is a held folder's.
    class Fd {
    public:
        Fd(int fd, bool owned) : fd_(fd), owned_(owned) {}
        ~Fd();
        Fd(const Fd&) = delete;
        Fd& operator=(const Fd&) = delete;
        int get() const { return fd_; }

    private:
        int fd_;
        bool owned_;
    };

    // nullopt when the path lies beneath no held folder (`strictly`: a held folder itself does
    // not count as beneath itself).
    std::optional<Beneath> locate(std::string_view path, bool strictly = false) const;
    // -1 with errno set on failure. `followInside`: links that stay beneath the held folder are
    // followed (reads); otherwise none is.
    int openBeneath(const Beneath& at, int flags, bool followInside) const;
    int openByComponents(const Beneath& at, int flags) const;
    // The folder that holds the path's last component, opened for syncing and *at calls; `name`
    // receives that component. -1 with errno on failure.
    Fd openParent(const Beneath& at, std::string& name) const;
    // The rename alone, its data already on the disk.
    FsStatus renameSynced(const Beneath& source, const Beneath& target);

    NativeFileSystem& base_;
    NameEncoding encoding_;
    std::vector<Held> held_;
    // The kernel said it has no openat2; reads of several threads may learn it at once.
    mutable std::atomic<bool> noOpenat2_ = false;
};

}  // namespace tovik::posix
