#include "run/timeline_command.h"

#include <algorithm>
#include <vector>

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "event_table/event_table_reader.h"
#include "run/run_global_analysis.h"
#include "synthesis/session_file_name.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "timeline/build_session_timeline.h"
#include "timeline/write_timeline_svg.h"
#include "trace/history.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {

constexpr std::string_view kTimelineTitle = "Chronologie de la session";

std::string atFolder(const User& user) {
    return joinPath(user.savePath(), "at");
}

std::string eventTableFile(const User& user) {
    return joinPath(atFolder(user), user.name() + "_event.csv");
}

// The session's rows in the table at `path`; false when it is missing, unreadable or lacks them.
bool readRowsFromTable(Env& env, const std::string& path, std::string_view sessionLine,
                       std::vector<TableRow>& rows) {
    if (!env.fs.fileExists(path)) return false;
    EventTableReader table;
    if (!table.load(env.fs, path)) return false;
    return readSessionRows(rows, "session du " + std::string(sessionLine), table) && !rows.empty();
}

bool sessionInTrace(Env& env, const User& user, std::string_view sessionLine) {
    std::vector<std::string> lines;
    // A failure has shown its "Problème rencontré" box.
    if (!readSessions(env, user, lines)) return false;
    if (std::find(lines.begin(), lines.end(), sessionLine) != lines.end()) return true;
    env.dialogs.message(std::string("La séance "_cp) + std::string(sessionLine) +
                            " est absente de la trace de " + user.name() + ".",
                        Icon::Error, kTimelineTitle);
    return false;
}

// The event table of this one session, written to a file of its own in the user's "at" folder
// (`table`): the operator's event table and synthesis files, and the analyses report, stay as they
// are. No synthesis is made: the picture needs the rows only.
bool analyseSession(Program& program, const User& user, std::string_view sessionLine,
                    const std::string& table) {
    Env& env = program.env;
    const std::string at = atFolder(user);
    if (!env.fs.folderExists(at) && !env.fs.createFolder(at).ok()) {
        env.dialogs.message(std::string("Impossible de créer le dossier "_cp) + at, Icon::Error,
                            kTimelineTitle);
        return false;
    }
    if (!user.isTraceCompatible(env)) return false;
    env.dialogs.setBusy(true);
    History history;
    history.readFromFile(env, user.historyFilePath());
    const AnalysisContext context = analysisContext(program);
    const std::string usefulFile =
        extractUsefulEvents(context, chosenSessions({std::string(sessionLine)}), user.savePath(),
                            user.name(), user.traceFilePath());
    const EventTableOutcome outcome =
        writeEventTable(context, history, usefulFile, table, user.savePath());
    // What a failed table left to be read back is of no use to a picture.
    if (!outcome.written && outcome.readBack != table && env.fs.fileExists(outcome.readBack))
        static_cast<void>(env.fs.removeFile(outcome.readBack));
    context.waitBar.close();
    env.dialogs.setBusy(false);
    return outcome.written;
}

}  // namespace

std::optional<std::string> defaultTimelineFile(const Program& program, std::string_view user,
                                               std::string_view sessionLine) {
    auto name = sessionFileName(user, sessionLine, "_chrono_", ".svg");
    if (!name) return std::nullopt;
    return joinPath(atFolder(makeUser(program.config.savePathUsers, user)), *name);
}

std::optional<SessionTimeline> loadSessionTimeline(Program& program, std::string_view name,
                                                   std::string_view sessionLine) {
    Env& env = program.env;
    if (isUserNameRefused(name)) {
        showUserFolderProblem(env.dialogs);
        return std::nullopt;
    }
    const User user = makeUser(program.config.savePathUsers, name);
    std::vector<TableRow> rows;
    if (!readRowsFromTable(env, eventTableFile(user), sessionLine, rows)) {
        if (!sessionInTrace(env, user, sessionLine)) return std::nullopt;
        auto tableName = sessionFileName(name, sessionLine, "_chrono_", ".tmp");
        if (!tableName) return std::nullopt;
        const std::string table = joinPath(atFolder(user), *tableName);
        const bool read = analyseSession(program, user, sessionLine, table) &&
                          readRowsFromTable(env, table, sessionLine, rows);
        // The table of one picture is not kept.
        if (env.fs.fileExists(table)) static_cast<void>(env.fs.removeFile(table));
        if (!read) {
            env.dialogs.message(std::string("L'analyse de la séance "_cp) +
                                    std::string(sessionLine) +
                                    std::string(" n'a pas pu être lue."_cp),
                                Icon::Error, kTimelineTitle);
            return std::nullopt;
        }
    }
    return buildSessionTimeline(rows, name, sessionLine);
}

bool saveTimelineSvg(Env& env, const std::string& path, const SessionTimeline& timeline) {
    if (env.fs.writeAll(path, writeTimelineSvg(timeline)).ok()) return true;
    env.dialogs.message(std::string("Impossible d'écrire le fichier "_cp) + path, Icon::Error,
                        kTimelineTitle);
    return false;
}

}  // namespace tovik
