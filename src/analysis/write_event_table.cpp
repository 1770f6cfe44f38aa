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
#include "io/write_failure_cause.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/text.h"
#include "text/time_text.h"
#include "trace/read_sessions.h"

namespace tovik {

namespace {

constexpr std::string_view kSavingComment =
    "Sauvegarde du fichiers des événements utiles.\r\nVeuiller patienter ..."_cp;

// The session being read: its key, its start, the start of the current sequence (times of day,
// in seconds; none when the text is no time) and its rows.
struct CurrentSession {
    std::string key;
    std::optional<long long> sessionStart;
    std::optional<long long> sequenceStart;
    SessionRows rows;
};

std::chrono::seconds requireElapsed(std::optional<long long> start, std::optional<long long> end) {
    auto elapsed = elapsedTime(start, end);
    if (!elapsed) throw AnalysisError{};  // a time that cannot be read as a time
    return *elapsed;
}

// The first useful event's line in the count of lines read, after the trace's header lines.
constexpr int kFirstEventLine = kHeaderLines + 1;

Level nonEngineLevel(const TableRun& run, const std::string& url) {
    if (url == run.reportAddress) return Level::Report;
    const std::string& users = run.context.usersFolder;
    if (url.size() >= users.size() &&
        equalsNoCase(std::string_view(url).substr(0, users.size()), users))
        return Level::LocalPage;
    return Level::Site;
}

// Window, server, address, level and engine columns of a page call, a page end or a page
// displayed.
void fillPageColumns(TableRun& run, const TraceEvent& event, EventRow& row) {
    // A page end's content is the bare address, whole.
    const std::string_view address = event.code == EventCode::PageEnd
                                         ? std::string_view(event.content)
                                         : pageAddress(event.content);
    if (isIgnoredUrl(address)) return;
    row.window = event.window;
    const UrlParts parts = splitUrl(address);
    row.server = parts.server;
    EngineResult engine =
        analyseEngineUrl(run.context.engines, run.context.lastSimpleSearch, parts);
    row.url = address;
    if (engine.isEngine) {
        row.engineName = std::move(engine.engineName);
        row.queryType = engine.queryType;
        row.searchEquation = std::move(engine.searchEquation);
        row.packetNumber = std::move(engine.packet);
        row.level = row.searchEquation.empty() ? Level::EngineCall : Level::EngineResults;
    } else {
        row.level = nonEngineLevel(run, row.url);
    }
}

void fillClickColumns(const TraceEvent& event, EventRow& row) {
    row.linkType = containsNoCase(getLinkType(event.content), " IMG ") ? "Image" : "Texte";
    const UrlParts parts = splitUrl(event.content);
    row.url = parts.file;
    row.url += parts.extension;
}

// Whether an opening's session line (sessionLine) is `key`, made without a string.
bool hasSessionKey(const TraceEvent& opening, std::string_view key) {
    const std::string_view date = opening.date, time = opening.time;
    return date.size() + 1 + time.size() == key.size() && key.starts_with(date) &&
           key[date.size()] == ' ' && key.ends_with(time);
}

// The rows of the session whose opening is `at`: its header, then a row per event up to the
// next opening of another session. Counted first, the rows are made in a block of their size.
std::size_t sessionRowCount(const UsefulEventList::const_iterator& at,
                            const UsefulEventList::const_iterator& end, std::string_view key) {
    std::size_t rows = 1;
    for (auto it = at; it != end; ++it, ++rows)
        if (it != at && it->event.code == EventCode::SessionOpening &&
            !hasSessionKey(it->event, key))
            break;
    return rows;
}

// A session opening: the previous session ends when the key changes; a new key starts a session
// with its header row; every opening restarts the sequence time.
void openSession(TableRun& run, const UsefulEventList::const_iterator& at,
                 const UsefulEventList::const_iterator& end, CurrentSession& session,
                 BufferedOutput& out) {
    const TraceEvent& event = at->event;
    std::string key = sessionLine(event);
    if (!session.key.empty() && session.key != key) {
        closeSession(run, session.key, session.rows, out);
        session.rows.clear();
    }
    if (session.key != key) {
        session.rows.reserve(session.rows.size() + sessionRowCount(at, end, key));
        session.key = key;
        session.sessionStart = readTimeText(event.time);
        EventRow& header = session.rows.emplace_back();
        header.date = "session du " + key;
    }
    session.sequenceStart = readTimeText(event.time);
}

// Fills a new row, made where the session keeps it: a row is large, and moving it costs as much
// as making its texts.
void fillEventRow(TableRun& run, const TraceEvent& event, const CurrentSession& session,
                  EventRow& row) {
    const EventCode code = event.code;
    if (isUsefulCode(code)) {
        row.date = event.date;
        row.time = event.time;
        row.code = code;
        const std::optional<long long> at = readTimeText(event.time);
        row.timeInSequence = requireElapsed(session.sequenceStart, at);
        row.timeInSession = requireElapsed(session.sessionStart, at);
    }
    if (isPageEvent(code) || code == EventCode::PageEnd) fillPageColumns(run, event, row);
    if (isPageEvent(code)) row.targetFrame = extractTargetFrame(pageFrame(event.content));
    if (code == EventCode::MouseDown) fillClickColumns(event, row);
}

// Turns each useful event into its row and writes the rows of each session when the session
// closes.
void writeRowsOfUsefulEvents(TableRun& run, const UsefulEventList& events, BufferedOutput& out) {
    RunProgress& progress = run.context.progress;
    CurrentSession session;
    try {
        for (auto at = events.begin(); at != events.end(); ++at) {
            const UsefulEvent& useful = *at;
            const TraceEvent& event = useful.event;
            ++run.linesRead;
            // The same text for every line: set once.
            if (run.linesRead == kFirstEventLine) progress.setComment(kSavingComment);
            progress.advanceTo(run.linesRead);
            if (event.code == EventCode::SessionOpening)
                openSession(run, at, events.end(), session, out);
            if (event.code == EventCode::NavigationStart ||
                event.code == EventCode::NoteTakingStart)
                session.sequenceStart = readTimeText(event.time);
            EventRow& row = session.rows.emplace_back();
            row.traceRef = std::to_string(useful.reference);
            fillEventRow(run, event, session, row);
        }
        closeSession(run, session.key, session.rows, out);
        writeWaitingSessions(run, out);
    } catch (...) {
        // The sessions closed before the failure were whole: they are written, as they would have
        // been before this session began. Its own failure, which came first, is then the one told.
        writeWaitingSessions(run, out);
        throw;
    }
}

void reportTableFailure(Dialogs& dialogs, FsStatus status, const std::string& table) {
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
// failure. Header lines missing (the trace ended or failed before them) fail the table.
void writeTable(TableRun& run, const UsefulEvents& useful, ReplacingFile* table,
                std::unique_ptr<BufferedOutput>& out) {
    Opened<OutputFile> opened;
    if (table)
        opened = table->create();
    else
        opened.file = std::make_unique<NoFile>();
    if (!opened.file) throw AnalysisError{opened.status};
    out = std::make_unique<BufferedOutput>(std::move(opened.file));
    const std::vector<std::string>& headers = useful.headerLines;
    for (const std::string& header : headers) writeOrThrow(*out, header + std::string(kCrLf));
    if (headers.size() < kHeaderLines) throw AnalysisError{};
    run.built.setHeaderLines(headers[0], headers[1]);
    writeTableHeader(*out, run.linesWritten);
    writeRowsOfUsefulEvents(run, useful.events, *out);
    if (!out->close()) throw AnalysisError{FsStatus::failure(FsError::Other, out->failure().cause)};
    if (!table) return;
    const FsStatus status = table->commit();
    if (!status.ok()) throw AnalysisError{status};
}

// Writes the oldest session waiting, once its titles are read.
void writeOldestWaiting(TableRun& run, BufferedOutput& out) {
    ClosedSession closed = std::move(run.waiting.front());
    run.waiting.pop_front();
    for (std::size_t row : closed.titled) closed.rows[row].pageTitle = run.titles.take();
    const bool headed = !closed.rows.empty() && isSessionHeader(closed.rows.front());
    run.built.addSession(writeEventRows(closed.rows, out, run.linesWritten), headed);
}

}  // namespace

void closeSession(TableRun& run, const std::string& sessionKey, SessionRows& rows,
                  BufferedOutput& out) {
    const NormalizedAddresses addresses(rows);
    PageNumbering sessionPages;
    numberPages(rows, addresses, sessionPages, &EventRow::sessionPageNumber);
    numberPages(rows, addresses, run.runPages, &EventRow::runPageNumber);
    ServerNumbering sessionServers;
    numberServers(rows, sessionServers, &EventRow::sessionServerNumber);
    numberServers(rows, run.runServers, &EventRow::runServerNumber);
    computePageDurations(rows);
    ClosedSession closed{std::move(rows), {}};
    rows.clear();
    for (TitleSource& source : titleSources(closed.rows, sessionKey, run.userFolder, run.history)) {
        if (source.path.empty()) {
            closed.rows[source.row].pageTitle = kMissingSavedCopy;
            continue;
        }
        run.titles.ask(std::move(source.path));
        closed.titled.push_back(source.row);
    }
    run.titles.handOver();
    run.waiting.push_back(std::move(closed));
    // Some sessions behind the closings: the titles' thread reads the copies of the sessions
    // closed since, and is seldom waited for.
    const std::size_t behind = run.titles.overlapped() ? kSessionsWaiting : 0;
    while (run.waiting.size() > behind) writeOldestWaiting(run, out);
}

void writeWaitingSessions(TableRun& run, BufferedOutput& out) {
    while (!run.waiting.empty()) writeOldestWaiting(run, out);
}

EventTableOutcome writeEventTable(const AnalysisContext& context, const History& history,
                                  const UsefulEvents& useful, std::string_view tableFile,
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
            writeTable(run, useful, table ? &*table : nullptr, out);
        } catch (const Failure& error) {
            failure = statusOf(error);
            // The table itself stays as the previous run left it; the sessions already closed
            // stay in memory for the synthesis.
            if (out) out->close();
        }
    }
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
