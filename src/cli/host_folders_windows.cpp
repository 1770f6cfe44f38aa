#include <windows.h>

#include <filesystem>

#include "cli/host_folders.h"
#include "platform/wide_text.h"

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
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        DWORD size = ::GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
        if (size == 0) break;
        if (size < exe.size()) {
            exe.resize(size);
            const auto slash = exe.find_last_of(L"\\/");
            if (slash == std::wstring::npos) break;
            return narrow(exe.substr(0, slash)).value_or(std::string());
        }
        exe.resize(exe.size() * 2);
    }
    return fullPath(L".").value_or(std::string());
}

CliHost cliHost() {
    return CliHost{fullPath(L".").value_or(std::string()), '\\', driveFolder};
}

}  // namespace tovik
