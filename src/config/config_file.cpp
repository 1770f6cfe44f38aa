/*
 * Locates tovik.ini in the program's folder and tells whether an item is exactly one of the
 * recognised section headers.
 */
#include "config/config_file.h"

#include <algorithm>

#include "text/paths.h"

namespace tovik {

std::string configFilePath(const Config& config) {
    return joinPath(config.programDir, kConfigFileName);
}

bool isConfigHeader(std::string_view item) {
    return std::find(kConfigHeaders.begin(), kConfigHeaders.end(), item) != kConfigHeaders.end();
}

}  // namespace tovik
