// One distinct page of a search engine among the retained rows of a synthesis file. Its texts
// view the rows', which stay while the file is made; its count and duration are its own.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

struct EnginePage {
    std::string_view engine;     // engine name
    std::string_view engineUrl;  // server of the page
    std::string_view pageUrl;    // address of the page, unique in a list
    std::string_view queryType;  // the table's text, as written to the synthesis (see QueryKind)
    std::string_view searchEquation;
    std::string_view packetNumber;
    std::string visitCount = "0";
    std::string duration = "00:00:00";
};

}  // namespace tovik
