#include "synthesis/build_search_sessions.h"

#include <map>
#include <optional>
#include <set>

#include "engines/query_kind.h"
#include "event_table/code_label.h"
#include "event_table/event_row.h"
#include "event_table/level.h"
#include "search_session_steps.h"
#include "synthesis/retain_synthesis_rows.h"
#include "synthesis/sequence_synthesis.h"
#include "text/text.h"
#include "text/time_text.h"

namespace tovik {

namespace {

constexpr std::string_view kOriginPrefix = "origine : ";

void countSequences(const SessionPart& part, SearchSession& session) {
    std::vector<TableRow> copies;
    copies.reserve(part.rows.size());
    for (const TableRow* row : part.rows) copies.push_back(*row);
    RetainedRows retained;
    retainSynthesisRows(copies, retained);
    SequenceSynthesis sequences;
    computeSequences(retained, sequences);
    session.navigationCount = sequences.navigationCount;
    session.navigationSeconds = sequences.navigationDuration;
    session.noteCount = sequences.noteCount;
    session.noteSeconds = sequences.noteDuration;
}

// The session lasts until its closing row; a session cut short lasts until its last row.
void measureLength(const SessionPart& part, SearchSession& session) {
    const TableRow* last = nullptr;
    for (const TableRow* row : part.rows) {
        if (labelCode(row->actionLabel) == EventCode::SessionClosing) {
            last = row;
            session.closed = true;
        } else if (!session.closed) {
            last = row;
        }
    }
    if (last) session.seconds = secondsBetween(session.time, last->time);
}

// Which page of which window a row is about.
std::string windowPage(const TableRow& row) {
    std::string key(row.window);
    key += '\t';
    key += row.url;
    return key;
}

// Every "Fin page" row that has a display time is a page view, as in the synthesis files.
void findPageViews(const SessionPart& part, const TraceLines& trace, SearchSession& session) {
    std::map<std::string, std::size_t> lastCall;  // window and address → "Appel page" row
    int sequence = 0;
    for (std::size_t i = 0; i < part.rows.size(); ++i) {
        const TableRow& row = *part.rows[i];
        const std::optional<EventCode> event = labelCode(row.actionLabel);
        if (event == EventCode::NavigationStart) ++sequence;
        if (event == EventCode::PageCall) lastCall[windowPage(row)] = i;
        if (event != EventCode::PageEnd || row.pageDuration.empty()) continue;
        ViewedPage view;
        view.row = i;
        view.at = secondsBetween(session.time, row.time);
        view.date = row.date;
        view.time = row.time;
        view.window = windowOf(row, trace);
        view.url = row.url;
        view.server = row.server;
        view.level = row.level;
        view.engine = row.engineName;
        view.queryType = row.queryType;
        view.equation = row.searchEquation;
        view.packet = row.packetNumber;
        view.title = row.pageTitle;
        view.kind = pageKindOf(row);
        view.sequence = sequence;
        if (row.pageDuration != kUnmeasuredDuration) view.dwell = readTimeText(row.pageDuration);
        auto call = lastCall.find(windowPage(row));
        view.calledAt = view.at;
        view.calledDate = view.date;
        view.calledTime = view.time;
        if (call != lastCall.end()) {
            const TableRow& callRow = *part.rows[call->second];
            view.callRow = call->second;
            view.origin = originOf(callRow, trace, view.originText);
            view.calledAt = secondsBetween(session.time, callRow.time);
            view.calledDate = callRow.date;
            view.calledTime = callRow.time;
        }
        session.views.push_back(std::move(view));
    }
}

// A site page already viewed in the session (the same address) is a revisit.
void markRevisits(SearchSession& session) {
    std::set<std::string> seen;
    for (ViewedPage& view : session.views)
        if (view.kind == PageKind::Site) view.revisit = !seen.insert(view.url).second;
}

}  // namespace

std::string windowOf(const TableRow& row, const TraceLines& trace) {
    if (!row.window.empty()) return std::string(row.window);
    const TraceEvent* event = trace.atReference(row.traceRef);
    return event ? std::to_string(event->window) : std::string();
}

Origin originOf(const TableRow& call, const TraceLines& trace, std::string& text) {
    text.clear();
    const TraceEvent* event = trace.atReference(call.traceRef);
    if (!event || !isPageEvent(event->code)) return Origin::Unknown;
    const std::string recorded(pageOrigin(event->content));
    std::string_view origin = trimSpaces(recorded);
    // The recorded form is "origine : lien"; a bare word is taken as it stands.
    if (startsWith(toLower(origin), kOriginPrefix)) origin.remove_prefix(kOriginPrefix.size());
    text = std::string(trimSpaces(origin));
    const std::string word = toLower(text);
    if (word.empty()) return Origin::Unknown;
    if (word == "lien") return Origin::Link;
    if (word == "saisie") return Origin::Typed;
    if (word == "favori") return Origin::Bookmark;
    if (word == "historique") return Origin::History;
    if (word == "formulaire") return Origin::Form;
    return Origin::Other;
}

PageKind pageKindOf(const TableRow& row) {
    if (!row.engineName.empty()) {
        const QueryKind kind = queryKindOf(row.queryType);
        if (kind == QueryKind::IndirectCall) return PageKind::Redirect;
        if (row.searchEquation.empty()) return PageKind::Call;
        if (kind == QueryKind::Simple || kind == QueryKind::Advanced) return PageKind::Results;
        // A directory page carries a theme but no packet; a search within a theme has both.
        if (kind == QueryKind::Thematic && !row.packetNumber.empty()) return PageKind::Results;
        return PageKind::Call;
    }
    switch (levelOf(row.level)) {
        case Level::Site:
            return PageKind::Site;
        case Level::LocalPage:
        case Level::Report:
            return PageKind::Local;
        default:
            return PageKind::Other;
    }
}

void readSessionBody(SessionPart& part, const TraceLines& trace) {
    SearchSession& session = part.session;
    if (session.time.empty() && !part.rows.empty()) {
        session.date = part.rows.front()->date;
        session.time = part.rows.front()->time;
    }
    measureLength(part, session);
    countSequences(part, session);
    findPageViews(part, trace, session);
    markRevisits(session);
}

std::vector<SearchSession> buildSearchSessions(const std::vector<TableRow>& rows,
                                               const TraceLines& trace,
                                               const QueryTermReader& reader) {
    std::vector<SessionPart> parts = splitSearchSessions(rows, trace);
    std::vector<SearchSession> sessions;
    sessions.reserve(parts.size());
    for (SessionPart& part : parts) {
        readSessionBody(part, trace);
        findQueries(part.session, reader);
        findClicks(part, trace);
        sessions.push_back(std::move(part.session));
    }
    return sessions;
}

}  // namespace tovik
