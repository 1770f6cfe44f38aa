// The picture of one session as a job for the worker thread: finding or analysing the session's
// rows may take as long as an analysis run, and the windows keep painting meanwhile. The timeline
// window opens on the window thread once the job is back.
#pragma once

#include <optional>
#include <string>

#include "presenter/worker_job.h"
#include "run/program.h"
#include "timeline/session_timeline.h"

namespace tovik {

class TimelineJob final : public WorkerJob {
public:
    TimelineJob(const Program& program, std::string user, std::string sessionLine);

    void run(Env env, ResultPanel& panel) override;
    // The last simple query lives on; the window of the picture opens.
    void finish(Program& program, MainView& view) override;

private:
    Settings settings_;
    RunValues values_;
    std::string user_, line_;
    std::optional<SessionTimeline> timeline_;
};

}  // namespace tovik
