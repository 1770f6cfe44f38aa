// The one pipeline every command runs through (an analysis from a window or the command line, a
// user of a class run, the picture of a session): the user's name, the user's folders held open
// and refused when they are links, the user's lock, the useful events (kept in memory), the
// event table, then the synthesis or the timeline, each output written whole and put in place in
// one rename, and the report. A command says what it wants; it never chooses which of these
// safety steps apply.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run/program.h"
#include "synthesis/search_session.h"
#include "timeline/session_timeline.h"
#include "trace/result_panel.h"
#include "trace/user.h"

namespace tovik {

// The synthesis run that was made: the user, the sessions and where its files went.
struct AnalysisRequest {
    User user;
    std::vector<std::string> chosenSessions;  // session lines, in the order chosen
    std::string synthesisFile;   // the grouped synthesis file chosen in the save dialog
    std::string eventTableFile;  // the event table, beside it
    bool groupedOnly = true;     // "Synthèse générale"; false: also one file per session
};

struct PipelineRequest {
    enum class Output {
        Synthesis,  // the event table and the synthesis files, then the report block
        Timeline,   // the picture of one session; no table nor report
        // The search sessions of the chosen sessions, as the measures and the export see them,
        // from a table kept in memory; nothing is written, no report
        SearchSessions,
    };
    Output output = Output::Synthesis;
    std::string user;
    std::vector<std::string> chosenSessions;  // session lines, in order (a timeline: one line)
    bool groupedOnly = true;
    bool searchSessions = false;  // Synthesis: also the search sessions of the table built
    std::string pictureFile;  // Timeline: where the SVG goes; empty: the picture is only returned
};

struct PipelineOutcome {
    std::optional<AnalysisRequest> analysis;  // Synthesis: the run made; nullopt when it stopped
    std::optional<SessionTimeline> timeline;  // Timeline: the picture's model
    // SearchSessions, or Synthesis when asked: nullopt when they could not be made
    std::optional<std::vector<SearchSession>> searchSessions;
};

// The front ends' panel receives the report block. Every failure shows its box and stops what
// depends on it; the outcome says what was made.
PipelineOutcome runPipeline(Program& program, const PipelineRequest& request, ResultPanel& panel);

}  // namespace tovik
