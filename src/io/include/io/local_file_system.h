// The host's file system as the logic uses it: logical names are Windows-1252 texts, host names
// UTF-8.
#pragma once

#include "platform/native_file_system.h"

namespace tovik {

NameEncoding windows1252Names();

class LocalFileSystem final : public NativeFileSystem {
public:
    LocalFileSystem() : NativeFileSystem(windows1252Names()) {}
};

}  // namespace tovik
