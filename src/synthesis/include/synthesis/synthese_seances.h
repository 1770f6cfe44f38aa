// The last step of an analysis run: reads the event table back, writes the per-session synthesis
// files (per-session mode only) and the grouped synthesis file, then posts the run's report block.
#pragma once

#include <string>

#include "platform/env.h"
#include "platform/wait_bar.h"
#include "trace/result_panel.h"

namespace tovik {

struct SynthesisRun {
    Env& env;
    WaitBar& waitBar;    // platform/wait_bar.h
    ResultPanel& panel;  // receives the report block
    bool AnalyseGlobaleSeule;
    std::string FileSyntheseName;
    bool& ErreurAnalyse;  // raised by the file writers; no report block when raised
};

// FileEventName: full path of the event table. seancesSelected: the chosen session lines, each
// ended by CR LF, in list order.
void synthese_seances(SynthesisRun& run, const std::string& FileEventName,
                      const std::string& seancesSelected);

}  // namespace tovik
