// The host's side of PrivateFolder, one source file per host, chosen by the build.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace tovik {

// Makes a folder of the host's temporary area that only this user can read; its logical path,
// empty when it could not be made.
std::string makePrivateFolder(FileSystem& fs);

// Removes the folder at the native path once it is empty.
void removeEmptyFolder(const std::string& nativePath);

}  // namespace tovik
