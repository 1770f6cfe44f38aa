#include "presenter/analysis_job.h"

#include <utility>

namespace tovik {

namespace {

class FixedSelection final : public AnalysisSelection {
public:
    FixedSelection(const std::string& user, const std::string& sessions)
        : user_(user), sessions_(sessions) {}
    std::string chosenUser() override { return user_; }
    std::string chosenSessions() override { return sessions_; }

private:
    const std::string& user_;
    const std::string& sessions_;
};

}  // namespace

AnalysisJob::AnalysisJob(const Program& program, std::string user, std::string sessions,
                         bool groupedOnly)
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

void AnalysisJob::finish(Program& program) {
    copyValues(values_, program);
}

}  // namespace tovik
