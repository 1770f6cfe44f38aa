#include "run/timeline_command.h"

#include "io/replacing_file.h"
#include "io/write_failure_cause.h"
#include "run/run_pipeline.h"
#include "synthesis/session_file_name.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "timeline/write_timeline_svg.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {

// The picture's only reader is whoever opens it: no report block goes anywhere.
class NoReport final : public ResultPanel {
public:
    void postReportBlock(const std::string&) override {}
};

}  // namespace

std::optional<std::string> defaultTimelineFile(const Program& program, std::string_view user,
                                               std::string_view sessionLine) {
    auto name = sessionFileName(user, sessionLine, "_chrono_", ".svg");
    if (!name) return std::nullopt;
    const User owner = makeUser(program.config.savePathUsers, user);
    return joinPath(joinPath(owner.savePath(), "at"), *name);
}

std::optional<SessionTimeline> loadSessionTimeline(Program& program, std::string_view user,
                                                   std::string_view sessionLine,
                                                   const std::string& pictureFile) {
    PipelineRequest request;
    request.output = PipelineRequest::Output::Timeline;
    request.user = std::string(user);
    request.chosenSessions = {std::string(sessionLine)};
    request.pictureFile = pictureFile;
    NoReport panel;
    return runPipeline(program, request, panel).timeline;
}

bool saveTimelineSvg(Env& env, const std::string& path, const SessionTimeline& timeline) {
    const FsStatus status = writeReplacing(env.fs, path, writeTimelineSvg(timeline));
    if (status.ok()) return true;
    env.dialogs.message(
        std::string("Impossible d'écrire le fichier "_cp) + path + writeFailureCause(status, path),
        Icon::Error, kTimelineTitle);
    return false;
}

}  // namespace tovik
