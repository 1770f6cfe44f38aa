// The import of a browser's history as a job for the worker thread: reading a large history and
// writing its page copies take seconds, and the windows keep painting meanwhile. The dialog and
// the question before a user is replaced come before, on the window thread.
#pragma once

#include <optional>
#include <string>

#include "import/import_history.h"
#include "presenter/worker_job.h"
#include "run/program.h"

namespace tovik {

class ImportJob final : public WorkerJob {
public:
    ImportJob(std::string usersFolder, ImportRequest request);

    void run(Env env, ResultPanel& panel) override;
    // The report of the import in a box of its own.
    void finish(Program& program, MainView& view) override;
    bool changesUsers() const override { return report_.has_value(); }

private:
    std::string usersFolder_;
    ImportRequest request_;
    std::optional<std::string> report_;
};

}  // namespace tovik
