// The export for statistics as a job for the worker thread: every user of Users.txt into the
// folder the operator chose, then one box that says how many users went into it and which did
// not.
#pragma once

#include <string>

#include "presenter/worker_job.h"
#include "run/program.h"
#include "run/statistics_export_command.h"

namespace tovik {

class ExportJob final : public WorkerJob {
public:
    ExportJob(const Program& program, std::string folder);

    void run(Env env, ResultPanel& panel) override;
    // Each user had a state of its own: nothing goes back to the program.
    void finish(Program&, MainView&) override {}

private:
    Settings settings_;
    RunValues values_;
    std::string folder_;
};

// The closing box of an export.
std::string exportSummary(const StatisticsExportResult& result, const std::string& folder);

}  // namespace tovik
