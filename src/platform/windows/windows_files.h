// What the Windows file systems share, from native_file_system_windows.cpp.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/native_file_system.h"

namespace tovik::windows {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The \\?\ form of a logical path.
std::wstring pathOf(const NativeFileSystem& fs, std::string_view logical);
// The path with every link and junction resolved, of an opened handle; empty when unknown.
std::wstring finalPathOf(HANDLE h);
// A file on disk (for writing: with one name and no reparse point).
bool isPlainFile(HANDLE h, bool writing);
FsStatus openFailure(const std::wstring& wide, bool writing);
FsStatus notRegular(bool writing);
// Takes the handle.
std::unique_ptr<InputFile> inputOf(HANDLE h);

}  // namespace tovik::windows
