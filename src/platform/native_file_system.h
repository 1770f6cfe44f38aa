// The host's file system. On POSIX every backslash of a logical path becomes "/" and the
// Windows-1252 text becomes UTF-8 before the call; listed names come back as Windows-1252.
#pragma once

#include "platform/file_system.h"

namespace tovik {

class NativeFileSystem : public FileSystem {
public:
    std::string nativePath(std::string_view logical) const override;
    bool fileExists(std::string_view path) const override;
    bool folderExists(std::string_view path) const override;
    FsStatus createFolder(std::string_view path) override;
    FsStatus listFiles(std::string_view folder, std::vector<std::string>& names) const override;
    FsStatus removeFile(std::string_view path) override;
    FsStatus renameFile(std::string_view from, std::string_view to) override;
    std::unique_ptr<InputFile> openRead(std::string_view path, FsStatus& status) const override;
    std::unique_ptr<OutputFile> openWrite(std::string_view path, WriteMode mode,
                                          FsStatus& status) override;
    FsStatus setCurrentFolder(std::string_view path) override;
};

// The status of the last failed system call (errno) on `nativePath`.
FsStatus statusFromErrno(int error, const std::string& nativePath);

}  // namespace tovik
