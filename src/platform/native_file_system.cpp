#include "platform/native_file_system.h"

#include "posix/native_held_file_system.h"
#include "posix/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tovik {

namespace {

using posix::statusFromErrno;

// Opens an existing file or creates it, never through a final link; -1 (errno set) otherwise.
int openForWrite(const std::string& native, int flags) {
    // O_NONBLOCK: a pipe planted under the name must not hold the open.
    return ::open(native.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
}

// Why openForWrite failed: a final link or a pipe is no regular file.
FsStatus openForWriteFailure(int error, const std::string& native) {
    return error == ELOOP || error == ENXIO ? posix::notRegular(true)
                                            : statusFromErrno(error, native);
}

}  // namespace

std::string NativeFileSystem::nativePath(std::string_view logical) const {
    std::string host = encoding_.toHost(logical);
    for (char& c : host)
        if (c == '\\') c = '/';
    return host;
}

bool NativeFileSystem::fileExists(std::string_view path) const {
    struct stat st {};
    return ::stat(nativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool NativeFileSystem::folderExists(std::string_view path) const {
    return posix::isFolder(nativePath(path));
}

FsStatus NativeFileSystem::createFolder(std::string_view path) {
    std::string native = nativePath(path);
    if (native.empty()) return FsStatus::failure(FsError::PathNotFound);
    if (::mkdir(native.c_str(), 0777) == 0) return {};
    int error = errno;
    if (error == EEXIST && posix::isFolder(native)) return {};
    return statusFromErrno(error, native);
}

FsStatus NativeFileSystem::listFiles(std::string_view folder,
                                     std::vector<std::string>& names) const {
    names.clear();
    std::string native = nativePath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return statusFromErrno(errno, native + "/.");
    const std::string folderPrefix = native + "/";
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::stat((folderPrefix + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (auto logical = encoding_.fromHost(name)) names.push_back(std::move(*logical));
    }
    ::closedir(dir);
    return {};
}

FsStatus NativeFileSystem::removeFile(std::string_view path) {
    std::string native = nativePath(path);
    if (::unlink(native.c_str()) == 0) return {};
    return statusFromErrno(errno, native);
}

FsStatus NativeFileSystem::renameFile(std::string_view from, std::string_view to) {
    std::string a = nativePath(from), b = nativePath(to);
    FsStatus synced = posix::syncFile(AT_FDCWD, a.c_str(), a);
    if (!synced.ok()) return synced;
    if (::rename(a.c_str(), b.c_str()) != 0) return statusFromErrno(errno, a);
    int folder = ::open(posix::parentOf(b).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        posix::syncFolder(folder);
        ::close(folder);
    }
    return {};
}

Opened<InputFile> NativeFileSystem::openRead(std::string_view path) const {
    std::string native = nativePath(path);
    // O_NONBLOCK: opening a pipe must not wait for a writer; the file is refused below anyway.
    int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {nullptr, statusFromErrno(errno, native)};
    // Only a regular file has an end: a pipe, a device or a folder cannot be read.
    return posix::regularInput(fd);
}

Opened<OutputFile> NativeFileSystem::openWrite(std::string_view path, WriteMode mode) {
    std::string native = nativePath(path);
    if (mode == WriteMode::CreateNew) {
        int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return {nullptr, statusFromErrno(errno, native)};
        return {posix::outputFile(fd, native), {}};
    }
    int fd = openForWrite(native, O_WRONLY | O_CREAT | (mode == WriteMode::Append ? O_APPEND : 0));
    if (fd < 0) return {nullptr, openForWriteFailure(errno, native)};
    return posix::regularOutput(fd, mode, native);
}

bool NativeFileSystem::isLink(std::string_view path) const {
    std::string native = nativePath(path);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    struct stat st {};
    return ::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::optional<std::uint64_t> NativeFileSystem::fileSize(std::string_view path) const {
    struct stat st {};
    if (::stat(nativePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool NativeFileSystem::isInside(std::string_view path, std::string_view folder) const {
    char resolvedPath[PATH_MAX];
    char resolvedFolder[PATH_MAX];
    if (!::realpath(nativePath(path).c_str(), resolvedPath) ||
        !::realpath(nativePath(folder).c_str(), resolvedFolder))
        return false;
    std::string inner = resolvedPath, outer = resolvedFolder;
    if (outer.back() != '/') outer += '/';
    return inner.starts_with(outer);
}

std::string NativeFileSystem::uniqueToken() {
    return tokens_.next(static_cast<unsigned long long>(::getpid()));
}

LockResult NativeFileSystem::lock(std::string_view path, std::chrono::milliseconds wait) {
    LockResult result;
    std::string native = nativePath(path);
    int fd = openForWrite(native, O_RDWR | O_CREAT);
    result.status = fd < 0 ? openForWriteFailure(errno, native) : posix::keepRegularForWrite(fd);
    if (!result.status.ok()) return result;
    return posix::lockOpened(fd, native, wait);
}

std::unique_ptr<HeldFileSystem> NativeFileSystem::holdFolders() {
    return std::make_unique<posix::NativeHeldFileSystem>(*this, encoding_);
}

}  // namespace tovik
