#include "event_table/event_table_writer.h"

#include <array>
#include <string>
#include <string_view>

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

// A row's texts exactly as the table's file holds them, in the columns' order, each viewed where
// it stands: in the row, in a table of labels, or among the few made here from the row's numbers
// and times (kept until the next row).
class RowTexts {
public:
    const RowTextViews& of(const EventRow& r) {
        column_ = 0;
        made_ = 0;
        view(r.traceRef ? std::string_view(*r.traceRef) : std::string_view());
        view(r.date);
        view(r.time);
        make(r.code ? std::to_string(toNumber(*r.code)) : std::string());
        view(r.code ? codeLabel(*r.code) : std::string_view());
        view(r.targetFrame);
        make(numberText(r.window));
        view(r.linkType);
        view(r.server);
        make(numberText(r.sessionServerNumber));
        make(numberText(r.runServerNumber));
        view(r.url);
        make(numberText(r.sessionPageNumber));
        make(numberText(r.runPageNumber));
        make(timeText(r.timeInSession));
        make(timeText(r.timeInSequence));
        make(displayText(r.pageDuration));
        view(r.pageTitle);
        view(levelText(r.level));
        view(r.engineName);
        view(queryKindText(r.queryType));
        view(r.searchEquation);
        view(r.packetNumber);
        return views_;
    }

private:
    void view(std::string_view text) { views_[column_++] = text; }
    void make(std::string text) {
        madeTexts_[made_] = std::move(text);
        view(madeTexts_[made_++]);
    }

    RowTextViews views_;
    std::array<std::string, 9> madeTexts_;
    std::size_t column_ = 0, made_ = 0;
};

}  // namespace

void writeTableHeader(BufferedOutput& out, Counter16& linesWritten) {
    CsvLine line;
    for (std::string_view title : kEventTableTitles) line.text(title);
    ++linesWritten;
    writeOrThrow(out, line.line());
}

WrittenRows writeEventRows(const SessionRows& rows, BufferedOutput& out, Counter16& linesWritten) {
    for (std::size_t i = 0; i < rows.size(); ++i) ++linesWritten;
    WrittenRows written(rows.size());
    RowTexts texts;
    for (const EventRow& row : rows) written.addRow(texts.of(row), row.traceRef.has_value());
    writeOrThrow(out, written.lines());
    return written;
}

}  // namespace tovik
