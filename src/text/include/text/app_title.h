#pragma once

#include "text/cp1252.h"

namespace tovik {

// The application title: the window caption and the title of every box without one of its own.
inline constexpr std::string_view kAppTitle = "Analyse des événements enregistrés avec TOVIK"_cp;

}  // namespace tovik
