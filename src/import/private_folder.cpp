#include "import/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

PrivateFolder::PrivateFolder(FileSystem& fs) : fs_(fs) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
    pattern += "/tovik-import-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with mode 0700: nobody else reads the copy of the history.
    if (::mkdtemp(buffer.data()) == nullptr) return;
    std::string logical;
    if (!fromUtf8(buffer.data(), logical)) {
        ::rmdir(buffer.data());
        return;
    }
    path_ = logical;
}

PrivateFolder::~PrivateFolder() {
    if (path_.empty()) return;
    std::vector<std::string> names;
    if (fs_.listFiles(path_, names).ok())
        for (const std::string& name : names)
            static_cast<void>(fs_.removeFile(joinPath(path_, name)));
    ::rmdir(fs_.nativePath(path_).c_str());
}

}  // namespace tovik
