#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "private_folder_host.h"
#include "text/cp1252.h"

namespace tovik {

std::string makePrivateFolder(FileSystem&) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
    pattern += "/tovik-import-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with mode 0700: nobody else reads the copy of the history.
    if (::mkdtemp(buffer.data()) == nullptr) return {};
    std::string logical;
    if (!fromUtf8(buffer.data(), logical)) {
        ::rmdir(buffer.data());
        return {};
    }
    return logical;
}

void removeEmptyFolder(const std::string& nativePath) {
    ::rmdir(nativePath.c_str());
}

}  // namespace tovik
