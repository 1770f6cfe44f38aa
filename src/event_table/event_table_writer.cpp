#include "event_table/event_table_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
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

constexpr std::size_t kColumns = kTableRowColumns.size();

// A row's texts exactly as the table's file holds them, in the columns' order, each viewed where
// it stands: in the row, in a table of labels, or among the few made here from the row's numbers
// and times (kept until the next row).
class RowTexts {
public:
    const std::array<std::string_view, kColumns>& of(const EventRow& r) {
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

    std::array<std::string_view, kColumns> views_;
    std::array<std::string, 9> madeTexts_;
    std::size_t column_ = 0, made_ = 0;
};

// The lines of rows: each field in quotes after its comma, the reference only when the row has
// one (nothing at all when unset). `at` gets, for each row, where each text begins and where the
// row's line ends.
std::string tableLines(const SessionRows& rows, std::vector<std::uint32_t>& at) {
    std::string text;
    text.reserve(rows.size() * 256);
    at.resize(rows.size() * (kColumns + 1));
    std::uint32_t* place = at.data();
    RowTexts texts;
    for (const EventRow& row : rows) {
        const std::array<std::string_view, kColumns>& t = texts.of(row);
        std::size_t size = kCrLf.size() + (kColumns - 1) * 3 + (row.traceRef ? 2 : 0);
        for (std::string_view part : t) size += part.size();
        const std::size_t start = text.size();
        text.resize(start + size);
        char* const base = text.data();
        char* end = base + start;
        auto put = [&](std::string_view part) {
            *place++ = static_cast<std::uint32_t>(end - base);
            end = std::copy(part.begin(), part.end(), end);
        };
        if (row.traceRef) *end++ = '"';
        put(t[0]);
        if (row.traceRef) *end++ = '"';
        for (std::size_t c = 1; c < kColumns; ++c) {
            *end++ = ',';
            *end++ = '"';
            put(t[c]);
            *end++ = '"';
        }
        std::copy(kCrLf.begin(), kCrLf.end(), end);
        *place++ = static_cast<std::uint32_t>(text.size());
    }
    return text;
}

}  // namespace

void writeTableHeader(BufferedOutput& out, Counter16& linesWritten) {
    CsvLine line;
    for (std::string_view title : kEventTableTitles) line.text(title);
    ++linesWritten;
    writeOrThrow(out, line.line());
}

WrittenRows writeEventRows(const SessionRows& rows, BufferedOutput& out, Counter16& linesWritten) {
    for (std::size_t i = 0; i < rows.size(); ++i) ++linesWritten;
    std::vector<std::uint32_t> places;
    std::string lines = tableLines(rows, places);
    writeOrThrow(out, lines);
    return {std::move(lines), std::move(places)};
}

}  // namespace tovik
