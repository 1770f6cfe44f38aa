#include "config/config_file.h"

#include <algorithm>

#include "text/paths.h"

namespace tovik {

std::string ConfigFilePath(const Config& config) {
    return joinPath(config.ProgramDir, kConfigFileName);
}

bool isConfigHeader(std::string_view item) {
    return std::find(kConfigHeaders.begin(), kConfigHeaders.end(), item) != kConfigHeaders.end();
}

}  // namespace tovik
