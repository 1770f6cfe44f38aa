#include "analysis/extract_useful_events.h"

#include "config/load_ad_filter.h"
#include "event_table/analysis_error.h"
#include "event_table/code_label.h"
#include "io/replacing_file.h"
#include "io/text_file.h"
#include "io/write_failure_cause.h"
#include "text/counter16.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "text/text.h"
#include "text/text_reader.h"
#include "trace/trace_file.h"

namespace tovik {

namespace {

struct Extraction {
    const AnalysisContext& context;
    std::string_view chosenSessions;
    std::string usefulFile;
    Counter16 reference{};  // the line number in the trace
    Counter16 total{};      // the lines of the temporary file, the progress total
    bool barOpen = false;
};

bool isAdvertisement(const AdFilter& adFilter, std::string_view content) {
    bool type2 = isAdType2(adFilter, content);
    bool type1 = isAdType1(adFilter, content);
    return type2 || type1;
}

// The selection switch follows the last session opening: on when its date and time, followed by
// CR LF, occur in the chosen-sessions text.
bool isChosenSession(std::string_view chosenSessions, const TraceEvent& opening) {
    std::string line = opening.date + " " + opening.time + std::string(kCrLf);
    return containsNoCase(chosenSessions, line);
}

// A failed write of the temporary file: its cause, when known, is told.
AnalysisError writeFailure(const BufferedOutput& out) {
    return AnalysisError{FsStatus::failure(FsError::Other, out.failure().cause)};
}

void copyUsefulEvents(Extraction& x, TextReader& trace, BufferedOutput& out) {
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
        if (!writeUsefulEvent(out, std::to_string(x.reference), event)) throw writeFailure(out);
        ++x.total;
        x.context.progress.setTotal(x.total);
    }
    if (trace.failed()) throw AnalysisError{};
}

void extract(Extraction& x, std::string_view traceFile, std::unique_ptr<BufferedOutput>& out) {
    FileSystem& fs = x.context.env.fs;
    auto trace = openTextReader(fs, traceFile).file;
    if (!trace) throw AnalysisError{};
    FsStatus status;
    // A name of the run's own: never an existing file, nor a link planted under that name.
    auto file = fs.openWrite(x.usefulFile, WriteMode::CreateNew, status);
    if (!file) throw AnalysisError{status};
    out = std::make_unique<BufferedOutput>(std::move(file));
    std::string line;
    for (int i = 0; i < 2; ++i) {
        if (!trace->readLine(line) || trace->failed()) throw AnalysisError{};
        ++x.reference;
        if (!out->write(line + std::string(kCrLf))) throw writeFailure(*out);
    }
    x.total = Counter16{2};
    x.context.progress.start(x.total);  // shown, not advanced, during the extraction
    x.barOpen = true;
    copyUsefulEvents(x, *trace, *out);
    if (!out->close()) throw writeFailure(*out);
}

}  // namespace

std::string usefulEventsFileName(std::string_view userFolder, std::string_view userName,
                                 std::string_view token) {
    return joinPath(userFolder,
                    "temporaire1_de_" + std::string(userName) + "." + std::string(token) + ".tmp");
}

void removeLeftoverUsefulEvents(FileSystem& fs, std::string_view userFolder,
                                std::string_view userName) {
    const std::string stem = "temporaire1_de_" + std::string(userName);
    std::vector<std::string> names;
    if (!fs.listFiles(userFolder, names).ok()) return;
    for (const std::string& name : names)
        if (name == stem + ".tmp" || isTemporaryNameOf(name, stem))
            static_cast<void>(fs.removeFile(joinPath(userFolder, name)));
}

bool writeUsefulEvent(BufferedOutput& out, const std::string& reference, const TraceEvent& event) {
    CsvLine line;
    line.text(reference);
    appendTraceFields(line, event, codeLabel(event.code));
    return out.write(line.line());
}

std::string extractUsefulEvents(const AnalysisContext& context, std::string_view chosenSessions,
                                std::string_view userFolder, std::string_view userName,
                                std::string_view traceFile) {
    removeLeftoverUsefulEvents(context.env.fs, userFolder, userName);
    Extraction x{context, chosenSessions,
                 usefulEventsFileName(userFolder, userName, context.env.fs.uniqueToken())};
    std::unique_ptr<BufferedOutput> out;
    try {
        extract(x, traceFile, out);
    } catch (const Failure& error) {
        if (out) out->close();  // the lines already written stay
        if (x.barOpen) context.progress.close();
        context.env.dialogs.message(std::string("Problème rencontré (garder_evt_utiles)"_cp) +
                                        writeFailureCause(statusOf(error), x.usefulFile),
                                    Icon::Error);
        return x.usefulFile;
    }
    context.progress.close();
    return x.usefulFile;
}

}  // namespace tovik
