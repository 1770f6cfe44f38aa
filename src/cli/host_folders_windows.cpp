#include <windows.h>

#include <filesystem>

#include "cli/host_folders.h"
#include "platform/wide_text.h"
#include "platform/windows_host.h"

namespace tovik {

namespace {

// The full form of a path as GetFullPathNameW gives it ("C:" alone: that drive's current folder).
std::optional<std::string> fullPath(const std::wstring& path) {
    DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return std::nullopt;
    std::wstring full(size, L'\0');
    size = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    full.resize(size);
    return narrow(full);
}

std::optional<std::string> driveFolder(char drive) {
    return fullPath(std::wstring{static_cast<wchar_t>(drive), L':'});
}

}  // namespace

std::string executableFolder() {
    if (auto folder = runningExecutableFolder()) return *folder;
    return fullPath(L".").value_or(std::string());
}

CliHost cliHost() {
    return CliHost{fullPath(L".").value_or(std::string()), '\\', driveFolder};
}

ProgramFolderChoice hostProgramFolder(FileSystem& fs, const std::string& executableFolder,
                                      const std::optional<std::string>& programDirOption) {
    return chooseWindowsProgramFolder(
        fs, {executableFolder, programDirOption, environmentText(L"APPDATA")});
}

}  // namespace tovik
