// The seven parts of an address; joined in order they give back the address unchanged.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

struct UrlParts {
    std::string protocol;    // before the first doubled separator ("http:")
    std::string separators;  // the doubled separator and the separators right after it
    std::string server;      // up to the next separator
    std::string path;        // from there up to and including the last separator
    std::string file;        // the last segment up to its last "."
    std::string extension;   // from that "." up to the first "#" after it (query included)
    std::string anchor;      // from that "#" on

    // path + file + extension + anchor: what the engine definitions are matched against.
    std::string rest() const { return path + file + extension + anchor; }
};

// The separator is "/" or "\", whichever comes first in the address ("/" when it holds neither).
UrlParts splitUrl(std::string_view address);

}  // namespace tovik
