// The class run as a job for the worker thread: the values of the program are taken on the window
// thread when the job is made. At the end one box says how many users were analysed and names
// those in error, with what stopped them.
#pragma once

#include <string>

#include "presenter/worker_job.h"
#include "run/class_run.h"
#include "run/program.h"

namespace tovik {

class ClassJob final : public WorkerJob {
public:
    ClassJob(const Program& program, std::string overviewFile);

    void run(Env env, ResultPanel& panel) override;
    // A class run leaves nothing behind in the program: each user had its own.
    void finish(Program&, MainView&) override {}

    const ClassRunResult& result() const { return result_; }

private:
    Settings settings_;
    RunValues values_;
    std::string overviewFile_;
    ClassRunResult result_;
};

// Why a user was not analysed: the first box with the error icon, else the last box, on one line
// and cut after its first 200 characters.
std::string userErrorReason(const ClassUserOutcome& outcome);

// The closing box of a class run: how many users were analysed, where the overview went, and
// each user in error with the first words of what stopped it.
std::string classRunSummary(const ClassRunResult& result,
                            const std::vector<ClassUserOutcome>& inError,
                            const std::string& overviewFile);

}  // namespace tovik
