// A long command (an analysis run) that the front end runs on a worker thread while its windows
// keep painting: the presenter makes the job, the front end runs it, then hands it back to the
// presenter on the window thread.
#pragma once

#include "platform/env.h"
#include "run/program.h"
#include "trace/result_panel.h"

namespace tovik {

class WorkerJob {
public:
    virtual ~WorkerJob() = default;
    // On the worker thread. `env` and `panel` carry every call over to the window thread, where
    // the boxes, the progress window and the report area live.
    virtual void run(Env env, ResultPanel& panel) = 0;
    // On the window thread once run has returned: what lives on after the job goes back to the
    // program.
    virtual void finish(Program& program) = 0;
};

}  // namespace tovik
