// The held folders of one run on Windows: each held folder, and every folder between it and a
// path the run uses, is opened without following reparse points (links, junctions) and kept open
// without FILE_SHARE_DELETE while the run lasts, so no one can rename, remove or replace it
// behind the run's back; the operations then go through those folders by path. A read opens the
// file and accepts it only when its final path lies beneath the held folder.
#pragma once

#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/native_file_system.h"

namespace tovik::windows {

class NativeHeldFileSystem final : public HeldFileSystem {
public:
    explicit NativeHeldFileSystem(NativeFileSystem& base) : base_(base) {}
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
        std::wstring path;       // \\?\ form, no trailing backslash
        std::wstring finalPath;  // as the system names it once opened
        HANDLE handle;
    };
    // The innermost held folder of `path` (`strictly`: not the folder itself); null when none.
    const Held* locate(const std::wstring& path, bool strictly) const;
    // Opens and keeps every folder from `held` down to the folder of `path`'s last component;
    // false when one of them is a reparse point (a link, a junction) or no folder.
    bool pinFolders(const Held& held, const std::wstring& path) const;
    // pinFolders for the path's innermost held folder; true when none holds it.
    bool pinned(std::string_view logical) const;

    NativeFileSystem& base_;
    std::vector<Held> held_;
    mutable std::map<std::wstring, HANDLE> pins_;  // folder path → its open handle
    mutable std::mutex pinning_;                   // reads pin folders from a second thread too
};

}  // namespace tovik::windows
