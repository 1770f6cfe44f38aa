#include "platform/native_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tovik {

namespace {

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
    explicit NativeOutput(int fd) : fd_(fd) {}
    ~NativeOutput() override { close(); }
    bool write(std::string_view bytes) override {
        if (fd_ < 0 || failed_) return false;
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                failed_ = true;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    bool close() override {
        if (fd_ < 0) return !failed_;
        if (::close(fd_) != 0) failed_ = true;
        fd_ = -1;
        return !failed_;
    }

private:
    int fd_;
    bool failed_ = false;
};

}  // namespace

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
        case EROFS:
        case EBUSY:
        case ETXTBSY:
        case EISDIR:
        case EEXIST:
            return FsStatus::failure(FsError::AccessDenied);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FsStatus::failure(FsError::DiskFull);
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return FsStatus::failure(FsError::DriveNotReady);
        default:
            return FsStatus::failure(FsError::Other);
    }
}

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
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        status = statusFromErrno(errno, native);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        status = FsStatus::failure(FsError::AccessDenied);
        return nullptr;
    }
    status = {};
    return std::make_unique<NativeInput>(fd);
}

std::unique_ptr<OutputFile> NativeFileSystem::openWrite(std::string_view path, WriteMode mode,
                                                        FsStatus& status) {
    std::string native = nativePath(path);
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
    int fd = ::open(native.c_str(), flags, 0666);
    if (fd < 0) {
        status = statusFromErrno(errno, native);
        return nullptr;
    }
    status = {};
    return std::make_unique<NativeOutput>(fd);
}

FsStatus NativeFileSystem::setCurrentFolder(std::string_view path) {
    std::string native = nativePath(path);
    if (::chdir(native.c_str()) == 0) return {};
    return statusFromErrno(errno, native);
}

}  // namespace tovik
