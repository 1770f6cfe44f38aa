// One distinct page of level "Site" among the retained rows of a synthesis file.
#pragma once

#include <string>

namespace tovik {

struct SitePage {
    std::string siteUrl;  // server of the page
    std::string pageUrl;  // address of the page, unique in a list
    std::string title;    // title of its first display
    std::string visitCount = "0";
    std::string duration = "00:00:00";
};

}  // namespace tovik
