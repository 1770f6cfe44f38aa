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

std::array<std::string, kEventTableColumns - 1> rowTexts(const EventRow& r) {
    std::optional<std::int32_t> code;
    if (r.code) code = toNumber(*r.code);
    return {r.date,
            r.time,
            numberText(code),
            std::string(r.code ? codeLabel(*r.code) : std::string_view()),
            r.targetFrame,
            numberText(r.window),
            r.linkType,
            r.server,
            numberText(r.sessionServerNumber),
            numberText(r.runServerNumber),
            r.url,
            numberText(r.sessionPageNumber),
            numberText(r.runPageNumber),
            timeText(r.timeInSession),
            timeText(r.timeInSequence),
            displayText(r.pageDuration),
            r.pageTitle,
            r.level,
            r.engineName,
            r.queryType,
            r.searchEquation,
            r.packetNumber};
}

void writeTableHeader(BufferedOutput& out, Counter16& linesWritten) {
    CsvLine line;
    for (std::string_view title : kEventTableTitles) line.text(title);
    ++linesWritten;
    writeOrThrow(out, line.line());
}

void writeEventRows(const SessionRows& rows, BufferedOutput& out, Counter16& linesWritten) {
    std::string text;
    auto append = [&text](const std::string& field) {
        text += '"';
        text += field;
        text += '"';
    };
    for (const EventRow& r : rows) {
        ++linesWritten;
        if (r.traceRef) append(*r.traceRef);  // nothing at all when unset
        for (const std::string& field : rowTexts(r)) {
            text += ',';
            append(field);
        }
        text += kCrLf;
    }
    writeOrThrow(out, text);
}

}  // namespace tovik
