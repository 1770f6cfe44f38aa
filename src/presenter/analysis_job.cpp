#include "presenter/analysis_job.h"

#include <utility>

namespace tovik {

AnalysisJob::AnalysisJob(const Program& program, std::string user,
                         std::vector<std::string> sessions, bool groupedOnly)
    : settings_(program.settings()),
      values_(program.values()),
      user_(std::move(user)),
      sessions_(std::move(sessions)),
      groupedOnly_(groupedOnly) {}

void AnalysisJob::run(Env env, ResultPanel& panel) {
    Program run(env, settings_, values_);
    FixedSelection selection(user_, sessions_);
    request_ = runAnalysisCommand(run, selection, panel, groupedOnly_);
    values_ = run.values();
}

void AnalysisJob::finish(Program& program, MainView&) {
    program.values() = values_;
}

}  // namespace tovik
