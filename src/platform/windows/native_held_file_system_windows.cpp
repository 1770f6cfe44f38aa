#include "windows/native_held_file_system_windows.h"

#include <cwchar>

#include "windows/windows_files.h"

namespace tovik::windows {

namespace {

constexpr DWORD kKeepFolder = FILE_SHARE_READ | FILE_SHARE_WRITE;  // no one renames it meanwhile

std::wstring withoutTrailingBackslash(std::wstring path) {
    while (path.size() > 7 && path.back() == L'\\') path.pop_back();
    return path;
}

// Windows names are compared without regard to case.
bool sameStart(const std::wstring& path, const std::wstring& folder) {
    return path.size() >= folder.size() &&
           ::CompareStringOrdinal(path.c_str(), static_cast<int>(folder.size()), folder.c_str(),
                                  static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL;
}

bool isBelow(const std::wstring& path, const std::wstring& folder) {
    return path.size() > folder.size() && sameStart(path, folder) && path[folder.size()] == L'\\';
}

// A folder opened where it stands, never through a reparse point; INVALID_HANDLE_VALUE when it
// is none or is a link or junction (`reparse` then true).
HANDLE openFolder(const std::wstring& path, bool followLink, bool& reparse) {
    reparse = false;
    HANDLE h = ::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, kKeepFolder, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (h == INVALID_HANDLE_VALUE) return h;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(h, &info) &&
                    (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                    !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    if (ok) return h;
    reparse = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    ::CloseHandle(h);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

NativeHeldFileSystem::~NativeHeldFileSystem() {
    for (const auto& [path, handle] : pins_) ::CloseHandle(handle);
    for (const Held& held : held_) ::CloseHandle(held.handle);
}

const NativeHeldFileSystem::Held* NativeHeldFileSystem::locate(const std::wstring& path,
                                                               bool strictly) const {
    const Held* best = nullptr;
    for (const Held& held : held_) {
        const bool same = path.size() == held.path.size() && sameStart(path, held.path);
        if (!(isBelow(path, held.path) || (same && !strictly))) continue;
        if (!best || held.path.size() > best->path.size()) best = &held;
    }
    return best;
}

bool NativeHeldFileSystem::pinFolders(const Held& held, const std::wstring& path) const {
    const std::lock_guard lock(pinning_);
    std::size_t at = held.path.size() + 1;
    for (;;) {
        const std::size_t slash = path.find(L'\\', at);
        if (slash == std::wstring::npos) return true;  // the last component is the operation's
        const std::wstring folder = path.substr(0, slash);
        at = slash + 1;
        if (pins_.count(folder)) continue;
        bool reparse = false;
        HANDLE h = openFolder(folder, false, reparse);
        if (h == INVALID_HANDLE_VALUE) return !reparse;  // a missing folder fails the operation
        pins_.emplace(folder, h);
    }
}

bool NativeHeldFileSystem::pinned(std::string_view logical) const {
    const std::wstring path = withoutTrailingBackslash(pathOf(base_, logical));
    const Held* held = locate(path, true);
    return !held || pinFolders(*held, path);
}

FsStatus NativeHeldFileSystem::hold(std::string_view folder, OwnLink ownLink) {
    const std::wstring path = withoutTrailingBackslash(pathOf(base_, folder));
    for (const Held& held : held_)
        if (path.size() == held.path.size() && sameStart(path, held.path)) return {};
    const Held* outer = locate(path, true);
    if (outer && !pinFolders(*outer, path)) return notRegular(true);
    bool reparse = false;
    HANDLE h = openFolder(path, !outer && ownLink == OwnLink::Followed, reparse);
    if (h == INVALID_HANDLE_VALUE)
        return reparse ? FsStatus::failure(FsError::Other, FsCause::NotRegularFile)
                       : FsStatus::failure(FsError::PathNotFound);
    held_.push_back({path, finalPathOf(h), h});
    return {};
}

std::string NativeHeldFileSystem::nativePath(std::string_view logical) const {
    return base_.nativePath(logical);
}

bool NativeHeldFileSystem::fileExists(std::string_view path) const {
    return pinned(path) && base_.fileExists(path);
}

bool NativeHeldFileSystem::folderExists(std::string_view path) const {
    return pinned(path) && !base_.isLink(path) && base_.folderExists(path);
}

FsStatus NativeHeldFileSystem::createFolder(std::string_view path) {
    if (!pinned(path)) return notRegular(true);
    const FsStatus status = base_.createFolder(path);
    if (status.ok() && base_.isLink(path)) return notRegular(true);
    return status;
}

FsStatus NativeHeldFileSystem::listFiles(std::string_view folder,
                                         std::vector<std::string>& names) const {
    if (!pinned(folder) || base_.isLink(folder)) return notRegular(false);
    return base_.listFiles(folder, names);
}

FsStatus NativeHeldFileSystem::removeFile(std::string_view path) {
    if (!pinned(path)) return notRegular(true);
    return base_.removeFile(path);
}

FsStatus NativeHeldFileSystem::renameFile(std::string_view from, std::string_view to) {
    if (!pinned(from) || !pinned(to)) return notRegular(true);
    return base_.renameFile(from, to);
}

Opened<InputFile> NativeHeldFileSystem::openRead(std::string_view logical) const {
    const std::wstring path = withoutTrailingBackslash(pathOf(base_, logical));
    const Held* held = locate(path, true);
    if (!held) return base_.openRead(logical);
    if (!pinFolders(*held, path)) return {nullptr, notRegular(false)};
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {nullptr, openFailure(path, false)};
    // Whatever links led to it, the file opened must lie beneath the held folder.
    const std::wstring opened = finalPathOf(h);
    if (!isPlainFile(h, false) || held->finalPath.empty() || !isBelow(opened, held->finalPath)) {
        ::CloseHandle(h);
        return {nullptr, notRegular(false)};
    }
    return {inputOf(h), {}};
}

Opened<OutputFile> NativeHeldFileSystem::openWrite(std::string_view path, WriteMode mode) {
    if (!pinned(path)) return {nullptr, notRegular(true)};
    return base_.openWrite(path, mode);
}

bool NativeHeldFileSystem::isLink(std::string_view path) const {
    return base_.isLink(path);
}

bool NativeHeldFileSystem::isInside(std::string_view path, std::string_view folder) const {
    return base_.isInside(path, folder);
}

std::string NativeHeldFileSystem::uniqueToken() {
    return base_.uniqueToken();
}

std::optional<std::uint64_t> NativeHeldFileSystem::fileSize(std::string_view path) const {
    if (!pinned(path)) return std::nullopt;
    return base_.fileSize(path);
}

LockResult NativeHeldFileSystem::lock(std::string_view path, std::chrono::milliseconds wait) {
    if (!pinned(path)) return {nullptr, false, notRegular(true)};
    return base_.lock(path, wait);
}

}  // namespace tovik::windows
