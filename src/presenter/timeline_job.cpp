#include "presenter/timeline_job.h"

#include <utility>

#include "presenter/main_view.h"
#include "run/timeline_command.h"
#include "text/paths.h"
#include "trace/user.h"

namespace tovik {

TimelineJob::TimelineJob(const Program& program, std::string user, std::string sessionLine)
    : values_(program.env), user_(std::move(user)), line_(std::move(sessionLine)) {
    copyValues(program, values_);
}

void TimelineJob::run(Env env, ResultPanel&) {
    Program run(env);
    copyValues(values_, run);
    timeline_ = loadSessionTimeline(run, user_, line_);
    copyValues(run, values_);
}

void TimelineJob::finish(Program& program, MainView& view) {
    copyValues(values_, program);
    if (!timeline_) return;
    std::string imagePath =
        defaultTimelineFile(program, user_, line_)
            .value_or(joinPath(makeUser(program.config.savePathUsers, user_).savePath(),
                               user_ + "_chrono.svg"));
    view.openTimeline(std::move(*timeline_), std::move(imagePath));
}

}  // namespace tovik
