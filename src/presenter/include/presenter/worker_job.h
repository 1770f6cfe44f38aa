// A long command (an analysis run, a class run, the picture of a session) that the front end runs
// on a worker thread while its windows keep painting: the presenter makes the job, the front end
// runs it through runWorkerJob, then hands it back to the presenter on the window thread.
#pragma once

#include "platform/env.h"
#include "run/program.h"
#include "trace/result_panel.h"

namespace tovik {

class MainView;

class WorkerJob {
public:
    virtual ~WorkerJob() = default;
    // On the worker thread. `env` and `panel` carry every call over to the window thread, where
    // the boxes, the progress window and the report area live.
    virtual void run(Env env, ResultPanel& panel) = 0;
    // On the window thread once run has returned: the values the run left go back to the
    // program, whole, and the job shows what it has to show. The run itself works on a Program of
    // its own, made of copies of the settings and values taken when the job was made: the window
    // thread and the worker share nothing that changes.
    virtual void finish(Program& program, MainView& view) = 0;
    // Whether the users list is to be read again before `finish` (the job added users).
    virtual bool changesUsers() const { return false; }
};

// The worker side of every job: whatever escapes the job (memory run out, a fault of the
// program) ends that job with a box that says so, never the program; the job is then handed back
// as usual.
void runWorkerJob(WorkerJob& job, Env env, ResultPanel& panel);

}  // namespace tovik
