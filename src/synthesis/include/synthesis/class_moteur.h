// One distinct page of a search engine among the retained rows of a synthesis file.
#pragma once

#include <string>

namespace tovik {

struct ClassMoteur {
    std::string Moteur;         // engine name
    std::string UrlMoteur;      // server of the page
    std::string UrlPage;        // address of the page, unique in a list
    std::string TypeDeRequete;  // "Appel", "Simple", "Avancée", "Thématique" or another kind
    std::string EqRech;
    std::string NoPaquet;
    std::string NbVisite = "0";
    std::string Duree = "00:00:00";
};

}  // namespace tovik
