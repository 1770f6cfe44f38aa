// The report block of a run, which the selection panel shows and appends to analyses.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace tovik {

struct RapportSynthese {
    DateTime quand;
    std::string utilisateur;                // header line 2 of the event table
    int nbSeances = 0;                      // sessions processed
    std::vector<std::string_view> seances;  // the chosen session lines, in order
    std::string dossier;                    // folder of the event table
    bool AnalyseGlobaleSeule = true;
    // The written files: the grouped file's name, the event table's name, then in per-session
    // mode the full path of each session's file.
    std::vector<std::string> fichiers;
};

std::string ecrire_rapport_synthese(const RapportSynthese& rapport);

}  // namespace tovik
