// The three record kinds of the session history; EngineQuery is also what the URL analysis
// builds for a search-engine address.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tovik {

struct SessionRecord {
    std::string Ident, Session, date, time;
};

struct PageRecord {
    std::string Ident, Site, Reste, Cadre, url, date, time, FichierHTMLLocal;
};

struct EngineQuery {
    std::string Ident, engineName, TypeRech, searchEquation, Autre, url, date, time,
        FichierHTMLLocal, packet, theme;
};

// One record of the session history, whichever its kind.
using HistoryRecord = std::variant<SessionRecord, PageRecord, EngineQuery>;

// "OSess" for 1, "FSess" for 2, the empty text otherwise.
std::string sessionShortName(std::int32_t code);

}  // namespace tovik
