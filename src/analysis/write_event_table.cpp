#include "analysis/write_event_table.h"

#include <optional>

#include "analysis/compute_page_durations.h"
#include "analysis/elapsed_time.h"
#include "analysis/extract_target_frame.h"
#include "engines/analyse_engine_url.h"
#include "engines/get_link_type.h"
#include "engines/split_url.h"
#include "event_table/analysis_error.h"
#include "event_table/code_label.h"
#include "io/replacing_file.h"
#include "io/text_file.h"
#include "io/write_failure_cause.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/text.h"
#include "text/text_reader.h"
#include "trace/trace_file.h"

namespace tovik {

namespace {

constexpr std::string_view kSavingComment =
    "Sauvegarde du fichiers des événements utiles.\r\nVeuiller patienter ..."_cp;

// The session being read: its key, its start, the start of the current sequence and its rows.
struct CurrentSession {
    std::string key;
    std::string sessionStart;
    std::string sequenceStart;
    SessionRows rows;
};

std::chrono::seconds requireElapsed(std::string_view start, std::string_view end) {
    auto elapsed = elapsedTime(start, end);
    if (!elapsed) throw AnalysisError{};  // a time that cannot be read as a time
    return *elapsed;
}

std::string nonEngineLevel(const TableRun& run, const std::string& url) {
    if (url == reportPage(run.userFolder)) return "Rapport";
    const std::string& users = run.context.usersFolder;
    if (url.size() >= users.size() &&
        equalsNoCase(std::string_view(url).substr(0, users.size()), users))
        return "Page locale";
    return "Site";
}

// Window, server, address, level and engine columns of a page event (codes 10, 13, 14).
void fillPageColumns(TableRun& run, const TraceEvent& event, EventRow& row) {
    // A page end's content is the bare address, whole.
    std::string address(event.code == EventCode::PageEnd ? std::string_view(event.content)
                                                         : pageAddress(event.content));
    if (isIgnoredUrl(address)) return;
    row.window = event.window;
    const UrlParts parts = splitUrl(address);
    row.server = parts.server;
    EngineResult engine =
        analyseEngineUrl(run.context.engines, run.context.lastSimpleSearch, parts);
    row.url = std::move(address);
    if (engine.isEngine) {
        row.engineName = std::move(engine.engineName);
        row.queryType = std::move(engine.queryType);
        row.searchEquation = std::move(engine.searchEquation);
        row.packetNumber = std::move(engine.packet);
        row.level = row.searchEquation.empty() ? "Appel" : "Résultats"_cp;
    } else {
        row.level = nonEngineLevel(run, row.url);
    }
}

void fillClickColumns(const TraceEvent& event, EventRow& row) {
    row.linkType = containsNoCase(getLinkType(event.content), " IMG ") ? "Image" : "Texte";
    UrlParts parts = splitUrl(event.content);
    row.url = parts.file + parts.extension;
}

// A session opening: the previous session ends when the key changes; a new key starts a session
// with its header row; every opening restarts the sequence time.
void openSession(TableRun& run, const TraceEvent& event, CurrentSession& session,
                 BufferedOutput& out) {
    std::string key = event.date + " " + event.time;
    if (!session.key.empty() && session.key != key) {
        closeSession(run, session.key, session.rows, out);
        session.rows.clear();
    }
    if (session.key != key) {
        session.key = key;
        session.sessionStart = event.time;
        EventRow header;
        header.date = "session du " + key;
        session.rows.push_back(std::move(header));
    }
    session.sequenceStart = event.time;
}

EventRow eventRow(TableRun& run, const TraceEvent& event, const CurrentSession& session) {
    EventRow row;
    const EventCode code = event.code;
    if (isUsefulCode(code)) {
        row.date = event.date;
        row.time = event.time;
        row.code = code;
        row.timeInSequence = requireElapsed(session.sequenceStart, event.time);
        row.timeInSession = requireElapsed(session.sessionStart, event.time);
    }
    if (isPageEvent(code) || code == EventCode::PageEnd) fillPageColumns(run, event, row);
    if (isPageEvent(code)) row.targetFrame = extractTargetFrame(pageFrame(event.content));
    if (code == EventCode::MouseDown) fillClickColumns(event, row);
    return row;
}

void readUsefulEvents(TableRun& run, TextReader& in, BufferedOutput& out) {
    RunProgress& progress = run.context.progress;
    CurrentSession session;
    std::string reference;
    TraceEvent event;
    while (!in.atEnd()) {
        ++run.linesRead;
        if (run.linesRead == 3)
            progress.setComment(kSavingComment);  // the same text for every line
        progress.advanceTo(run.linesRead);
        if (!in.readField(reference) || in.failed() || !readEvent(in, event)) throw AnalysisError{};
        if (event.code == EventCode::SessionOpening) openSession(run, event, session, out);
        if (event.code == EventCode::NavigationStart || event.code == EventCode::NoteTakingStart)
            session.sequenceStart = event.time;
        EventRow row = eventRow(run, event, session);
        row.traceRef = reference;
        session.rows.push_back(std::move(row));
    }
    if (in.failed()) throw AnalysisError{};
    closeSession(run, session.key, session.rows, out);
}

void reportTableFailure(Dialogs& dialogs, const FsStatus& status, const std::string& table) {
    const std::string cause = writeFailureCause(status, table);
    if (status.error == FsError::AccessDenied) {
        dialogs.message(std::string("Erreur dans la création du fichier "_cp) + table +
                            "\r\n\r\nCause probable : ce fichier est ouvert par une autre "
                            "application." +
                            cause,
                        Icon::Information, kAnalysisTitle);
    } else {
        dialogs.message(
            std::string("Erreur détectée lors de la création du fichier "_cp) + table + cause,
            Icon::Error);
    }
}

// Where the rows go when only the rows are wanted (a timeline): nowhere.
class NoFile final : public OutputFile {
public:
    bool write(std::string_view) override { return true; }
    bool close() override { return true; }
};

// A failed write keeps the general message; only its cause is told.
void writeOrThrow(BufferedOutput& out, std::string_view line) {
    if (!out.write(line))
        throw AnalysisError{FsStatus::failure(FsError::Other, out.failure().cause)};
}

// Writes the whole table into `table`'s temporary file; throws AnalysisError on the first
// failure.
void writeTable(TableRun& run, std::string_view usefulFile, ReplacingFile* table,
                std::unique_ptr<BufferedOutput>& out) {
    FileSystem& fs = run.context.env.fs;
    Opened<OutputFile> opened;
    if (table)
        opened = table->create();
    else
        opened.file = std::make_unique<NoFile>();
    if (!opened.file) throw AnalysisError{opened.status};
    out = std::make_unique<BufferedOutput>(std::move(opened.file));
    auto in = openTextReader(fs, usefulFile).file;
    if (!in) throw AnalysisError{};
    std::string headerLines[2];
    for (std::string& header : headerLines) {
        if (!in->readLine(header) || in->failed()) throw AnalysisError{};
        writeOrThrow(*out, header + std::string(kCrLf));
    }
    run.built.setHeaderLines(headerLines[0], headerLines[1]);
    writeTableHeader(*out, run.linesWritten);
    readUsefulEvents(run, *in, *out);
    if (!out->close()) throw AnalysisError{FsStatus::failure(FsError::Other, out->failure().cause)};
    if (!table) return;
    const FsStatus status = table->commit();
    if (!status.ok()) throw AnalysisError{status};
}

}  // namespace

void closeSession(TableRun& run, const std::string& sessionKey, SessionRows& rows,
                  BufferedOutput& out) {
    const std::vector<std::string> addresses = normalizedAddresses(rows);
    PageNumbering sessionPages;
    numberPages(rows, addresses, sessionPages, &EventRow::sessionPageNumber);
    numberPages(rows, addresses, run.runPages, &EventRow::runPageNumber);
    ServerNumbering sessionServers;
    numberServers(rows, sessionServers, &EventRow::sessionServerNumber);
    numberServers(rows, run.runServers, &EventRow::runServerNumber);
    computePageDurations(rows);
    fillPageTitles(rows, sessionKey, run.userFolder, run.history, run.context.env.fs);
    const bool headed = !rows.empty() && isSessionHeader(rows.front());
    std::vector<TableRow> texts;
    writeEventRows(rows, out, run.linesWritten, texts);
    run.built.addSession(std::move(texts), headed);
}

EventTableOutcome writeEventTable(const AnalysisContext& context, const History& history,
                                  std::string_view usefulFile, std::string_view tableFile,
                                  std::string_view userFolder) {
    TableRun run(context, userFolder, history);
    // Over the lines the extraction wrote.
    context.progress.restart();
    std::optional<FsStatus> failure;
    {
        std::optional<ReplacingFile> table;
        if (!tableFile.empty()) table.emplace(context.env.fs, tableFile);
        std::unique_ptr<BufferedOutput> out;
        try {
            writeTable(run, usefulFile, table ? &*table : nullptr, out);
        } catch (const Failure& error) {
            failure = statusOf(error);
            // The table itself stays as the previous run left it; the sessions already closed
            // stay in memory for the synthesis.
            if (out) out->close();
        }
    }
    // A temporary file left behind is removed by the next run of the same user.
    static_cast<void>(context.env.fs.removeFile(usefulFile));
    EventTableOutcome outcome{false, std::move(run.built)};
    if (failure) {
        // The progress window stays: the synthesis, which runs next, opens and closes it.
        reportTableFailure(context.env.dialogs, *failure, std::string(tableFile));
        return outcome;
    }
    context.progress.close();
    outcome.written = true;
    return outcome;
}

}  // namespace tovik
