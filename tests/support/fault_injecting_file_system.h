// The host's file system with failures injected on chosen operations, since tests run as root and
// permissions cannot make a folder read-only for them.
#pragma once

#include <string>
#include <vector>

#include "platform/native_file_system.h"

namespace tovik::testing {

class FaultInjectingFileSystem : public NativeFileSystem {
public:
    enum class Op {
        OpenRead,   // the file cannot be opened for reading
        ReadData,   // the file opens, but reading it fails
        OpenWrite,  // the file cannot be created or opened for writing
        WriteData,  // the file opens, but its bytes do not reach the disk
        CreateFolder,
        RemoveFile,
        RenameFile,  // fails when the source path matches
    };

    // Fails `op` on every path that ends with `pathEnd` (every path when empty).
    void failOn(Op op, std::string pathEnd = {}, FsError error = FsError::AccessDenied);

    FsStatus createFolder(std::string_view path) override;
    FsStatus removeFile(std::string_view path) override;
    FsStatus renameFile(std::string_view from, std::string_view to) override;
    std::unique_ptr<InputFile> openRead(std::string_view path, FsStatus& status) const override;
    std::unique_ptr<OutputFile> openWrite(std::string_view path, WriteMode mode,
                                          FsStatus& status) override;

private:
    struct Fault {
        Op op;
        std::string pathEnd;
        FsError error;
    };
    const Fault* fault(Op op, std::string_view path) const;
    std::vector<Fault> faults_;
};

}  // namespace tovik::testing
