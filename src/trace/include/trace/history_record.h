// The three record kinds of the session history, their texts as the history file holds them.
#pragma once

#include <string>
#include <variant>

namespace tovik {

struct SessionRecord {
    std::string key, session, date, time;
};

struct PageRecord {
    std::string key, site, rest, frame, url, date, time, savedCopy;
};

struct EngineQuery {
    std::string key, engineName, queryKind, searchEquation, other, url, date, time, savedCopy,
        packet, theme;
};

// One record of the session history, whichever its kind.
using HistoryRecord = std::variant<SessionRecord, PageRecord, EngineQuery>;

}  // namespace tovik
