#include <windows.h>

#include "platform/wide_text.h"
#include "private_folder_host.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

std::string makePrivateFolder(FileSystem& fs) {
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD size = ::GetTempPathW(MAX_PATH + 1, temp);
    if (size == 0 || size > MAX_PATH) return {};
    std::string folder;
    const auto utf8 = narrow(std::wstring_view(temp, size));
    if (!utf8 || !fromUtf8(*utf8, folder)) return {};
    while (!folder.empty() && isPathSeparator(folder.back())) folder.pop_back();
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::string candidate = joinPath(folder, "tovik-import-" + fs.uniqueToken());
        // The user's own temporary folder: its rights already keep other users out.
        if (::CreateDirectoryW(widen(fs.nativePath(candidate)).c_str(), nullptr)) return candidate;
    }
    return {};
}

void removeEmptyFolder(const std::string& nativePath) {
    ::RemoveDirectoryW(widen(nativePath).c_str());
}

}  // namespace tovik
