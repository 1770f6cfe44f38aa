// A file system held in memory, so that a fuzzer can hand any bytes to a reader that opens its
// file by path, without touching the disk.
#pragma once

#include <cstring>
#include <map>
#include <string>

#include "platform/file_system.h"

namespace tovik::fuzzing {

// Maps each logical path to its content. Paths use backslashes and are compared exactly, with
// case, and folders are never stored on their own.
class MemoryFileSystem : public FileSystem {
public:
    // std::less<> makes the map transparent, so find, count and lower_bound accept a string_view
    // without building a string.
    std::map<std::string, std::string, std::less<>> files;

    // A logical path is returned unchanged as the native path.
    std::string nativePath(std::string_view logical) const override { return std::string(logical); }
    bool fileExists(std::string_view path) const override { return files.count(path) != 0; }
    bool folderExists(std::string_view path) const override {
        std::string prefix = std::string(path) + "\\";
        auto it = files.lower_bound(prefix);
        return it != files.end() && it->first.starts_with(prefix);
    }
    // Since folders are not stored, creating one does nothing and reports success. An empty folder
    // still does not exist for folderExists.
    FsStatus createFolder(std::string_view) override { return {}; }
    FsStatus listFiles(std::string_view folder, std::vector<std::string>& names) const override {
        names.clear();
        std::string prefix = std::string(folder) + "\\";
        for (const auto& [path, bytes] : files)
            if (path.starts_with(prefix) && path.find('\\', prefix.size()) == std::string::npos)
                names.push_back(path.substr(prefix.size()));
        return {};
    }
    FsStatus removeFile(std::string_view path) override {
        // erase returns 0 or 1, so a missing path is reported as not found.
        return files.erase(std::string(path)) ? FsStatus{}
                                              : FsStatus::failure(FsError::FileNotFound);
    }
    // The content is moved out, the old key erased, and the content stored under the new key. A
    // target that already exists is overwritten, and renaming a path to itself keeps its content.
    FsStatus renameFile(std::string_view from, std::string_view to) override {
        auto it = files.find(from);
        if (it == files.end()) return FsStatus::failure(FsError::FileNotFound);
        std::string bytes = std::move(it->second);
        files.erase(it);
        files[std::string(to)] = std::move(bytes);
        return {};
    }
    // The reader refers to the string held in the map rather than a copy of it.
    Opened<InputFile> openRead(std::string_view path) const override {
        auto it = files.find(path);
        if (it == files.end()) return {nullptr, FsStatus::failure(FsError::FileNotFound)};
        return {std::make_unique<Input>(it->second), {}};
    }
    Opened<OutputFile> openWrite(std::string_view path, WriteMode mode) override {
        // CreateNew fails with AccessDenied when the path is already taken. The other modes create
        // the entry if it is absent.
        if (mode == WriteMode::CreateNew && files.count(path))
            return {nullptr, FsStatus::failure(FsError::AccessDenied)};
        std::string& bytes = files[std::string(path)];
        // Only Truncate clears the content. Any other mode appends to the bytes already there.
        if (mode == WriteMode::Truncate) bytes.clear();
        // Output appends to the map's string in place, so written bytes are visible at once, and
        // close has nothing left to do.
        return {std::make_unique<Output>(bytes), {}};
    }
    bool isLink(std::string_view) const override { return false; }
    // A path is inside a folder when it starts with the folder name plus a backslash and contains
    // no ".." anywhere.
    bool isInside(std::string_view path, std::string_view folder) const override {
        return path.starts_with(std::string(folder) + "\\") &&
               path.find("..") == std::string_view::npos;
    }
    // Tokens are "1", "2" and so on, in call order, counted separately for each instance.
    std::string uniqueToken() override { return std::to_string(++tokens_); }
    LockResult lock(std::string_view, std::chrono::milliseconds) override {
        // Returns a fresh lock for any path at once, whatever the timeout.
        return {std::make_unique<FileLock>(), false, {}};
    }

private:
    int tokens_ = 0;
    struct Input : InputFile {
        explicit Input(const std::string& b) : bytes(b) {}
        std::size_t read(char* buffer, std::size_t size) override {
            // n is the smaller of the request and the bytes left, so pos never passes the end and
            // a read at the end returns 0.
            std::size_t n = std::min(size, bytes.size() - pos);
            std::memcpy(buffer, bytes.data() + pos, n);
            pos += n;
            return n;
        }
        // Reads from memory never fail.
        bool failed() const override { return false; }
        const std::string& bytes;
        std::size_t pos = 0;
    };
    struct Output : OutputFile {
        explicit Output(std::string& b) : bytes(b) {}
        bool write(std::string_view data) override {
            bytes.append(data);
            return true;
        }
        bool close() override { return true; }
        std::string& bytes;
    };
};

}  // namespace tovik::fuzzing
