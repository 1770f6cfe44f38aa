/*
 * Turns POSIX descriptors and errno values into the program's file objects and statuses.
 * regularInput, regularOutput and keepRegularForWrite check that an opened descriptor is a regular
 * file before wrapping it, closing it otherwise; Input, Output and Lock then own the descriptor
 * and close it on destruction. statusFromErrno maps errno to FsError and FsCause, looking at the
 * parent folder to tell a missing file from a missing path. lockOpened polls flock until a
 * deadline, and syncFolder and syncFile push entries and data to the disk.
 */
#include "posix/posix_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace tovik::posix {

namespace {

class Input : public InputFile {
public:
    explicit Input(int fd) : fd_(fd) {}
    ~Input() override { ::close(fd_); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    std::size_t read(char* buffer, std::size_t size) override {
        for (;;) {
            ssize_t n = ::read(fd_, buffer, size);
            // 0 means end of file; an error also returns 0 but sets failed_, which tells the two
            // apart.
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

class Output : public OutputFile {
public:
    Output(int fd, std::string native) : fd_(fd), native_(std::move(native)) {}
    ~Output() override { close(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    bool write(std::string_view bytes) override {
        // After a failure every later write is refused.
        if (fd_ < 0 || failed_) return false;
        // Loops because write may take only part of the bytes.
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
        // A second close returns the result of the first.
        if (fd_ < 0) return !failed_;
        // An error reported by close counts as a write failure; fd_ becomes -1 either way.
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
    // Generic until fail stores the real errno's status.
    FsStatus failure_ = FsStatus::failure(FsError::Other);
};

class Lock : public FileLock {
public:
    explicit Lock(int fd) : fd_(fd) {}
    ~Lock() override { ::close(fd_); }  // closing the last descriptor lets the lock go
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int fd_;
};

void clearNonBlocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    // Clears O_NONBLOCK so writes block as usual; fcntl failures are ignored.
    if (flags >= 0) static_cast<void>(::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK));
}

}  // namespace

// "a" gives ".", "/a" gives "/", "/a/b" gives "/a".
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

FsStatus notRegular(bool writing) {
    return writing ? FsStatus::failure(FsError::Other, FsCause::NotRegularFile)
                   : FsStatus::failure(FsError::AccessDenied, FsCause::NotRegularFile);
}

FsStatus statusFromErrno(int error, const std::string& native) {
    switch (error) {
        case ENOENT:
            // If the parent is a folder only the last name is missing (FileNotFound); otherwise
            // the path is (PathNotFound). isFolder follows links.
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

Opened<InputFile> regularInput(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // If fstat failed, st stays zeroed, S_ISDIR is false, and the result is not regular.
        return {nullptr, S_ISDIR(st.st_mode)
                             ? FsStatus::failure(FsError::AccessDenied, FsCause::Folder)
                             : notRegular(false)};
    }
    // O_NONBLOCK, which kept the open from waiting on a pipe, changes nothing for a regular
    // file's reads: it stays, and costs no call.
    return {std::make_unique<Input>(fd), {}};
}

FsStatus keepRegularForWrite(int fd) {
    struct stat st {};
    // A file with more than one hard link is refused, so a write never changes a file that is also
    // reachable by another name.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
        ::close(fd);
        return notRegular(true);
    }
    clearNonBlocking(fd);
    return {};
}

std::unique_ptr<OutputFile> outputFile(int fd, std::string native) {
    return std::make_unique<Output>(fd, std::move(native));
}

Opened<OutputFile> regularOutput(int fd, WriteMode mode, std::string native) {
    FsStatus kept = keepRegularForWrite(fd);
    if (!kept.ok()) return {nullptr, kept};
    // Truncation runs only after the regular check; the descriptor is closed if it fails.
    if (mode == WriteMode::Truncate && ::ftruncate(fd, 0) != 0) {
        FsStatus truncated = statusFromErrno(errno, native);
        ::close(fd);
        return {nullptr, truncated};
    }
    return {outputFile(fd, std::move(native)), {}};
}

LockResult lockOpened(int fd, const std::string& native, std::chrono::milliseconds wait) {
    LockResult result;
    // With a wait of 120 ms, tries come at about 0, 50, 100 and 150 ms, and after the last the
    // deadline has passed, so busy is set; a zero wait gives a single try.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            result.lock = std::make_unique<Lock>(fd);
            return result;
        }
        int error = errno;
        // Any other error ends the wait with a status instead of busy.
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

void syncFolder(int folderFd) {
    // A folder that cannot be synced (some network file systems refuse it) keeps the rename all
    // the same: the file itself reached the disk before it.
    static_cast<void>(::fsync(folderFd));
}

FsStatus syncFile(int folderFd, const char* name, const std::string& native) {
    // O_NOFOLLOW refuses a link and O_NONBLOCK keeps a pipe from blocking the open.
    int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return statusFromErrno(errno, native);
    const bool synced = ::fdatasync(fd) == 0;
    // Saved before close can change errno.
    const int error = errno;
    ::close(fd);
    // A file system that cannot sync (EINVAL: a pipe-like or special file system) has nothing
    // better to offer; the rename goes on.
    if (synced || error == EINVAL) return {};
    return statusFromErrno(error, native);
}

}  // namespace tovik::posix
