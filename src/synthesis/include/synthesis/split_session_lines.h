// The chosen-sessions text: one session line a line, each ended by CR LF. A last piece without
// its CR LF is not a session.
#pragma once

#include <string_view>
#include <vector>

#include "text/text.h"

namespace tovik {

inline std::vector<std::string_view> splitSessionLines(std::string_view chosenSessions) {
    std::vector<std::string_view> lines;
    for (std::size_t end = chosenSessions.find(kCrLf); end != std::string_view::npos;
         end = chosenSessions.find(kCrLf)) {
        lines.push_back(chosenSessions.substr(0, end));
        chosenSessions.remove_prefix(end + kCrLf.size());
    }
    return lines;
}

}  // namespace tovik
