// One distinct page of level "Site" among the retained rows of a synthesis file.
#pragma once

#include <string>

namespace tovik {

struct ClassSite {
    std::string UrlSite;  // server of the page
    std::string UrlPage;  // address of the page, unique in a list
    std::string Titre;    // title of its first display
    std::string NbVisite = "0";
    std::string Duree = "00:00:00";
};

}  // namespace tovik
