// The host's file system, except that chosen files cannot be opened, or fail after some bytes.
#pragma once

#include <set>
#include <string>

#include "platform/native_file_system.h"

namespace tovik::testing {

class UnreadableFilesFileSystem : public NativeFileSystem {
public:
    // Files whose logical path ends with one of these names cannot be opened (access refused).
    std::set<std::string> unopenable;
    // Files whose logical path ends with one of these names give a few bytes, then a read failure.
    std::set<std::string> failingMidway;

    std::unique_ptr<InputFile> openRead(std::string_view path, FsStatus& status) const override;
};

}  // namespace tovik::testing
