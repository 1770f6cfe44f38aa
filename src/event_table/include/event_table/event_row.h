// One row of the event table: written by the event table, read back by the synthesis.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/cp1252.h"

namespace tovik {

struct EventRow {
    std::optional<std::string> traceRef;  // unset on session header rows
    std::string date, time, code, actionLabel, targetFrame, window, linkType, server,
        sessionServerNumber, runServerNumber, url, sessionPageNumber, runPageNumber, timeInSession,
        timeInSequence, pageDuration, pageTitle, level, engineName, queryType, searchEquation,
        packetNumber;
    std::string origin;  // never written
};

inline constexpr int kEventTableColumns = 23;

// The "durée" of a display that no later row of the session ends: it was not measured.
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
