#include "engines/url_valide.h"

#include "engines/url_params.h"
#include "text/text.h"

namespace tovik {

bool IsUrlValide(const Moteurs& moteurs, std::string& name, std::string_view server,
                 std::string_view rest) {
    for (const CarMotUrlIndic& line : moteurs.UrlValides) {
        if (line.URL != server) continue;
        // An Indic leaves out a part of the engine's server (its image pages, say) for good.
        if (!trimSpaces(line.Indic).empty() && RestBeginsWith(rest, line.Indic)) return false;
        name = line.Nom;
        return true;
    }
    return false;
}

}  // namespace tovik
