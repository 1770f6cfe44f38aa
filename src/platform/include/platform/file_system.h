// The file system as the logic sees it. Paths are logical: Windows-1252 texts joined with
// backslashes, exactly as the logic builds, shows and writes them. An implementation maps a
// logical path to the host's native form before every operating-system call.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

enum class FsError {
    None,
    FileNotFound,   // the file itself is missing
    PathNotFound,   // a folder of the path is missing
    AccessDenied,   // no right, read-only, locked by another program
    DriveNotReady,  // the device cannot be reached
    DiskFull,
    Other,
};

// Outcome of one file-system operation. `number` is the classic error number of the kind
// (53 file not found, 76 path not found, 75 access error, 71 drive not ready, 61 disk full,
// 57 device error), which some messages show.
struct [[nodiscard]] FsStatus {
    FsError error = FsError::None;
    int number = 0;

    bool ok() const { return error == FsError::None; }
    static FsStatus failure(FsError e);
};

class InputFile {
public:
    virtual ~InputFile() = default;
    // Reads up to `size` bytes; 0 at the end of the file or on a failure (see failed()).
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    virtual bool failed() const = 0;
};

class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual bool write(std::string_view bytes) = 0;
    // Flushes and closes; false when the data could not all reach the disk.
    virtual bool close() = 0;
};

enum class WriteMode { Truncate, Append };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::string nativePath(std::string_view logical) const = 0;
    virtual bool fileExists(std::string_view path) const = 0;
    virtual bool folderExists(std::string_view path) const = 0;
    // Creates one folder (its parent must exist). Success when the folder already exists.
    virtual FsStatus createFolder(std::string_view path) = 0;
    // The names (not paths) of the regular files of a folder, in no particular order.
    virtual FsStatus listFiles(std::string_view folder, std::vector<std::string>& names) const = 0;
    virtual FsStatus removeFile(std::string_view path) = 0;
    // Renames a file, replacing `to` in one step when it exists.
    virtual FsStatus renameFile(std::string_view from, std::string_view to) = 0;
    virtual std::unique_ptr<InputFile> openRead(std::string_view path, FsStatus& status) const = 0;
    virtual std::unique_ptr<OutputFile> openWrite(std::string_view path, WriteMode mode,
                                                  FsStatus& status) = 0;
    virtual FsStatus setCurrentFolder(std::string_view path) = 0;

    // Whole-file helpers over the operations above.
    FsStatus readAll(std::string_view path, std::string& bytes) const;
    FsStatus writeAll(std::string_view path, std::string_view bytes,
                      WriteMode mode = WriteMode::Truncate);
};

}  // namespace tovik
