// The last step of an analysis run: reads the event table back, writes the per-session synthesis
// files (per-session mode only) and the grouped synthesis file, then posts the run's report block.
#pragma once

#include <string>
#include <string_view>

#include "platform/env.h"
#include "platform/wait_bar.h"
#include "synthesis/retained_row.h"
#include "trace/result_panel.h"

namespace tovik {

// Told the retained rows of each session as the synthesis goes: the class overview measures them
// without reading the table again.
class SessionRowsObserver {
public:
    virtual ~SessionRowsObserver() = default;
    virtual void sessionRetained(std::string_view sessionLine, const RetainedRows& rows) = 0;
};

struct SynthesisRun {
    Env& env;
    WaitBar& waitBar;    // platform/wait_bar.h
    ResultPanel& panel;  // receives the report block
    bool groupedOnly;
    std::string synthesisFile;
    bool& analysisFailed;           // raised by the file writers; no report block when raised
    SessionRowsObserver* observer;  // may be null
};

// eventTableFile: full path of the event table. chosenSessions: the chosen session lines, each
// ended by CR LF, in list order.
void synthesizeSessions(SynthesisRun& run, const std::string& eventTableFile,
                        const std::string& chosenSessions);

}  // namespace tovik
