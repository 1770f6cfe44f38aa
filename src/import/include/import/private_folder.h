// A folder of the host's temporary area that only this user can read, for the private copy of a
// browser's database; removed with what it holds when the object goes.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace tovik {

class PrivateFolder {
public:
    explicit PrivateFolder(FileSystem& fs);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // The logical path of the folder; empty when it could not be made.
    const std::string& path() const { return path_; }

private:
    FileSystem& fs_;
    std::string path_;
};

}  // namespace tovik
