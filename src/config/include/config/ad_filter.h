// The advertisement filter lists read from pub.txt.
#pragma once

#include <string>
#include <vector>

namespace tovik {

struct AdFilter {
    std::vector<std::string> type1;  // compared with case
    std::vector<std::string> type2;  // compared without regard to case
};

}  // namespace tovik
