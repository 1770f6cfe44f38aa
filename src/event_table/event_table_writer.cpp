#include "event_table/event_table_writer.h"

#include <algorithm>
#include <span>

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

// The texts of a row exactly as the table's file holds them, taken from the row.
void moveTexts(EventRow&& r, TableRow& t) {
    if (r.traceRef) t.traceRef = std::move(*r.traceRef);
    t.date = std::move(r.date);
    t.time = std::move(r.time);
    if (r.code) {
        t.code = std::to_string(toNumber(*r.code));
        t.actionLabel = codeLabel(*r.code);
    }
    t.targetFrame = std::move(r.targetFrame);
    t.window = numberText(r.window);
    t.linkType = std::move(r.linkType);
    t.server = std::move(r.server);
    t.sessionServerNumber = numberText(r.sessionServerNumber);
    t.runServerNumber = numberText(r.runServerNumber);
    t.url = std::move(r.url);
    t.sessionPageNumber = numberText(r.sessionPageNumber);
    t.runPageNumber = numberText(r.runPageNumber);
    t.timeInSession = timeText(r.timeInSession);
    t.timeInSequence = timeText(r.timeInSequence);
    t.pageDuration = displayText(r.pageDuration);
    t.pageTitle = std::move(r.pageTitle);
    t.level = levelText(r.level);
    t.engineName = std::move(r.engineName);
    t.queryType = queryKindText(r.queryType);
    t.searchEquation = std::move(r.searchEquation);
    t.packetNumber = std::move(r.packetNumber);
}

// The lines of rows: each field in quotes after its comma, the reference only when the row has
// one. Made in one piece at most the lines' size, as a session can hold thousands of rows.
std::string tableLines(const SessionRows& rows, std::span<const TableRow> texts) {
    std::size_t size = rows.size() * kCrLf.size();
    for (const TableRow& t : texts)
        for (std::string TableRow::*column : kTableRowColumns) size += (t.*column).size() + 3;
    std::string text(size, '\0');
    char* at = text.data();
    auto put = [&at](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (rows[i].traceRef) {  // nothing at all when unset
            *at++ = '"';
            put(texts[i].traceRef);
            *at++ = '"';
        }
        for (std::size_t c = 1; c < kTableRowColumns.size(); ++c) {
            *at++ = ',';
            *at++ = '"';
            put(texts[i].*kTableRowColumns[c]);
            *at++ = '"';
        }
        put(kCrLf);
    }
    text.resize(static_cast<std::size_t>(at - text.data()));
    return text;
}

}  // namespace

void writeTableHeader(BufferedOutput& out, Counter16& linesWritten) {
    CsvLine line;
    for (std::string_view title : kEventTableTitles) line.text(title);
    ++linesWritten;
    writeOrThrow(out, line.line());
}

void writeEventRows(SessionRows& rows, BufferedOutput& out, Counter16& linesWritten,
                    std::vector<TableRow>& texts) {
    const std::size_t first = texts.size();
    texts.resize(first + rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ++linesWritten;
        moveTexts(std::move(rows[i]), texts[first + i]);
    }
    writeOrThrow(out, tableLines(rows, std::span<const TableRow>(texts).subspan(first)));
}

}  // namespace tovik
