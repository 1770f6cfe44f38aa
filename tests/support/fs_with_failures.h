// A FileSystem over the host's that fails on request: opening for reading or writing with a
// chosen kind of failure, or a read that breaks down after some bytes. Root ignores file
// permissions, so tests inject failures here instead.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/native_file_system.h"

namespace tovik::testing {

class FileSystemWithFailures : public NativeFileSystem {
public:
    // Applies only to paths ending with this text (every path when empty).
    std::string onlyPathsEndingWith;
    std::optional<FsError> openReadFailure;
    std::optional<FsError> openWriteFailure;
    // Reads give this many bytes, then fail.
    std::optional<std::size_t> readFailsAfter;

    std::unique_ptr<InputFile> openRead(std::string_view path, FsStatus& status) const override;
    std::unique_ptr<OutputFile> openWrite(std::string_view path, WriteMode mode,
                                          FsStatus& status) override;

private:
    bool concerns(std::string_view path) const;
};

}  // namespace tovik::testing
