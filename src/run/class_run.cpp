#include "run/class_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "io/replacing_file.h"
#include "io/write_failure_cause.h"
#include "run/analysis_command.h"
#include "run/kept_dialogs.h"
#include "run/run_pipeline.h"
#include "synthesis/class_overview.h"
#include "synthesis/search_measures.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/failure.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/read_sessions.h"
#include "trace/user.h"
#include "trace/users.h"

namespace tovik {

namespace {

constexpr std::string_view kOverviewName = "synthese_classe.csv";

// Every block a user's run posts is kept; the front end's panel posts them in Users.txt order.
class KeptBlocks : public ResultPanel {
public:
    void postReportBlock(const std::string& s) override { blocks.push_back(s); }
    std::vector<std::string> blocks;
};

struct UserWork {
    ClassUserOutcome outcome;
    std::vector<std::string> blocks;
    std::vector<SessionMeasures> sessions;
};

// One user, as `analyse USER --all-sessions --per-session` analyses it in a process of its own:
// its own outside world for the boxes and the progress, a fresh state of the engines.
UserWork analyseUserAlone(const Program& base, const std::string& name) {
    const std::string& users = base.config.savePathUsers;
    // The save dialog answers with the name a single analysis of the user proposes.
    KeptDialogs dialogs(defaultSynthesisPath(users, name));
    NullProgressView progress;
    // Nothing of the runs before: no current user, no last simple query.
    Program program(Env{dialogs, base.env.fs, base.env.clock, progress}, base.settings(),
                    RunValues{});

    UserWork work;
    std::vector<std::string> lines;
    const bool read = readSessions(program.env, makeUser(users, name), lines);
    KeptBlocks panel;
    PipelineOutcome run;
    if (!lines.empty()) {
        // As a single analysis: the sessions read before a failure are analysed, and measured
        // from the rows the run built.
        PipelineRequest request;
        request.user = name;
        request.chosenSessions = lines;
        request.groupedOnly = false;
        request.searchSessions = true;
        run = runPipeline(program, request, panel);
    } else if (read) {
        dialogs.message("La trace de l'utilisateur " + name +
                            std::string(" ne contient aucune séance : rien à analyser."_cp),
                        Icon::Warning, kClassTitle);
    }
    work.outcome.name = name;
    work.outcome.analysed =
        !dialogs.errorShown && !panel.blocks.empty() && run.searchSessions.has_value();
    if (work.outcome.analysed)
        for (const SearchSession& session : *run.searchSessions)
            work.sessions.push_back(sessionMeasures(session));
    work.outcome.boxes = std::move(dialogs.boxes);
    work.blocks = std::move(panel.blocks);
    return work;
}

// Names that differ only in case may name one folder (Windows, shared drives): such names are
// analysed one after the other by the same worker, never at the same time.
std::vector<std::vector<std::size_t>> groupSameFolders(const std::vector<std::string>& names) {
    std::map<std::string, std::size_t> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto [it, added] = groupOf.try_emplace(toLower(names[i]), groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(i);
    }
    return groups;
}

// The largest traces first, so that no worker is left alone with a large one at the end; names
// whose size is not known keep their place after them.
void largestFirst(const Program& base, const std::vector<std::string>& names,
                  std::vector<std::vector<std::size_t>>& groups) {
    std::vector<std::uint64_t> size(groups.size(), 0);
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t i : groups[g]) {
            if (isUserNameRefused(names[i])) continue;  // never looked at outside its folder
            const User user = makeUser(base.config.savePathUsers, names[i]);
            size[g] += base.env.fs.fileSize(user.traceFilePath()).value_or(0);
        }
    std::vector<std::size_t> order(groups.size());
    for (std::size_t g = 0; g < order.size(); ++g) order[g] = g;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return size[a] > size[b]; });
    std::vector<std::vector<std::size_t>> sorted;
    sorted.reserve(groups.size());
    for (std::size_t g : order) sorted.push_back(std::move(groups[g]));
    groups = std::move(sorted);
}

// The workers fill the slots in any order; the calling thread takes them in list order, and hears
// of each user finished meanwhile, whichever it is.
class WorkerPool {
public:
    WorkerPool(const Program& base, const std::vector<std::string>& names, unsigned jobs)
        : base_(base), names_(names), groups_(groupSameFolders(names)), slots_(names.size()) {
        if (jobs > 1) largestFirst(base, names, groups_);
        const std::size_t count = std::min<std::size_t>(std::max(1U, jobs), groups_.size());
        for (std::size_t k = 0; k < count; ++k) workers_.emplace_back([this] { work(); });
    }
    ~WorkerPool() {
        for (auto& worker : workers_) worker.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // `finished(count)` is called on the calling thread, outside the lock, each time the number of
    // users finished has grown while slot `i` was awaited.
    template <typename Finished>
    UserWork take(std::size_t i, Finished&& finished) {
        std::unique_lock lock(mutex_);
        for (;;) {
            done_.wait(lock, [&] { return slots_[i].has_value() || finished_ != told_; });
            if (finished_ == told_) break;
            told_ = finished_;
            lock.unlock();
            finished(told_);
            lock.lock();
        }
        UserWork work = std::move(*slots_[i]);
        slots_[i].reset();
        return work;
    }

private:
    void work() {
        for (;;) {
            std::size_t group = nextGroup_.fetch_add(1);
            if (group >= groups_.size()) return;
            for (std::size_t i : groups_[group]) {
                UserWork result = analyseOne(names_[i]);
                std::lock_guard lock(mutex_);
                slots_[i] = std::move(result);
                ++finished_;
                done_.notify_all();
            }
        }
    }

    UserWork analyseOne(const std::string& name) {
        try {
            return analyseUserAlone(base_, name);
        } catch (const std::exception&) {
            // Memory ran out, or a fault of the program: this user only is lost.
            UserWork work;
            work.outcome.name = name;
            work.outcome.boxes.push_back(
                {std::string("Erreur détectée lors de l'analyse de l'utilisateur "_cp) + name,
                 Icon::Error, std::string(kClassTitle)});
            return work;
        }
    }

    const Program& base_;
    const std::vector<std::string>& names_;
    std::vector<std::vector<std::size_t>> groups_;
    std::vector<std::optional<UserWork>> slots_;
    std::size_t finished_ = 0;  // users whose slot was filled
    std::size_t told_ = 0;      // the count the calling thread last heard
    std::atomic<std::size_t> nextGroup_{0};
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::thread> workers_;
};

// The names of Users.txt in file order; an empty line names no user and is only counted.
std::vector<std::string> userNames(const Users& users, int& emptyLines) {
    std::vector<std::string> names;
    emptyLines = 0;
    forEachCrLfLine(users.namesList(), [&](std::string_view name) {
        if (name.empty())
            ++emptyLines;
        else
            names.emplace_back(name);
    });
    return names;
}

// The bar follows the users as they finish, in whatever order the workers end them.
void showProgress(ProgressView& progress, std::size_t finished, std::size_t count) {
    progress.setComment(std::string("Analyse des utilisateurs : "_cp) + std::to_string(finished) +
                        " sur " + std::to_string(count) + std::string(" terminé(s)"_cp));
    progress.setValue(static_cast<int>(finished * 100 / count));
    progress.processEvents();
}

void reportNoUser(Program& program) {
    program.env.dialogs.message(
        std::string("Aucun utilisateur à analyser : la liste Users.txt du dossier "_cp) +
            shownPaths(program.config.savePathUsers) + " est vide ou absente.",
        Icon::Warning, kClassTitle);
}

bool writeOverview(Program& program, const ClassOverview& overview, const std::string& path) {
    Env& env = program.env;
    const std::string text = overview.format(
        quotesToApostrophes(shownPaths(program.config.savePathUsers)), env.clock.now());
    const FsStatus status = writeReplacing(env.fs, path, text);
    if (status.ok()) return true;
    env.dialogs.message(std::string("Erreur détectée lors de la création du fichier "_cp) +
                            shownPaths(path) + writeFailureCause(status, shownPaths(path)),
                        Icon::Error, kClassTitle);
    return false;
}

}  // namespace

std::string defaultOverviewPath(const Program& program) {
    return joinPath(program.config.savePathUsers, kOverviewName);
}

ClassRunResult runClassAnalysis(Program& program, ResultPanel& panel, ClassRunListener& listener,
                                const ClassRunOptions& options) {
    ClassRunResult result;
    Users users;
    const UsersReadOutcome read = users.readUsers(program.env, program.config.savePathUsers);
    result.usersRead = read == UsersReadOutcome::Read;
    int emptyLines = 0;
    const std::vector<std::string> names = userNames(users, emptyLines);
    if (names.empty()) {
        if (read != UsersReadOutcome::FailedWithMessage) reportNoUser(program);
        return result;
    }
    const unsigned jobs = options.jobs ? options.jobs : std::thread::hardware_concurrency();

    ProgressView& progress = program.env.progress;
    progress.open();
    ClassOverview overview;
    overview.setEmptyUserLines(emptyLines);
    {
        WorkerPool pool(program, names, jobs);
        showProgress(progress, 0, names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            UserWork work = pool.take(
                i, [&](std::size_t finished) { showProgress(progress, finished, names.size()); });
            for (const auto& block : work.blocks) panel.postReportBlock(block);
            if (work.outcome.analysed) {
                overview.addUser(quotesToApostrophes(names[i]), work.sessions);
            } else {
                overview.addUserInError(quotesToApostrophes(names[i]));
                result.usersInError.push_back(names[i]);
            }
            listener.userDone(work.outcome);
        }
    }
    progress.setValue(100);
    progress.close();
    result.analysedCount = overview.analysedCount();
    result.overviewWritten = writeOverview(program, overview, options.overviewFile);
    return result;
}

}  // namespace tovik
