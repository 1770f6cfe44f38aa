#include "presenter/import_job.h"

#include <utility>

#include "presenter/import_command.h"
#include "text/cp1252.h"

namespace tovik {

ImportJob::ImportJob(std::string usersFolder, ImportRequest request)
    : usersFolder_(std::move(usersFolder)), request_(std::move(request)) {}

void ImportJob::run(Env env, ResultPanel&) {
    env.progress.open();
    env.progress.setComment(
        std::string("Import de l'historique du navigateur dans l'utilisateur "_cp) + request_.user +
        std::string(".\r\nVeuillez patienter ..."_cp));
    env.progress.processEvents();
    report_ = runImport(env, usersFolder_, request_);
    env.progress.close();
}

void ImportJob::finish(Program& program, MainView&) {
    if (report_) program.env.dialogs.message(*report_, Icon::Information, kImportTitle);
}

}  // namespace tovik
