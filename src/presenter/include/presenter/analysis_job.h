// One analysis command as a job for the worker thread: the choice of the panel and the values of
// the program are taken on the window thread when the job is made, so the run never reads what
// the window owns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presenter/worker_job.h"
#include "run/analysis_command.h"
#include "run/program.h"

namespace tovik {

class AnalysisJob final : public WorkerJob {
public:
    AnalysisJob(const Program& program, std::string user, std::vector<std::string> sessions,
                bool groupedOnly);

    void run(Env env, ResultPanel& panel) override;
    // The last simple query and the current user live on.
    void finish(Program& program, MainView& view) override;

    bool groupedOnly() const { return groupedOnly_; }
    // The run that was made; nullopt when the command stopped before running (or has not run).
    const std::optional<AnalysisRequest>& request() const { return request_; }

private:
    Settings settings_;
    RunValues values_;
    std::string user_;
    std::vector<std::string> sessions_;
    bool groupedOnly_;
    std::optional<AnalysisRequest> request_;
};

}  // namespace tovik
