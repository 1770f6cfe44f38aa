#include "event_table/event_table_writer.h"

#include "event_table/analysis_error.h"
#include "event_table/code_label.h"
#include "text/csv_line.h"
#include "text/text.h"
#include "text/time_text.h"

namespace tovik {

namespace {

template <typename T>
std::string numberText(const std::optional<T>& value) {
    return value ? std::to_string(*value) : std::string();
}

std::string timeText(const std::optional<std::chrono::seconds>& value) {
    return value ? writeTimeText(value->count()) : std::string();
}

std::string displayText(const DisplayTime& d) {
    switch (d.state) {
        case DisplayTime::State::Unmeasured:
            return std::string(kUnmeasuredDuration);
        case DisplayTime::State::Measured:
            return writeTimeText(d.length.count());
        case DisplayTime::State::None:
            break;
    }
    return {};
}

void writeOrThrow(BufferedOutput& out, std::string_view text) {
    if (!out.write(text)) throw AnalysisError{};
}

}  // namespace

TableRow tableRowOf(const EventRow& r) {
    TableRow t;
    if (r.traceRef) t.traceRef = *r.traceRef;
    t.date = r.date;
    t.time = r.time;
    if (r.code) {
        t.code = std::to_string(toNumber(*r.code));
        t.actionLabel = codeLabel(*r.code);
    }
    t.targetFrame = r.targetFrame;
    t.window = numberText(r.window);
    t.linkType = r.linkType;
    t.server = r.server;
    t.sessionServerNumber = numberText(r.sessionServerNumber);
    t.runServerNumber = numberText(r.runServerNumber);
    t.url = r.url;
    t.sessionPageNumber = numberText(r.sessionPageNumber);
    t.runPageNumber = numberText(r.runPageNumber);
    t.timeInSession = timeText(r.timeInSession);
    t.timeInSequence = timeText(r.timeInSequence);
    t.pageDuration = displayText(r.pageDuration);
    t.pageTitle = r.pageTitle;
    t.level = r.level;
    t.engineName = r.engineName;
    t.queryType = r.queryType;
    t.searchEquation = r.searchEquation;
    t.packetNumber = r.packetNumber;
    return t;
}

void writeTableHeader(BufferedOutput& out, Counter16& linesWritten) {
    CsvLine line;
    for (std::string_view title : kEventTableTitles) line.text(title);
    ++linesWritten;
    writeOrThrow(out, line.line());
}

void writeEventRows(const SessionRows& rows, BufferedOutput& out, Counter16& linesWritten,
                    std::vector<TableRow>& texts) {
    std::string text;
    auto append = [&text](const std::string& field) {
        text += '"';
        text += field;
        text += '"';
    };
    texts.reserve(texts.size() + rows.size());
    for (const EventRow& r : rows) {
        ++linesWritten;
        TableRow& t = texts.emplace_back(tableRowOf(r));
        if (r.traceRef) append(t.traceRef);  // nothing at all when unset
        for (std::size_t i = 1; i < kTableRowColumns.size(); ++i) {
            text += ',';
            append(t.*kTableRowColumns[i]);
        }
        text += kCrLf;
    }
    writeOrThrow(out, text);
}

}  // namespace tovik
