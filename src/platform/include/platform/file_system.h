// The file system as the logic sees it. Paths are logical: Windows-1252 texts joined with
// backslashes, exactly as the logic builds, shows and writes them. An implementation maps a
// logical path to the host's native form before every operating-system call.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

// What is known of why an operation failed, beyond its kind: a message can name it.
enum class FsCause {
    Unknown,
    DiskFull,
    ReadOnly,        // the folder or the device is read-only
    AccessRefused,   // no right on the file or its folder
    NotRegularFile,  // a link, a pipe or a device where a file was expected
    Folder,          // a folder stands where a file was expected
};

// Outcome of one file-system operation. `number` is the classic error number of the kind
// (53 file not found, 76 path not found, 75 access error, 71 drive not ready, 61 disk full,
// 57 device error), which some messages show.
struct [[nodiscard]] FsStatus {
    FsError error = FsError::None;
    int number = 0;
    FsCause cause = FsCause::Unknown;

    bool ok() const { return error == FsError::None; }
    static FsStatus failure(FsError e);
    static FsStatus failure(FsError e, FsCause c);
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
    // Why the last write or close failed, as far as known.
    virtual FsStatus failure() const { return FsStatus::failure(FsError::Other); }
};

// Truncate and Append open an existing regular file, never through a link, or create it;
// CreateNew only creates: a name that exists in any form (a planted link too) fails.
enum class WriteMode { Truncate, Append, CreateNew };

// An advisory lock held until the object goes, or until the process ends in any way.
class FileLock {
public:
    virtual ~FileLock() = default;
};

struct LockResult {
    std::unique_ptr<FileLock> lock;  // null when not taken
    bool busy = false;               // held by another holder for the whole wait
    FsStatus status;                 // why it was not taken, when not busy
};

// A file opened, or why it was not: how every layer hears of an open that failed.
template <typename File>
struct [[nodiscard]] Opened {
    std::unique_ptr<File> file;  // null when it could not be opened
    FsStatus status;             // why, when `file` is null
};

class HeldFileSystem;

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
    // Renames a file, replacing `to` in one step when it exists. The file's data is on the disk
    // before it takes the name, so a power cut never leaves a name that held a whole file with
    // an empty one.
    virtual FsStatus renameFile(std::string_view from, std::string_view to) = 0;

    // Renames several files as renameFile does, each `status` telling how its own went. An
    // implementation may bring all their data to the disk at once before the first rename
    // (one flush of the device rather than one per file).
    struct Move {
        std::string from, to;
        FsStatus status;
    };
    virtual void renameAll(std::vector<Move>& moves);
    virtual Opened<InputFile> openRead(std::string_view path) const = 0;
    virtual Opened<OutputFile> openWrite(std::string_view path, WriteMode mode) = 0;

    // True when openRead, and the files it opens, may be used from a second thread while this
    // one goes on with other operations. Only the host's own file systems say so: a fake that
    // counts or injects faults expects one operation after another.
    virtual bool readsFromAnyThread() const { return false; }

    // True when the last component of the path is a symbolic link (whatever it points to).
    virtual bool isLink(std::string_view path) const = 0;
    // True when the path, every link resolved, lies inside the folder (also resolved); false
    // when either cannot be resolved.
    virtual bool isInside(std::string_view path, std::string_view folder) const = 0;
    // A text that no other call of this process, nor any other process, is given: for names of
    // temporary files. Letters, digits and '-' only.
    virtual std::string uniqueToken() = 0;
    // The size in bytes of a regular file; nullopt when it is not known (no such file, or a file
    // system that does not tell). Only a hint, for sharing out work.
    virtual std::optional<std::uint64_t> fileSize(std::string_view /*path*/) const {
        return std::nullopt;
    }
    // An exclusive advisory lock on the file at `path` (created when missing, never through a
    // link), waiting up to `wait` while another holder keeps it.
    virtual LockResult lock(std::string_view path, std::chrono::milliseconds wait) = 0;

    // A file system for one run over this one, in which folders can be held (see
    // HeldFileSystem). This default holds nothing: it refuses a folder that is a link and hands
    // every operation on to this file system, as fakes need.
    virtual std::unique_ptr<HeldFileSystem> holdFolders();

    // Whole-file helpers over the operations above.
    FsStatus readAll(std::string_view path, std::string& bytes) const;
    FsStatus writeAll(std::string_view path, std::string_view bytes,
                      WriteMode mode = WriteMode::Truncate);
};

// The file system of one run. A held folder is opened once, when it is held, and kept open while
// this object lives; every later path beneath it is reached from that handle, so a check and the
// use that follows it cannot be told apart by someone who swaps a folder for a link in between:
// - a change (creating, writing, renaming, removing a file, making a folder, a lock) and a
//   listing never pass through a link below the held folder;
// - a read may pass through a link that stays beneath the held folder, never one that leads out.
// The innermost held folder of a path is the one it is reached from. Paths beneath no held folder
// go to the file system underneath, as they would without this one.
class HeldFileSystem : public FileSystem {
public:
    // Whether a folder that is held outside any held folder may itself be a link: the users
    // folder is the operator's own choice, an output folder inside it is not.
    enum class OwnLink { Refused, Followed };

    // Holds `folder`: beneath an already held folder, it is opened from there, with no link on
    // the way; otherwise as the host gives it (its last component a link only when `ownLink`
    // allows). A folder that is a link gives FsCause::NotRegularFile; a missing one,
    // FsError::PathNotFound (then nothing is held, and its paths go to the innermost held folder
    // above it).
    virtual FsStatus hold(std::string_view folder, OwnLink ownLink) = 0;
};

}  // namespace tovik
