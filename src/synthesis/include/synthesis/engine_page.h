// One distinct page of a search engine among the retained rows of a synthesis file.
#pragma once

#include <string>

namespace tovik {

struct EnginePage {
    std::string engine;     // engine name
    std::string engineUrl;  // server of the page
    std::string pageUrl;    // address of the page, unique in a list
    std::string queryType;  // the table's text, as written to the synthesis (see QueryKind)
    std::string searchEquation;
    std::string packetNumber;
    std::string visitCount = "0";
    std::string duration = "00:00:00";
};

}  // namespace tovik
