// tovik-at-cli analyse-all [--jobs N] [--overview FILE]: the class run. Each user's report block
// on standard output and each user's boxes on standard error, in Users.txt order; then one line
// per user in error.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/console_report_panel.h"
#include "run/class_run.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

// Beyond this a class gains nothing and the machine only thrashes.
constexpr unsigned kMaxJobs = 256;

std::optional<unsigned> readJobs(const std::string& text) {
    const auto n = parseInt32(text);
    if (!n || *n < 1 || static_cast<unsigned>(*n) > kMaxJobs) return std::nullopt;
    return static_cast<unsigned>(*n);
}

// Each user's boxes go to standard error after a line that names the user: the boxes of a class
// run would not say whose they are.
class UserBoxes : public ClassRunListener {
public:
    explicit UserBoxes(ConsoleDialogs& dialogs) : dialogs_(dialogs) {}
    void userDone(const ClassUserOutcome& outcome) override {
        if (!outcome.boxes.empty())
            std::fprintf(dialogs_.errorStream(), "%s\n",
                         toUtf8("Utilisateur " + outcome.name + " :").c_str());
        for (const auto& box : outcome.boxes) dialogs_.message(box.text, box.icon, box.title);
    }

private:
    ConsoleDialogs& dialogs_;
};

}  // namespace

std::optional<std::string> checkAnalyseAllArgs(CliOptions& o, CliPaths& paths) {
    for (std::size_t k = 0; k < o.args.size(); ++k) {
        const std::string& a = o.args[k];
        if (a == "--jobs") {
            if (k + 1 >= o.args.size()) return "--jobs demande un nombre";
            const auto jobs = readJobs(o.args[++k]);
            if (!jobs) return "--jobs demande un nombre de 1 à " + std::to_string(kMaxJobs);
            o.jobs = *jobs;
        } else if (a == "--overview") {
            if (k + 1 >= o.args.size()) return "--overview demande un fichier";
            o.overview = paths.absolute(o.args[++k]);
        } else {
            return "argument inconnu de analyse-all : " + a;
        }
    }
    return std::nullopt;
}

int commandAnalyseAll(CliRun& run) {
    ConsoleReportPanel panel(run.out, run.program.env, run.program.config.savePathUsers);
    UserBoxes boxes(run.dialogs);
    ClassRunOptions options;
    options.jobs = run.options.jobs;
    options.overviewFile =
        run.options.overview ? *run.options.overview : defaultOverviewPath(run.program);
    const ClassRunResult result = runClassAnalysis(run.program, panel, boxes, options);
    if (result.overviewWritten)
        std::fprintf(
            run.out, "%s\n",
            toUtf8(std::string("Synthèse de la classe : "_cp) + shownPaths(options.overviewFile))
                .c_str());
    for (const auto& name : result.usersInError)
        std::fprintf(run.out, "%s\n",
                     toUtf8(std::string("Utilisateur non analysé : "_cp) + name).c_str());
    const bool everyUser =
        result.usersRead && result.usersInError.empty() && result.analysedCount > 0;
    return everyUser && result.overviewWritten ? 0 : 1;
}

}  // namespace tovik
