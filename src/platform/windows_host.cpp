#include "platform/windows_host.h"

#include <windows.h>

#include "platform/wide_text.h"

namespace tovik {

std::optional<std::string> runningExecutableFolder() {
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size =
            ::GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
        if (size == 0) return std::nullopt;
        if (size < exe.size()) {
            exe.resize(size);
            break;
        }
        // Cut to the buffer: a long path needs a larger one.
        exe.resize(exe.size() * 2);
    }
    const auto slash = exe.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return std::nullopt;
    return narrow(exe.substr(0, slash));
}

std::optional<std::string> environmentText(const wchar_t* name) {
    // An empty variable also gives 0, without an error of its own.
    ::SetLastError(ERROR_SUCCESS);
    const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) {
        if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return std::string();
    }
    std::wstring value(size, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(name, value.data(), size);
    if (length == 0 || length >= size) return std::nullopt;
    value.resize(length);
    return narrow(value);
}

}  // namespace tovik
