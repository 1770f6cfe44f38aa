// The seven parts of an address; joined in order they give back the address unchanged. The parts
// view the address they were split from, which must outlive them: a run splits every address of
// its table, and seven copies of each would cost more than the split itself.
#pragma once

#include <string_view>

namespace tovik {

struct UrlParts {
    std::string_view protocol;    // before the first doubled separator ("http:")
    std::string_view separators;  // the doubled separator and the separators right after it
    std::string_view server;      // up to the next separator
    std::string_view path;        // from there up to and including the last separator
    std::string_view file;        // the last segment up to its last "."
    std::string_view extension;   // from that "." up to the first "#" after it (query included)
    std::string_view anchor;      // from that "#" on

    // path + file + extension + anchor: what the engine definitions are matched against. They
    // follow each other in the address, so they are one view.
    std::string_view rest() const {
        return {path.data(), path.size() + file.size() + extension.size() + anchor.size()};
    }
};

// The separator is "/" or "\", whichever comes first in the address ("/" when it holds neither).
UrlParts splitUrl(std::string_view address);

}  // namespace tovik
