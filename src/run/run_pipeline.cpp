#include "run/run_pipeline.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "event_table/event_table_reader.h"
#include "io/replacing_file.h"
#include "io/write_failure_cause.h"
#include "run/analysis_command.h"
#include "run/busy_scope.h"
#include "run/timeline_command.h"
#include "run/user_search_sessions.h"
#include "synthesis/build_search_sessions.h"
#include "synthesis/synthesize_sessions.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "timeline/build_session_timeline.h"
#include "timeline/write_timeline_svg.h"
#include "trace/history.h"
#include "trace/read_sessions.h"

namespace tovik {

namespace {

constexpr std::string_view kUserLockName = "verrou_analyse.lock";

using Output = PipelineRequest::Output;
using OwnLink = HeldFileSystem::OwnLink;

std::string sessionLabel(std::string_view line) {
    return "session du " + std::string(line);
}

class Pipeline {
public:
    Pipeline(Program& program, const PipelineRequest& request, ResultPanel& panel)
        : program_(program),
          request_(request),
          sessions_(cutAtLineBreaks(request.chosenSessions)),
          panel_(panel),
          fs_(program.env.fs.holdFolders()),
          env_{program.env.dialogs, *fs_, program.env.clock, program.env.progress},
          progress_(program.env.progress) {}

    PipelineOutcome run() {
        const std::string& name = request_.user;
        if (isUserNameRefused(name)) {
            showUserFolderProblem(env_.dialogs);
            return {};
        }
        makeCurrentUser(program_, name);
        user_ = program_.currentUser;
        if (!holdUserFolders()) return {};
        switch (request_.output) {
            case Output::Synthesis:
                runSynthesis();
                break;
            case Output::Timeline:
                outcome_.timeline = runTimeline();
                break;
            case Output::SearchSessions:
                outcome_.searchSessions = runSearchSessions();
                break;
        }
        return std::move(outcome_);
    }

private:
    std::string_view title() const {
        switch (request_.output) {
            case Output::Timeline:
                return kTimelineTitle;
            case Output::SearchSessions:
                return kExportTitle;
            case Output::Synthesis:
                break;
        }
        return kAnalysisTitle;
    }
    std::string atFolder() const { return joinPath(user_.savePath(), "at"); }

    // A folder that the run writes into and that is a link would take the files elsewhere,
    // wherever whoever planted it wanted: the run stops, after the message. Holding the folder
    // is the check: what is held is what the run uses, whatever happens to the names afterwards.
    bool holdOrRefuse(const std::string& folder, OwnLink ownLink) {
        const FsStatus status = fs_->hold(folder, ownLink);
        if (status.cause != FsCause::NotRegularFile) return true;
        env_.dialogs.message("Le dossier " + folder +
                                 std::string(" est un lien vers un autre emplacement : l'analyse "
                                             "n'y écrit aucun fichier."_cp),
                             Icon::Error, title());
        return false;
    }

    // The users folder, the user's folder and its "at" folder (created when missing; the search
    // sessions alone write nothing there).
    bool holdUserFolders() {
        static_cast<void>(fs_->hold(program_.config.savePathUsers, OwnLink::Followed));
        if (!holdOrRefuse(user_.savePath(), OwnLink::Refused)) return false;
        if (request_.output == Output::SearchSessions) return true;
        const std::string at = atFolder();
        if (!fs_->folderExists(at)) {
            const FsStatus status = fs_->createFolder(at);
            if (!status.ok() && status.cause == FsCause::NotRegularFile)
                return holdOrRefuse(at, OwnLink::Refused);
            if (!status.ok()) {
                env_.dialogs.message(std::string("Impossible de créer le dossier "_cp) + at +
                                         writeFailureCause(status, at),
                                     Icon::Warning);
                return false;
            }
        }
        return holdOrRefuse(at, OwnLink::Refused);
    }

    // One run of a user at a time: the lock lies in the user's folder and goes with the run, or
    // with the process however it ends. nullopt (after the message) when another run keeps it.
    // When it cannot be taken at all (a folder that cannot be written, a planted link) the run
    // goes on without it: its outputs are written whole all the same.
    std::optional<std::unique_ptr<FileLock>> lockUser() {
        LockResult result =
            fs_->lock(joinPath(user_.savePath(), kUserLockName), program_.userLockWait);
        if (result.busy) {
            env_.dialogs.message("Une analyse de l'utilisateur " + user_.name() +
                                     std::string(" est déjà en cours.\r\nAttendre qu'elle se "
                                                 "termine, puis relancer l'analyse."_cp),
                                 Icon::Warning, kAnalysisTitle);
            return std::nullopt;
        }
        return std::move(result.lock);
    }

    AnalysisContext context() {
        return {env_,
                progress_,
                program_.adFilter,
                program_.engines,
                program_.lastSimpleSearch,
                program_.config.savePathUsers};
    }

    // The history, the chosen sessions' useful events, then the table:
    // written to `tableFile` (empty: not written) and handed on in memory.
    EventTableOutcome buildTable(const std::vector<std::string>& chosenSessions,
                                 const std::string& tableFile) {
        History history;
        history.readFromFile(env_, user_.historyFilePath());
        const AnalysisContext steps = context();
        removeLeftoverUsefulEvents(*fs_, user_.savePath(), user_.name());
        const UsefulEvents useful =
            extractUsefulEvents(steps, chosenSessions, user_.traceFilePath());
        return writeEventTable(steps, history, useful, tableFile, user_.savePath());
    }

    // The search sessions of the rows built, with the user's trace read through the held folder.
    std::optional<std::vector<SearchSession>> searchSessionsOf(const BuiltEventTable& table) {
        std::vector<TableRow> rows;
        table.allRows(rows);
        const std::optional<TraceLines> trace = readTraceLines(*fs_, user_.traceFilePath());
        if (!trace) {
            env_.dialogs.message(std::string("Erreur détectée lors de la lecture du fichier "_cp) +
                                     user_.traceFilePath(),
                                 Icon::Error, title());
            return std::nullopt;
        }
        const QueryTermReader reader;
        return buildSearchSessions(rows, *trace, reader);
    }

    void runSynthesis() {
        AnalysisRequest made{user_, sessions_, {}, {}, request_.groupedOnly};
        made.synthesisFile = env_.dialogs.saveFile(
            SaveFileRequest{atFolder(), user_.name() + "_synt", "Fichiers csv (*.csv)", "*.csv"});
        if (made.synthesisFile.empty()) {
            env_.dialogs.message("Abandon de l'analyse pour : " + user_.name(), Icon::Information,
                                 kAnalysisTitle);
            return;
        }
        const std::string outputFolder = folderPart(made.synthesisFile);
        made.eventTableFile = joinPath(outputFolder, user_.name() + "_event" + ".csv");
        if (!holdOrRefuse(outputFolder, OwnLink::Refused)) return;
        const auto lock = lockUser();
        if (!lock || !user_.isTraceCompatible(env_)) return;
        BusyScope busy(env_.dialogs);
        EventTableOutcome table = buildTable(made.chosenSessions, made.eventTableFile);
        SynthesisRun synthesis{
            env_, progress_, panel_, made.groupedOnly, made.synthesisFile, !table.written};
        const SynthesisStatus files =
            synthesizeSessions(synthesis, table.table, made.eventTableFile, made.chosenSessions);
        // A failed run has said why; its sessions are not measured.
        if (request_.searchSessions && table.written && files == SynthesisStatus::Written)
            outcome_.searchSessions = searchSessionsOf(table.table);
        outcome_.analysis = std::move(made);
    }

    // The search sessions of the chosen sessions, from a table kept in memory: the operator's
    // files stay as they are.
    std::optional<std::vector<SearchSession>> runSearchSessions() {
        const auto lock = lockUser();
        if (!lock || !user_.isTraceCompatible(env_)) return std::nullopt;
        BusyScope busy(env_.dialogs);
        EventTableOutcome table = buildTable(sessions_, {});
        progress_.close();
        // A table that failed has said why.
        if (!table.written) return std::nullopt;
        return searchSessionsOf(table.table);
    }

    // The timeline of the session from `table`'s rows, when it holds the session. The rows view
    // the table's texts: the timeline is made while the table is there.
    std::optional<SessionTimeline> timelineFrom(const SessionRowSource& table,
                                                const std::string& line) {
        std::vector<TableRow> rows;
        if (!table.sessionRows(rows, sessionLabel(line)) || rows.empty()) return std::nullopt;
        return buildSessionTimeline(rows, user_.name(), line);
    }

    // The session's timeline from the user's event table, when it holds the session.
    std::optional<SessionTimeline> timelineFromUserTable(const std::string& line) {
        const std::string path = joinPath(atFolder(), user_.name() + "_event.csv");
        if (!fs_->fileExists(path)) return std::nullopt;
        EventTableFile table(*fs_, path);
        if (!table.ready()) return std::nullopt;
        return timelineFrom(table, line);
    }

    bool sessionInTrace(const std::string& line) {
        std::vector<std::string> lines;
        // A failure has shown its "Problème rencontré" box.
        if (!readSessions(env_, user_, lines)) return false;
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) return true;
        env_.dialogs.message(std::string("La séance "_cp) + line + " est absente de la trace de " +
                                 user_.name() + ".",
                             Icon::Error, kTimelineTitle);
        return false;
    }

    // The timeline of a session that the user's table lacks: an analysis of that session alone,
    // kept in memory (the operator's files and the report stay as they are).
    std::optional<SessionTimeline> timelineFromAnalysis(const std::string& line) {
        if (!sessionInTrace(line) || !user_.isTraceCompatible(env_)) return std::nullopt;
        BusyScope busy(env_.dialogs);
        EventTableOutcome table = buildTable({line}, {});
        progress_.close();
        // A table that failed has said why.
        if (!table.written) return std::nullopt;
        std::optional<SessionTimeline> timeline = timelineFrom(table.table, line);
        if (!timeline)
            env_.dialogs.message(std::string("L'analyse de la séance "_cp) + line +
                                     std::string(" n'a pas pu être lue."_cp),
                                 Icon::Error, kTimelineTitle);
        return timeline;
    }

    std::optional<SessionTimeline> runTimeline() {
        const std::string line = sessions_.empty() ? std::string() : sessions_.front();
        if (!request_.pictureFile.empty() &&
            !holdOrRefuse(folderPart(request_.pictureFile), OwnLink::Refused))
            return std::nullopt;
        const auto lock = lockUser();
        if (!lock) return std::nullopt;
        std::optional<SessionTimeline> timeline = timelineFromUserTable(line);
        if (!timeline) timeline = timelineFromAnalysis(line);
        if (!timeline) return std::nullopt;
        if (!request_.pictureFile.empty() &&
            !saveTimelineSvg(env_, request_.pictureFile, *timeline))
            return std::nullopt;
        return timeline;
    }

    Program& program_;
    const PipelineRequest& request_;
    const std::vector<std::string> sessions_;  // the chosen session lines
    ResultPanel& panel_;
    std::unique_ptr<HeldFileSystem> fs_;
    Env env_;
    RunProgress progress_;  // the bar of this run, whichever step moves it
    User user_;
    PipelineOutcome outcome_;
};

}  // namespace

PipelineOutcome runPipeline(Program& program, const PipelineRequest& request, ResultPanel& panel) {
    return Pipeline(program, request, panel).run();
}

}  // namespace tovik
