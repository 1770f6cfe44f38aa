#include "platform/native_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace tovik {

namespace {

FsStatus statusFromErrno(int error, const std::string& native);

std::string parentOf(const std::string& native) {
    auto slash = native.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return native.substr(0, slash);
}

bool isFolder(const std::string& native) {
    struct stat st {};
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class NativeInput : public InputFile {
public:
    explicit NativeInput(int fd) : fd_(fd) {}
    ~NativeInput() override { ::close(fd_); }
    std::size_t read(char* buffer, std::size_t size) override {
        for (;;) {
            ssize_t n = ::read(fd_, buffer, size);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno == EINTR) continue;
            failed_ = true;
            return 0;
        }
    }
    bool failed() const override { return failed_; }

private:
    int fd_;
    bool failed_ = false;
};

class NativeOutput : public OutputFile {
public:
    NativeOutput(int fd, std::string native) : fd_(fd), native_(std::move(native)) {}
    ~NativeOutput() override { close(); }
    bool write(std::string_view bytes) override {
        if (fd_ < 0 || failed_) return false;
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                fail(errno);
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    bool close() override {
        if (fd_ < 0) return !failed_;
        if (::close(fd_) != 0) fail(errno);
        fd_ = -1;
        return !failed_;
    }
    FsStatus failure() const override { return failure_; }

private:
    void fail(int error) {
        failed_ = true;
        failure_ = statusFromErrno(error, native_);
    }

    int fd_;
    std::string native_;
    bool failed_ = false;
    FsStatus failure_ = FsStatus::failure(FsError::Other);
};

class NativeLock : public FileLock {
public:
    explicit NativeLock(int fd) : fd_(fd) {}
    ~NativeLock() override { ::close(fd_); }  // closing the last descriptor lets the lock go

private:
    int fd_;
};

FsStatus notRegular(bool writing) {
    return writing ? FsStatus::failure(FsError::Other, FsCause::NotRegularFile)
                   : FsStatus::failure(FsError::AccessDenied, FsCause::NotRegularFile);
}

// Opens an existing file or creates it, never through a final link, and keeps it only when it is
// a regular file with no other name (a hard link would lead the write elsewhere too).
int openRegularForWrite(const std::string& native, int flags, FsStatus& status) {
    // O_NONBLOCK: a pipe planted under the name must not hold the open.
    int fd = ::open(native.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        int error = errno;
        status =
            error == ELOOP || error == ENXIO ? notRegular(true) : statusFromErrno(error, native);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
        ::close(fd);
        status = notRegular(true);
        return -1;
    }
    int fileFlags = ::fcntl(fd, F_GETFL);
    if (fileFlags >= 0) static_cast<void>(::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK));
    status = {};
    return fd;
}

// The status of the last failed system call (errno) on `native`.
FsStatus statusFromErrno(int error, const std::string& native) {
    switch (error) {
        case ENOENT:
            return FsStatus::failure(isFolder(parentOf(native)) ? FsError::FileNotFound
                                                                : FsError::PathNotFound);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return FsStatus::failure(FsError::PathNotFound);
        case EACCES:
        case EPERM:
            return FsStatus::failure(FsError::AccessDenied, FsCause::AccessRefused);
        case EROFS:
            return FsStatus::failure(FsError::AccessDenied, FsCause::ReadOnly);
        case EISDIR:
            return FsStatus::failure(FsError::AccessDenied, FsCause::Folder);
        case EBUSY:
        case ETXTBSY:
        case EEXIST:
            return FsStatus::failure(FsError::AccessDenied, FsCause::Unknown);
        case ENOSPC:
        case EDQUOT:
            return FsStatus::failure(FsError::DiskFull, FsCause::DiskFull);
        case EFBIG:
            return FsStatus::failure(FsError::DiskFull, FsCause::Unknown);
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return FsStatus::failure(FsError::DriveNotReady);
        default:
            return FsStatus::failure(FsError::Other);
    }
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
    return isFolder(nativePath(path));
}

FsStatus NativeFileSystem::createFolder(std::string_view path) {
    std::string native = nativePath(path);
    if (native.empty()) return FsStatus::failure(FsError::PathNotFound);
    if (::mkdir(native.c_str(), 0777) == 0) return {};
    int error = errno;
    if (error == EEXIST && isFolder(native)) return {};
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
    if (::rename(a.c_str(), b.c_str()) == 0) return {};
    return statusFromErrno(errno, a);
}

std::unique_ptr<InputFile> NativeFileSystem::openRead(std::string_view path,
                                                      FsStatus& status) const {
    std::string native = nativePath(path);
    // O_NONBLOCK: opening a pipe must not wait for a writer; the file is refused below anyway.
    int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        status = statusFromErrno(errno, native);
        return nullptr;
    }
    // Only a regular file has an end: a pipe, a device or a folder cannot be read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        status = S_ISDIR(st.st_mode) ? FsStatus::failure(FsError::AccessDenied, FsCause::Folder)
                                     : notRegular(false);
        return nullptr;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) static_cast<void>(::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK));
    status = {};
    return std::make_unique<NativeInput>(fd);
}

std::unique_ptr<OutputFile> NativeFileSystem::openWrite(std::string_view path, WriteMode mode,
                                                        FsStatus& status) {
    std::string native = nativePath(path);
    int fd = -1;
    if (mode == WriteMode::CreateNew) {
        fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        status = fd < 0 ? statusFromErrno(errno, native) : FsStatus{};
    } else {
        fd = openRegularForWrite(
            native, O_WRONLY | O_CREAT | (mode == WriteMode::Append ? O_APPEND : 0), status);
        // Emptied only once known to be the regular file it should be.
        if (fd >= 0 && mode == WriteMode::Truncate && ::ftruncate(fd, 0) != 0) {
            status = statusFromErrno(errno, native);
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return nullptr;
    return std::make_unique<NativeOutput>(fd, native);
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
    unsigned seed = tokenSeed_.load();
    if (seed == 0) {
        // Whichever worker comes first seeds it; the others take that seed.
        tokenSeed_.compare_exchange_strong(seed, std::random_device{}() | 1u);
        seed = tokenSeed_.load();
    }
    const unsigned count = ++tokenCount_;
    char token[64];
    std::snprintf(token, sizeof token, "%ld-%x-%u", static_cast<long>(::getpid()), seed, count);
    return token;
}

LockResult NativeFileSystem::lock(std::string_view path, std::chrono::milliseconds wait) {
    LockResult result;
    std::string native = nativePath(path);
    int fd = openRegularForWrite(native, O_RDWR | O_CREAT, result.status);
    if (fd < 0) return result;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            result.lock = std::make_unique<NativeLock>(fd);
            return result;
        }
        int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            result.status = statusFromErrno(error, native);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            result.busy = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::close(fd);
    return result;
}

}  // namespace tovik
