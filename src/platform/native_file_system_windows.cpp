#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/native_file_system.h"
#include "platform/wide_text.h"
#include "windows/native_held_file_system_windows.h"
#include "windows/windows_files.h"

namespace tovik {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool close() {
        if (!valid()) return true;
        bool closed = ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE h_;
};

bool startsWith(std::wstring_view text, std::wstring_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isDriveAbsolute(std::wstring_view path) {
    return path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
}

bool isUnc(std::wstring_view path) {
    return path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') &&
           (path[1] == L'\\' || path[1] == L'/');
}

// What GetFullPathNameW makes of a folder (the current folder, a drive's current folder).
std::wstring fullFolder(const std::wstring& folder) {
    DWORD size = ::GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr);
    if (size == 0) return folder;
    std::wstring full(size, L'\0');
    size = ::GetFullPathNameW(folder.c_str(), size, full.data(), nullptr);
    full.resize(size);
    return full;
}

// An absolute path whose folder part GetFullPathNameW resolves. Only the folder part: given a whole
// path ending with "nul" or "aux.csv", it would answer with the device.
std::wstring absolutePath(const std::wstring& path) {
    if (isDriveAbsolute(path) || isUnc(path)) return path;
    const auto slash = path.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        return fullFolder(path.substr(0, slash + 1)) + L'\\' + path.substr(slash + 1);
    if (path.size() >= 2 && path[1] == L':')  // "C:name": drive C's current folder
        return fullFolder(path.substr(0, 2)) + L'\\' + path.substr(2);
    return fullFolder(L".") + L'\\' + path;
}

// The \\?\ form of a path: no MAX_PATH limit, and a name such as "nul" or "aux.csv" inside a
// folder is a file of that folder, never a device. That form is taken as written by the system,
// so "." and ".." segments and doubled separators are resolved here.
std::wstring longPath(const std::wstring& path) {
    if (path.empty() || startsWith(path, L"\\\\?\\") || startsWith(path, L"\\\\.\\")) return path;
    std::wstring full = absolutePath(path);  // not const: returned as it is, it is moved
    std::wstring root;
    std::size_t at = 0;
    if (isUnc(full)) {
        // \\server\share: the share is the root, as ".." never leaves it.
        root = L"\\\\?\\UNC";
        at = 2;
        for (int part = 0; part < 2; ++part) {
            const auto end = std::min(full.find_first_of(L"\\/", at), full.size());
            root += L'\\' + full.substr(at, end - at);
            at = std::min(end + 1, full.size());
        }
    } else if (isDriveAbsolute(full)) {
        root = L"\\\\?\\" + full.substr(0, 2);
        at = 3;
    } else {
        return full;
    }
    std::vector<std::wstring> parts;
    while (at < full.size()) {
        const auto end = std::min(full.find_first_of(L"\\/", at), full.size());
        const std::wstring part = full.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == L".") continue;
        if (part == L"..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::wstring result = root;
    for (const std::wstring& part : parts) result += L'\\' + part;
    if (parts.empty()) result += L'\\';
    return result;
}

DWORD attributesOf(const std::wstring& wide) {
    return ::GetFileAttributesW(wide.c_str());
}

bool isFolder(const std::wstring& wide) {
    DWORD attributes = attributesOf(wide);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring parentOf(const std::wstring& wide) {
    auto slash = wide.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring(L".") : wide.substr(0, slash);
}

// The status of a failed call on `wide`, in the classic error kinds.
FsStatus statusFromWindowsError(DWORD error, const std::wstring& wide) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return FsStatus::failure(isFolder(parentOf(wide)) ? FsError::FileNotFound
                                                              : FsError::PathNotFound);
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_CANT_RESOLVE_FILENAME:
            return FsStatus::failure(FsError::PathNotFound);
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return FsStatus::failure(FsError::AccessDenied, FsCause::AccessRefused);
        case ERROR_WRITE_PROTECT:
            return FsStatus::failure(FsError::AccessDenied, FsCause::ReadOnly);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
        case ERROR_DELETE_PENDING:
            return FsStatus::failure(FsError::AccessDenied, FsCause::Unknown);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FsStatus::failure(FsError::DiskFull, FsCause::DiskFull);
        case ERROR_FILE_TOO_LARGE:
            return FsStatus::failure(FsError::DiskFull, FsCause::Unknown);
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_UNRECOGNIZED_MEDIA:
        case ERROR_NO_MEDIA_IN_DRIVE:
            return FsStatus::failure(FsError::DriveNotReady);
        default:
            return FsStatus::failure(FsError::Other);
    }
}

FsStatus lastError(const std::wstring& wide) {
    return statusFromWindowsError(::GetLastError(), wide);
}

FsStatus notRegular(bool writing) {
    return writing ? FsStatus::failure(FsError::Other, FsCause::NotRegularFile)
                   : FsStatus::failure(FsError::AccessDenied, FsCause::NotRegularFile);
}

// A file on disk with one name, neither a folder nor a reparse point (link, junction).
bool isPlainFile(HANDLE h, bool writing) {
    if (::GetFileType(h) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) return false;
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return false;
    // A link or a second name would lead the write elsewhere too.
    if (writing && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    return !writing || info.nNumberOfLinks <= 1;
}

// Windows refuses the access to a folder standing where a file is wanted: the folder is the cause.
bool isPlainFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A failed open of something that is no file (a folder, a link, a device) says so.
FsStatus openFailure(const std::wstring& wide, bool writing) {
    DWORD error = ::GetLastError();
    DWORD attributes = attributesOf(wide);
    if (error == ERROR_ACCESS_DENIED && isPlainFolder(attributes))
        return FsStatus::failure(FsError::AccessDenied, FsCause::Folder);
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return notRegular(writing);
    return statusFromWindowsError(error, wide);
}

class WindowsInput : public InputFile {
public:
    explicit WindowsInput(HANDLE h) : file_(h) {}
    std::size_t read(char* buffer, std::size_t size) override {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        if (!::ReadFile(file_.get(), buffer, want, &got, nullptr)) {
            failed_ = true;
            return 0;
        }
        return got;
    }
    bool failed() const override { return failed_; }

private:
    Handle file_;
    bool failed_ = false;
};

class WindowsOutput : public OutputFile {
public:
    WindowsOutput(HANDLE h, std::wstring wide) : file_(h), wide_(std::move(wide)) {}
    ~WindowsOutput() override { close(); }
    bool write(std::string_view bytes) override {
        if (!file_.valid() || failed_) return false;
        while (!bytes.empty()) {
            DWORD put = 0;
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!::WriteFile(file_.get(), bytes.data(), want, &put, nullptr)) {
                fail();
                return false;
            }
            bytes.remove_prefix(put);
        }
        return true;
    }
    bool close() override {
        if (!file_.valid()) return !failed_;
        if (!file_.close()) fail();
        return !failed_;
    }
    FsStatus failure() const override { return failure_; }

private:
    void fail() {
        failed_ = true;
        failure_ = lastError(wide_);
    }

    Handle file_;
    std::wstring wide_;
    bool failed_ = false;
    FsStatus failure_ = FsStatus::failure(FsError::Other);
};

class WindowsLock : public FileLock {
public:
    explicit WindowsLock(HANDLE h) : file_(h) {}  // closing the handle lets the lock go

private:
    Handle file_;
};

// Opens a plain file on disk into `h`; INVALID_HANDLE_VALUE there, and why returned, when it cannot
// be opened or is no plain file.
FsStatus openPlain(const std::wstring& wide, DWORD access, DWORD disposition, DWORD flags,
                   bool writing, HANDLE& h) {
    h = ::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) return openFailure(wide, writing);
    // Only a file on disk has an end: a pipe, a device or a folder cannot be read.
    if (!isPlainFile(h, writing)) {
        ::CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
        return notRegular(writing);
    }
    return {};
}

// Opens an existing file or creates it, never through a reparse point, and keeps it only when it
// is a plain file.
FsStatus openPlainForWrite(const std::wstring& wide, DWORD access, DWORD disposition, HANDLE& h) {
    return openPlain(wide, access | FILE_READ_ATTRIBUTES, disposition,
                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, true, h);
}

}  // namespace

std::string NativeFileSystem::nativePath(std::string_view logical) const {
    std::string host = encoding_.toHost(logical);
    for (char& c : host)
        if (c == '/') c = '\\';
    return host;
}

namespace {

std::wstring wideOf(const NativeFileSystem& fs, std::string_view logical) {
    return longPath(widen(fs.nativePath(logical)));
}

}  // namespace

bool NativeFileSystem::fileExists(std::string_view path) const {
    DWORD attributes = attributesOf(wideOf(*this, path));
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

std::optional<std::uint64_t> NativeFileSystem::fileSize(std::string_view path) const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wideOf(*this, path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return std::nullopt;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool NativeFileSystem::folderExists(std::string_view path) const {
    return isFolder(wideOf(*this, path));
}

FsStatus NativeFileSystem::createFolder(std::string_view path) {
    const std::wstring wide = wideOf(*this, path);
    if (wide.empty()) return FsStatus::failure(FsError::PathNotFound);
    if (::CreateDirectoryW(wide.c_str(), nullptr)) return {};
    DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS && isFolder(wide)) return {};
    return statusFromWindowsError(error, wide);
}

FsStatus NativeFileSystem::listFiles(std::string_view folder,
                                     std::vector<std::string>& names) const {
    names.clear();
    std::wstring pattern = wideOf(*this, folder);
    if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry{};
    HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        DWORD error = ::GetLastError();
        // An empty drive root has no "." entry to find.
        if (error == ERROR_FILE_NOT_FOUND) return {};
        return statusFromWindowsError(error, pattern);
    }
    do {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) continue;
        std::optional<std::string> host = narrow(entry.cFileName);
        if (!host) continue;
        if (auto logical = encoding_.fromHost(*host)) names.push_back(std::move(*logical));
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return {};
}

FsStatus NativeFileSystem::removeFile(std::string_view path) {
    const std::wstring wide = wideOf(*this, path);
    if (::DeleteFileW(wide.c_str())) return {};
    return lastError(wide);
}

FsStatus NativeFileSystem::renameFile(std::string_view from, std::string_view to) {
    const std::wstring a = wideOf(*this, from), b = wideOf(*this, to);
    // The target is replaced in one step, and the new name reaches the disk before the call ends.
    if (::MoveFileExW(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED && isPlainFolder(attributesOf(b)))
        return FsStatus::failure(FsError::AccessDenied, FsCause::Folder);
    return statusFromWindowsError(error, a);
}

Opened<InputFile> NativeFileSystem::openRead(std::string_view path) const {
    const std::wstring wide = wideOf(*this, path);
    HANDLE h = INVALID_HANDLE_VALUE;
    FsStatus status = openPlain(wide, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, false, h);
    if (!status.ok()) return {nullptr, status};
    return {std::make_unique<WindowsInput>(h), {}};
}

Opened<OutputFile> NativeFileSystem::openWrite(std::string_view path, WriteMode mode) {
    const std::wstring wide = wideOf(*this, path);
    HANDLE h = INVALID_HANDLE_VALUE;
    FsStatus status;
    switch (mode) {
        case WriteMode::CreateNew:
            status = openPlainForWrite(wide, GENERIC_WRITE, CREATE_NEW, h);
            break;
        case WriteMode::Append:
            // Append-only access: every write lands at the end of the file.
            status = openPlainForWrite(wide, FILE_APPEND_DATA | SYNCHRONIZE, OPEN_ALWAYS, h);
            break;
        case WriteMode::Truncate:
            status = openPlainForWrite(wide, GENERIC_WRITE, OPEN_ALWAYS, h);
            // Emptied only once known to be the plain file it should be.
            if (status.ok() && !::SetEndOfFile(h)) {
                status = lastError(wide);
                ::CloseHandle(h);
            }
            break;
    }
    if (!status.ok()) return {nullptr, status};
    return {std::make_unique<WindowsOutput>(h, wide), {}};
}

bool NativeFileSystem::isLink(std::string_view path) const {
    std::string native = nativePath(path);
    while (native.size() > 1 && native.back() == '\\') native.pop_back();
    DWORD attributes = attributesOf(longPath(widen(native)));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

namespace {

// The path with every link and junction resolved; empty when it cannot be.
std::wstring resolved(const std::wstring& wide) {
    Handle h(::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.valid()) return {};
    DWORD size = ::GetFinalPathNameByHandleW(h.get(), nullptr, 0, FILE_NAME_NORMALIZED);
    if (size == 0) return {};
    std::wstring path(size, L'\0');
    size = ::GetFinalPathNameByHandleW(h.get(), path.data(), size, FILE_NAME_NORMALIZED);
    path.resize(size);
    return path;
}

}  // namespace

bool NativeFileSystem::isInside(std::string_view path, std::string_view folder) const {
    std::wstring inner = resolved(wideOf(*this, path));
    std::wstring outer = resolved(wideOf(*this, folder));
    if (inner.empty() || outer.empty()) return false;
    if (outer.back() != L'\\') outer += L'\\';
    return startsWith(inner, outer);
}

std::string NativeFileSystem::uniqueToken() {
    return tokens_.next(::GetCurrentProcessId());
}

LockResult NativeFileSystem::lock(std::string_view path, std::chrono::milliseconds wait) {
    LockResult result;
    const std::wstring wide = wideOf(*this, path);
    HANDLE h = INVALID_HANDLE_VALUE;
    result.status = openPlainForWrite(wide, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, h);
    if (!result.status.ok()) return result;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED at{};
        if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            result.lock = std::make_unique<WindowsLock>(h);
            return result;
        }
        DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            result.status = statusFromWindowsError(error, wide);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            result.busy = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::CloseHandle(h);
    return result;
}

std::unique_ptr<HeldFileSystem> NativeFileSystem::holdFolders() {
    return std::make_unique<windows::NativeHeldFileSystem>(*this);
}

namespace windows {

std::wstring pathOf(const NativeFileSystem& fs, std::string_view logical) {
    return wideOf(fs, logical);
}

std::wstring finalPathOf(HANDLE h) {
    DWORD size = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
    if (size == 0) return {};
    std::wstring path(size, L'\0');
    size = ::GetFinalPathNameByHandleW(h, path.data(), size, FILE_NAME_NORMALIZED);
    path.resize(size);
    return path;
}

bool isPlainFile(HANDLE h, bool writing) {
    return tovik::isPlainFile(h, writing);
}

FsStatus openFailure(const std::wstring& wide, bool writing) {
    return tovik::openFailure(wide, writing);
}

FsStatus notRegular(bool writing) {
    return tovik::notRegular(writing);
}

std::unique_ptr<InputFile> inputOf(HANDLE h) {
    return std::make_unique<WindowsInput>(h);
}

}  // namespace windows

}  // namespace tovik
