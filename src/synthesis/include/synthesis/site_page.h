// One distinct page of level "Site" among the retained rows of a synthesis file. Its texts view
// the rows', which stay while the file is made; its count and duration are its own.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

struct SitePage {
    std::string_view siteUrl;  // server of the page
    std::string_view pageUrl;  // address of the page, unique in a list
    std::string_view title;    // title of its first display
    std::string visitCount = "0";
    std::string duration = "00:00:00";
};

}  // namespace tovik
