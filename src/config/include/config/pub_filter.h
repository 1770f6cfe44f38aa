// The advertisement filter lists read from pub.txt.
#pragma once

#include <string>
#include <vector>

namespace tovik {

struct PubFilter {
    std::vector<std::string> PubType1;  // compared with case
    std::vector<std::string> PubType2;  // compared without regard to case
};

}  // namespace tovik
