#include <windows.h>

#include <vector>

#include "import/private_folder.h"
#include "platform/wide_text.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

PrivateFolder::PrivateFolder(FileSystem& fs) : fs_(fs) {
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD size = ::GetTempPathW(MAX_PATH + 1, temp);
    if (size == 0 || size > MAX_PATH) return;
    std::string folder;
    const auto utf8 = narrow(std::wstring_view(temp, size));
    if (!utf8 || !fromUtf8(*utf8, folder)) return;
    while (!folder.empty() && isPathSeparator(folder.back())) folder.pop_back();
    for (int attempt = 0; attempt < 10 && path_.empty(); ++attempt) {
        const std::string candidate = joinPath(folder, "tovik-import-" + fs.uniqueToken());
        // The user's own temporary folder: its rights already keep other users out.
        if (::CreateDirectoryW(widen(fs.nativePath(candidate)).c_str(), nullptr)) path_ = candidate;
    }
}

PrivateFolder::~PrivateFolder() {
    if (path_.empty()) return;
    std::vector<std::string> names;
    if (fs_.listFiles(path_, names).ok())
        for (const std::string& name : names)
            static_cast<void>(fs_.removeFile(joinPath(path_, name)));
    ::RemoveDirectoryW(widen(fs_.nativePath(path_)).c_str());
}

}  // namespace tovik
