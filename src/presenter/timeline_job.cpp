#include "presenter/timeline_job.h"

#include <utility>

#include "presenter/main_view.h"
#include "run/timeline_command.h"
#include "text/paths.h"
#include "trace/user.h"

namespace tovik {

TimelineJob::TimelineJob(const Program& program, std::string user, std::string sessionLine)
    : settings_(program.settings()),
      values_(program.values()),
      user_(std::move(user)),
      line_(std::move(sessionLine)) {}

void TimelineJob::run(Env env, ResultPanel&) {
    Program run(env, settings_, values_);
    timeline_ = loadSessionTimeline(run, user_, line_);
    values_ = run.values();
}

void TimelineJob::finish(Program& program, MainView& view) {
    program.values() = values_;
    if (!timeline_) return;
    std::string imagePath =
        defaultTimelineFile(program, user_, line_)
            .value_or(joinPath(makeUser(program.config.savePathUsers, user_).savePath(),
                               user_ + "_chrono.svg"));
    view.openTimeline(std::move(*timeline_), std::move(imagePath));
}

}  // namespace tovik
