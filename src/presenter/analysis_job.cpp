#include "presenter/analysis_job.h"

#include <utility>

namespace tovik {

AnalysisJob::AnalysisJob(const Program& program, std::string user,
                         std::vector<std::string> sessions, bool groupedOnly)
    : values_(program.env),
      user_(std::move(user)),
      sessions_(std::move(sessions)),
      groupedOnly_(groupedOnly) {
    copyValues(program, values_);
}

void AnalysisJob::run(Env env, ResultPanel& panel) {
    Program run(env);
    copyValues(values_, run);
    FixedSelection selection(user_, sessions_);
    request_ = runAnalysisCommand(run, selection, panel, groupedOnly_);
    copyValues(run, values_);
}

void AnalysisJob::finish(Program& program, MainView&) {
    copyValues(values_, program);
}

}  // namespace tovik
