// One row of the event table as the analysis builds it. Numbers and times are held as such and
// turned into text only when the row is written; an unset value is an empty column.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engines/query_kind.h"
#include "event_table/level.h"
#include "text/cp1252.h"
#include "trace/trace_event.h"

namespace tovik {

// The display time of a page: set on the rows of page ends only, either measured or marked as
// not measured when nothing later in the session ends the display.
struct DisplayTime {
    enum class State { None, Unmeasured, Measured };
    State state = State::None;
    std::chrono::seconds length{0};

    static DisplayTime unmeasured() { return {State::Unmeasured, {}}; }
    static DisplayTime measured(std::chrono::seconds s) { return {State::Measured, s}; }
    bool isSet() const { return state != State::None; }
};

struct EventRow {
    std::optional<std::string> traceRef;  // unset on session header rows
    std::string date;                     // on a session header row: "session du " and its key
    std::string time;
    std::optional<EventCode> code;  // set on the rows of useful events
    std::string targetFrame;
    std::optional<std::int16_t> window;
    std::string linkType, server;
    std::optional<int> sessionServerNumber, runServerNumber;
    std::string url;
    std::optional<int> sessionPageNumber, runPageNumber;
    std::optional<std::chrono::seconds> timeInSession, timeInSequence;
    DisplayTime pageDuration;
    std::string pageTitle;
    Level level = Level::None;
    std::string engineName;
    QueryKind queryType = QueryKind::None;
    std::string searchEquation, packetNumber;
};

inline constexpr int kEventTableColumns = 23;

// The "durée" text of a display time that was not measured.
inline constexpr std::string_view kUnmeasuredDuration = "xxxxxxxx";

// The column titles of the event table, in order.
inline constexpr std::array<std::string_view, kEventTableColumns> kEventTableTitles = {
    "référence trace"_cp,
    "jour",
    "heure",
    "code",
    "événement"_cp,
    "vers cadre",
    "fenêtre"_cp,
    "clic",
    "serveur",
    "no serveur session",
    "no serveur global",
    "url page",
    "no page session",
    "no page globale",
    "temps / session",
    "temps / navig. ou note",
    "durée"_cp,
    "titre",
    "niveau",
    "moteur",
    "type de requête"_cp,
    "eq. de recherche",
    "no paquet"};

}  // namespace tovik
