#include "import/private_folder.h"

#include <vector>

#include "private_folder_host.h"
#include "text/paths.h"

namespace tovik {

PrivateFolder::PrivateFolder(FileSystem& fs) : fs_(fs), path_(makePrivateFolder(fs)) {}

PrivateFolder::~PrivateFolder() {
    if (path_.empty()) return;
    std::vector<std::string> names;
    if (fs_.listFiles(path_, names).ok())
        for (const std::string& name : names)
            static_cast<void>(fs_.removeFile(joinPath(path_, name)));
    removeEmptyFolder(fs_.nativePath(path_));
}

}  // namespace tovik
