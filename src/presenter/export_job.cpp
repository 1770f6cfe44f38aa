#include "presenter/export_job.h"

#include <utility>

#include "presenter/class_job.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {}  // namespace

ExportJob::ExportJob(const Program& program, std::string folder)
    : settings_(program.settings()), values_(program.values()), folder_(std::move(folder)) {}

void ExportJob::run(Env env, ResultPanel&) {
    Program program(env, settings_, values_);
    const StatisticsExportResult result = runStatisticsExport(program, {}, folder_);
    // Without a user the run has said why already.
    if (result.exportedCount == 0 && result.usersInError.empty()) return;
    const Icon icon =
        result.written && result.usersInError.empty() ? Icon::Information : Icon::Warning;
    env.dialogs.message(exportSummary(result, folder_), icon, kExportTitle);
}

std::string exportSummary(const StatisticsExportResult& result, const std::string& folder) {
    const int total = result.exportedCount + static_cast<int>(result.usersInError.size());
    std::string text = std::to_string(result.exportedCount);
    text += " utilisateur(s) exporté(s) sur "_cp;
    text += std::to_string(total) + ".";
    if (result.written) {
        text += "\r\nExport pour les statistiques : ";
        text += shownPaths(folder);
    }
    if (!result.usersInError.empty()) {
        text += "\r\n\r\nNon exporté(s) :"_cp;
        for (const auto& user : result.users) {
            if (user.analysed) continue;
            text += "\r\n" + user.name;
            const std::string reason = userErrorReason(user);
            if (!reason.empty()) text += " : " + reason;
        }
    }
    return text;
}

}  // namespace tovik
