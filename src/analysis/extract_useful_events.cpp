#include "analysis/extract_useful_events.h"

#include <algorithm>

#include "config/load_ad_filter.h"
#include "event_table/analysis_error.h"
#include "event_table/code_label.h"
#include "io/replacing_file.h"
#include "io/text_file.h"
#include "text/counter16.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "text/text_reader.h"
#include "trace/read_sessions.h"
#include "trace/trace_file.h"

namespace tovik {

namespace {

struct Extraction {
    const AnalysisContext& context;
    const std::vector<std::string>& chosenSessions;
    UsefulEvents& kept;
    Counter16 reference{};  // the line number in the trace
    Counter16 total{};      // 2 + the events kept, the progress total
    bool barOpen = false;
};

bool isAdvertisement(const AdFilter& adFilter, std::string_view content) {
    bool type2 = isAdType2(adFilter, content);
    bool type1 = isAdType1(adFilter, content);
    return type2 || type1;
}

bool endsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equalsNoCase(text.substr(text.size() - end.size()), end);
}

// The selection switch follows the last session opening: on when its date and time end a chosen
// line, without regard to case (so "2/03/2002 10:15:30" is chosen with "12/03/2002 10:15:30").
// A date or time that holds CR LF spans lines: its first piece ends a chosen line and each
// further piece is the next chosen line whole. The chosen lines hold no CR LF.
bool isChosenSession(const std::vector<std::string>& chosenSessions, const TraceEvent& opening) {
    const std::string line = opening.date + " " + opening.time;
    const std::vector<std::string> pieces = cutAtLineBreaks({line});
    for (std::size_t j = 0; j + pieces.size() <= chosenSessions.size(); ++j) {
        if (!endsWithNoCase(chosenSessions[j], pieces[0])) continue;
        std::size_t k = 1;
        while (k < pieces.size() && equalsNoCase(chosenSessions[j + k], pieces[k])) ++k;
        if (k == pieces.size()) return true;
    }
    return false;
}

// The table's texts never hold a double quote: the recorded ones become apostrophes, as when the
// event is written in the trace's layout. A page or mouse content read from a trace always holds
// its separators, so its parts join back into the same text.
void dropQuotes(TraceEvent& event) {
    // Nearly no text holds one: looked for at memchr's pace before any byte is rewritten.
    for (std::string* text : {&event.date, &event.time, &event.content})
        if (text->find('"') != std::string::npos)
            std::replace(text->begin(), text->end(), '"', '\'');
}

void keepUsefulEvents(Extraction& x, TextReader& trace) {
    bool selected = false;
    TraceEvent event;
    while (!trace.atEnd()) {
        if (!readEvent(trace, event)) throw AnalysisError{};
        ++x.reference;
        if (event.code == EventCode::SessionOpening)
            selected = isChosenSession(x.chosenSessions, event);
        if (!selected || isAdvertisement(x.context.adFilter, event.content) ||
            !isUsefulCode(event.code))
            continue;
        ++x.total;
        x.context.progress.setTotal(x.total);
        dropQuotes(event);
        // A copy, not a move: its texts take one allocation of their size each, and `event` keeps
        // its room for the next line instead of growing it again piece by piece.
        x.kept.events.push_back(UsefulEvent{x.reference, event});
    }
    if (trace.failed()) throw AnalysisError{};
}

void extract(Extraction& x, std::string_view traceFile) {
    auto trace = openTextReader(x.context.env.fs, traceFile).file;
    if (!trace) throw AnalysisError{};
    std::string line;
    for (int i = 0; i < kHeaderLines; ++i) {
        if (!trace->readLine(line) || trace->failed()) throw AnalysisError{};
        ++x.reference;
        x.kept.headerLines.push_back(line);
    }
    x.total = Counter16{kHeaderLines};
    x.context.progress.start(x.total);  // shown, not advanced, during the extraction
    x.barOpen = true;
    keepUsefulEvents(x, *trace);
}

}  // namespace

void removeLeftoverUsefulEvents(FileSystem& fs, std::string_view userFolder,
                                std::string_view userName) {
    const std::string stem = "temporaire1_de_" + std::string(userName);
    std::vector<std::string> names;
    if (!fs.listFiles(userFolder, names).ok()) return;
    for (const std::string& name : names)
        if (name == stem + ".tmp" || isTemporaryNameOf(name, stem))
            static_cast<void>(fs.removeFile(joinPath(userFolder, name)));
}

UsefulEvents extractUsefulEvents(const AnalysisContext& context,
                                 const std::vector<std::string>& chosenSessions,
                                 std::string_view traceFile) {
    UsefulEvents kept;
    Extraction x{context, chosenSessions, kept};
    try {
        extract(x, traceFile);
    } catch (const Failure&) {
        // The events kept so far stay for the table. Nothing is written here: no cause to tell.
        if (x.barOpen) context.progress.close();
        context.env.dialogs.message(std::string("Problème rencontré (garder_evt_utiles)"_cp),
                                    Icon::Error);
        return kept;
    }
    context.progress.close();
    return kept;
}

}  // namespace tovik
