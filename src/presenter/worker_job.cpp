#include "presenter/worker_job.h"

#include <exception>
#include <string>

#include "text/cp1252.h"

namespace tovik {

namespace {

void reportEscaped(Dialogs& dialogs, std::string_view what) {
    std::string text(std::string_view(
        "Une erreur imprévue a arrêté le travail en cours. Les fichiers de résultats déjà "
        "remplacés sont entiers ; les autres sont restés comme avant."_cp));
    if (!what.empty()) text += "\r\n(" + std::string(what) + ")";
    dialogs.message(text, Icon::Error, "Erreur");
}

}  // namespace

void runWorkerJob(WorkerJob& job, Env env, ResultPanel& panel) {
    try {
        job.run(env, panel);
    } catch (const std::exception& error) {
        reportEscaped(env.dialogs, error.what());
    } catch (...) {
        reportEscaped(env.dialogs, {});
    }
}

}  // namespace tovik
