// The report block of a run, which the selection panel shows and appends to analyses.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace tovik {

struct SynthesisReport {
    DateTime when;
    std::string user;                        // header line 2 of the event table
    int sessionCount = 0;                    // sessions processed
    std::vector<std::string_view> sessions;  // the chosen session lines, in order
    std::string folder;                      // folder of the event table
    bool groupedOnly = true;
    // The written files: the grouped file's name, the event table's name, then in per-session
    // mode the full path of each session's file.
    std::vector<std::string> files;
};

std::string formatSynthesisReport(const SynthesisReport& report);

}  // namespace tovik
