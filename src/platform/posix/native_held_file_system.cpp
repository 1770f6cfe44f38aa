/*
 * Keeps each held folder as an open descriptor and resolves every path beneath one from that
 * descriptor, while paths beneath no held folder go to the base file system unchanged. locate
 * picks the innermost held folder whose native path prefixes the path and splits off the rest.
 * openBeneath opens that rest confined beneath the descriptor with openat2, or with
 * openByComponents once the kernel has said it lacks openat2. openParent opens the folder of the
 * last component, so creating, removing, renaming and link checks act on a name inside a
 * descriptor. held_ is filled by hold and only read by every other method.
 */
#include "posix/native_held_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "posix/posix_files.h"

namespace tovik::posix {

namespace {

// Used for held folders and for parents opened for *at calls and fsync; O_DIRECTORY makes the open
// fail on anything but a folder.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// A lone "/" is kept so the root can be held; "/a//" becomes "/a".
std::string withoutTrailingSlashes(std::string native) {
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    return native;
}

// A link, or a name that leads out of the held folder.
bool isLinkError(int error) {
    return error == ELOOP || error == EXDEV;
}

// With O_WRONLY|O_NONBLOCK a pipe that has no reader fails with ENXIO, so for writes ENXIO means a
// pipe under the name and is reported as not regular rather than as a drive that is not ready.
FsStatus statusOf(int error, const std::string& native, bool writing) {
    if (isLinkError(error) || (writing && error == ENXIO)) return notRegular(writing);
    return statusFromErrno(error, native);
}

}  // namespace

NativeHeldFileSystem::Fd::~Fd() {
    // A failed open (-1) and a held folder's descriptor (not owned) are never closed here.
    if (owned_ && fd_ >= 0) ::close(fd_);
}

NativeHeldFileSystem::~NativeHeldFileSystem() {
    // Held descriptors live as long as this object, so every Beneath::held pointer is valid only
    // until it is destroyed.
    for (const Held& held : held_) ::close(held.fd);
}

std::optional<NativeHeldFileSystem::Beneath> NativeHeldFileSystem::locate(std::string_view path,
                                                                          bool strictly) const {
    std::string native = withoutTrailingSlashes(base_.nativePath(path));
    const Held* best = nullptr;
    for (const Held& held : held_) {
        const bool same = native == held.native;
        // The match must end at a component boundary: with "/data" held, "/data/x" is below but
        // "/database" is not; a held "/" already ends in '/', so every longer path is below it.
        const bool below = native.size() > held.native.size() &&
                           native.compare(0, held.native.size(), held.native) == 0 &&
                           (native[held.native.size()] == '/' || held.native == "/");
        // With `strictly`, a path equal to a held folder falls to an outer held folder or to the
        // base, so a change always names something inside a folder that is held.
        if (!(below || (same && !strictly))) continue;
        // The longest match wins: with "/d" and "/d/e" held, "/d/e/f" resolves from "/d/e" with
        // rest "f".
        if (!best || held.native.size() > best->native.size()) best = &held;
    }
    if (!best) return std::nullopt;
    // Slashes after the prefix are skipped, so "/data//x" gives rest "x", and a held "/" starts
    // skipping at 1.
    std::size_t skip = best->native.size();
    while (skip < native.size() && native[skip] == '/') ++skip;
    return Beneath{best, native.substr(skip), native};
}

int NativeHeldFileSystem::openBeneath(const Beneath& at, int flags, bool followInside) const {
    // An empty rest names the held folder itself, reopened as ".".
    const char* rest = at.rest.empty() ? "." : at.rest.c_str();
    if (!noOpenat2_) {
        open_how how{};
        how.flags = static_cast<std::uint64_t>(flags) | O_CLOEXEC;
        // openat2 rejects a nonzero mode unless O_CREAT is set.
        how.mode = (flags & O_CREAT) != 0 ? 0666 : 0;
        // RESOLVE_BENEATH fails with EXDEV on an absolute path, a ".." that climbs out, or a link
        // leading out; RESOLVE_NO_SYMLINKS fails with ELOOP on any link at all.
        how.resolve =
            RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS | (followInside ? 0 : RESOLVE_NO_SYMLINKS);
        for (;;) {
            long fd = ::syscall(SYS_openat2, at.held->fd, rest, &how, sizeof how);
            if (fd >= 0) return static_cast<int>(fd);
            // EAGAIN is retried because openat2 can report it when a rename elsewhere races the
            // confined lookup.
            if (errno == EINTR || errno == EAGAIN) continue;
            // Only ENOSYS (no such call) and E2BIG (an open_how the kernel does not understand)
            // lead to the fallback; every other error is the real answer.
            if (errno != ENOSYS && errno != E2BIG) return -1;
            break;
        }
        // Remembered so later opens skip the syscall; a second thread that learns it at the same
        // moment only stores the same value.
        noOpenat2_ = true;
    }
    return openByComponents(at, flags);
}

// Without openat2 every component is opened from the one before it, never through a link, and a
// ".." never climbs out.
int NativeHeldFileSystem::openByComponents(const Beneath& at, int flags) const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // `<=` visits the part after a trailing slash too, and an empty rest yields one empty part.
    while (start <= at.rest.size()) {
        std::size_t end = at.rest.find('/', start);
        if (end == std::string::npos) end = at.rest.size();
        std::string part = at.rest.substr(start, end - start);
        // A ".." is refused outright as EXDEV, which statusOf reports as not regular.
        if (part == "..") {
            errno = EXDEV;
            return -1;
        }
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    // When every part is empty or ".", the held folder itself is reopened with the caller's flags.
    if (parts.empty()) return ::openat(at.held->fd, ".", flags | O_CLOEXEC);
    int folder = at.held->fd;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        // With O_NOFOLLOW and O_DIRECTORY a link here fails with ENOTDIR, which becomes ELOOP
        // below; a plain file in the middle of the path gets the same ELOOP.
        int next =
            ::openat(folder, parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // errno is saved first because close may overwrite it.
        const int error = errno;
        // Each intermediate folder is closed as soon as the next one is open; the held descriptor
        // never is.
        if (folder != at.held->fd) ::close(folder);
        if (next < 0) {
            errno = error == ENOTDIR ? ELOOP : error;
            return -1;
        }
        folder = next;
    }
    // The mode only counts with O_CREAT; with O_PATH, O_NOFOLLOW opens a final link itself, which
    // fstat then shows as not regular.
    int fd = ::openat(folder, parts.back().c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0666);
    const int error = errno;
    if (folder != at.held->fd) ::close(folder);
    // Restored so the caller sees the open's error, not the close's.
    errno = error;
    return fd;
}

NativeHeldFileSystem::Fd NativeHeldFileSystem::openParent(const Beneath& at,
                                                          std::string& name) const {
    const std::size_t slash = at.rest.find_last_of('/');
    // No slash: the parent is the held folder, lent without ownership so Fd never closes it.
    if (slash == std::string::npos) {
        name = at.rest;
        return {at.held->fd, false};
    }
    name = at.rest.substr(slash + 1);
    // For rest "a/b/c" this opens "a/b" without following any link and sets name to "c"; a failed
    // open leaves -1 in the Fd, which callers check.
    Beneath parent{at.held, at.rest.substr(0, slash), at.native};
    return {openBeneath(parent, kFolderFlags, false), true};
}

FsStatus NativeHeldFileSystem::hold(std::string_view folder, OwnLink ownLink) {
    const std::string native = withoutTrailingSlashes(base_.nativePath(folder));
    // Holding the same folder again succeeds without a second descriptor.
    for (const Held& held : held_)
        if (held.native == native) return {};
    int fd = -1;
    if (auto at = locate(folder, true)) {
        // A folder inside one already held is opened from that descriptor, with no link followed.
        fd = openBeneath(*at, kFolderFlags, false);
    } else {
        // The operator's own path: the folders on the way are the operator's affair.
        fd = ::open(native.c_str(), kFolderFlags | (ownLink == OwnLink::Refused ? O_NOFOLLOW : 0));
    }
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        // lstat catches a link whose refusal came back with an errno that isLinkError does not
        // cover.
        if (isLinkError(error) || (::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode)))
            return FsStatus::failure(FsError::Other, FsCause::NotRegularFile);
        return statusFromErrno(error, native);
    }
    // Recorded only after a successful open, with its native path free of trailing slashes.
    held_.push_back({native, fd});
    return {};
}

std::string NativeHeldFileSystem::nativePath(std::string_view logical) const {
    return base_.nativePath(logical);
}

bool NativeHeldFileSystem::fileExists(std::string_view path) const {
    auto at = locate(path);
    if (!at) return base_.fileExists(path);
    // Links inside the held folder are followed; O_PATH is enough for fstat, and the held folder
    // itself is not a regular file, so it gives false.
    Fd fd(openBeneath(*at, O_PATH, true), true);
    struct stat st {};
    return fd.get() >= 0 && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode);
}

bool NativeHeldFileSystem::folderExists(std::string_view path) const {
    auto at = locate(path);
    if (!at) return base_.folderExists(path);
    // No link is followed, so a link to a folder counts as absent.
    Fd fd(openBeneath(*at, O_PATH | O_DIRECTORY, false), true);
    return fd.get() >= 0;
}

FsStatus NativeHeldFileSystem::createFolder(std::string_view path) {
    auto at = locate(path);
    if (!at) return base_.createFolder(path);
    // The held folder itself already exists.
    if (at->rest.empty()) return {};
    std::string name;
    Fd parent = openParent(*at, name);
    if (parent.get() < 0) return statusOf(errno, at->native, true);
    if (::mkdirat(parent.get(), name.c_str(), 0777) == 0) {
        // The parent is synced so the new entry reaches the disk.
        syncFolder(parent.get());
        return {};
    }
    const int error = errno;
    struct stat st {};
    // EEXIST is examined without following links: an existing folder is success, a link is refused
    // as not regular, and anything else (such as a file) is reported from EEXIST.
    if (error == EEXIST && ::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode)) return {};
        if (S_ISLNK(st.st_mode)) return notRegular(true);
    }
    return statusFromErrno(error, at->native);
}

FsStatus NativeHeldFileSystem::listFiles(std::string_view folder,
                                         std::vector<std::string>& names) const {
    auto at = locate(folder);
    if (!at) return base_.listFiles(folder, names);
    names.clear();
    int fd = openBeneath(*at, O_RDONLY | O_DIRECTORY, false);
    // Appending "/." makes statusFromErrno test the listed folder itself as the parent, so a
    // missing folder reports PathNotFound.
    if (fd < 0) return statusOf(errno, at->native + "/.", false);
    // On success the DIR owns fd, and closedir closes it; fd is still used for fstatat while the
    // DIR is open.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return statusFromErrno(errno, at->native + "/.");
    }
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Only regular files are listed, so links and folders are skipped; DT_UNKNOWN, from file
        // systems that leave d_type unset, is settled by fstatat without following.
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular =
                ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular) continue;
        // A name that fromHost cannot convert is left out without an error.
        if (auto logical = encoding_.fromHost(name)) names.push_back(std::move(*logical));
    }
    ::closedir(dir);
    return {};
}

FsStatus NativeHeldFileSystem::removeFile(std::string_view path) {
    auto at = locate(path, true);
    if (!at) return base_.removeFile(path);
    std::string name;
    Fd parent = openParent(*at, name);
    if (parent.get() < 0) return statusOf(errno, at->native, true);
    // With flag 0 unlinkat removes a file or a link but never a folder; the parent is not synced
    // here.
    if (::unlinkat(parent.get(), name.c_str(), 0) == 0) return {};
    return statusFromErrno(errno, at->native);
}

FsStatus NativeHeldFileSystem::renameFile(std::string_view from, std::string_view to) {
    // A single move goes through renameAll, so it gets the same data flush and folder sync.
    std::vector<Move> one{{std::string(from), std::string(to), {}}};
    renameAll(one);
    return one.front().status;
}

void NativeHeldFileSystem::renameAll(std::vector<Move>& moves) {
    std::vector<std::pair<Beneath, Beneath>> located;
    for (const Move& move : moves) {
        auto source = locate(move.from, true);
        auto target = locate(move.to, true);
        // One move outside the held folders sends the whole batch, moves already located included,
        // to the base.
        if (!source || !target) {
            // Outside the held folders: each as the file system underneath renames it.
            for (Move& move : moves) move.status = base_.renameFile(move.from, move.to);
            return;
        }
        located.emplace_back(std::move(*source), std::move(*target));
    }
    if (located.empty()) return;
    // Every file of the batch was written before: one flush brings them all to the disk.
    if (::syncfs(located.front().first.held->fd) != 0) {
        const FsStatus failed = statusFromErrno(errno, located.front().first.native);
        // The failure is given to every move, and none is renamed.
        for (Move& move : moves) move.status = failed;
        return;
    }
    // The folders whose entries changed, each synced once at the end.
    std::vector<std::pair<const Held*, std::string>> folders;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Beneath& target = located[i].second;
        // A failed move does not stop the ones after it.
        moves[i].status = renameSynced(located[i].first, target);
        const std::size_t slash = target.rest.find_last_of('/');
        // Folders are keyed by held folder and the target's rest up to its last slash, empty for
        // the held folder itself; only target folders are synced.
        std::pair<const Held*, std::string> folder{
            target.held, slash == std::string::npos ? std::string() : target.rest.substr(0, slash)};
        if (moves[i].status.ok() &&
            std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    for (const auto& [held, rest] : folders) {
        // An empty rest uses the held descriptor unowned; otherwise the folder is opened and
        // owned, and a failed open skips its sync.
        Fd folder(
            rest.empty() ? held->fd : openBeneath({held, rest, held->native}, kFolderFlags, false),
            !rest.empty());
        if (folder.get() >= 0) syncFolder(folder.get());
    }
}

FsStatus NativeHeldFileSystem::renameSynced(const Beneath& source, const Beneath& target) {
    std::string sourceName, targetName;
    Fd sourceFolder = openParent(source, sourceName);
    if (sourceFolder.get() < 0) return statusOf(errno, source.native, true);
    Fd targetFolder = openParent(target, targetName);
    if (targetFolder.get() < 0) return statusOf(errno, target.native, true);
    // renameat replaces an existing target; the error is reported against the source's path.
    if (::renameat(sourceFolder.get(), sourceName.c_str(), targetFolder.get(),
                   targetName.c_str()) != 0)
        return statusFromErrno(errno, source.native);
    return {};
}

Opened<InputFile> NativeHeldFileSystem::openRead(std::string_view path) const {
    auto at = locate(path);
    if (!at) return base_.openRead(path);
    // O_NONBLOCK: opening a pipe must not wait for a writer; the file is refused anyway.
    int fd = openBeneath(*at, O_RDONLY | O_NONBLOCK | O_NOCTTY, true);
    if (fd < 0) return {nullptr, statusOf(errno, at->native, false)};
    return regularInput(fd);
}

Opened<OutputFile> NativeHeldFileSystem::openWrite(std::string_view path, WriteMode mode) {
    auto at = locate(path, true);
    if (!at) return base_.openWrite(path, mode);
    if (mode == WriteMode::CreateNew) {
        // O_CREAT|O_EXCL fails with EEXIST on any existing name, a link included, so the new file
        // needs no regular check.
        int fd = openBeneath(*at, O_WRONLY | O_CREAT | O_EXCL, false);
        if (fd < 0) return {nullptr, statusOf(errno, at->native, true)};
        return {outputFile(fd, at->native), {}};
    }
    const int append = mode == WriteMode::Append ? O_APPEND : 0;
    // O_NONBLOCK: a pipe planted under the name must not hold the open.
    int fd = openBeneath(*at, O_WRONLY | O_CREAT | O_NONBLOCK | append, false);
    if (fd < 0) return {nullptr, statusOf(errno, at->native, true)};
    return regularOutput(fd, mode, at->native);
}

bool NativeHeldFileSystem::isLink(std::string_view path) const {
    auto at = locate(path, true);
    if (!at) return base_.isLink(path);
    std::string name;
    Fd parent = openParent(*at, name);
    struct stat st {};
    // A parent that cannot be opened makes the answer false.
    return parent.get() >= 0 &&
           ::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(st.st_mode);
}

bool NativeHeldFileSystem::isInside(std::string_view path, std::string_view folder) const {
    return base_.isInside(path, folder);
}

std::string NativeHeldFileSystem::uniqueToken() {
    return base_.uniqueToken();
}

std::optional<std::uint64_t> NativeHeldFileSystem::fileSize(std::string_view path) const {
    auto at = locate(path);
    if (!at) return base_.fileSize(path);
    Fd fd(openBeneath(*at, O_PATH, true), true);
    struct stat st {};
    // nullopt for a missing path and for anything but a regular file.
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

LockResult NativeHeldFileSystem::lock(std::string_view path, std::chrono::milliseconds wait) {
    auto at = locate(path, true);
    if (!at) return base_.lock(path, wait);
    LockResult result;
    int fd = openBeneath(*at, O_RDWR | O_CREAT | O_NONBLOCK, false);
    // keepRegularForWrite closes fd when it refuses it; on success lockOpened takes over fd.
    result.status = fd < 0 ? statusOf(errno, at->native, true) : keepRegularForWrite(fd);
    if (!result.status.ok()) return result;
    return lockOpened(fd, at->native, wait);
}

}  // namespace tovik::posix
