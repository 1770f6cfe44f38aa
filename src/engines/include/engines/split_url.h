// The seven parts of an address; joined in order they give back the address unchanged.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

struct UrlParts {
    std::string Protocole;    // before the first doubled separator ("http:")
    std::string Separateurs;  // the doubled separator and the separators right after it
    std::string Serveur;      // up to the next separator
    std::string Chemin;       // from there up to and including the last separator
    std::string Fichier;      // the last segment up to its last "."
    std::string Extension;    // from that "." up to the first "#" after it (query included)
    std::string Ancre;        // from that "#" on

    // Chemin & Fichier & Extension & Ancre: what the engine definitions are matched against.
    std::string rest() const { return Chemin + Fichier + Extension + Ancre; }
};

// The separator is "/" or "\", whichever comes first in the address ("/" when it holds neither).
UrlParts SplitUrl(std::string_view address);

}  // namespace tovik
