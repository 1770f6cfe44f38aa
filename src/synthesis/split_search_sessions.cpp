#include "event_table/code_label.h"
#include "search_session_steps.h"
#include "text/text.h"
#include "text/time_text.h"

namespace tovik {

namespace {

constexpr std::string_view kHeaderPrefix = "session du ";

bool isHeader(const TableRow& row) {
    return row.traceRef.empty() && containsNoCase(row.date, kHeaderPrefix);
}

class Splitter {
public:
    explicit Splitter(const TraceLines& trace) : trace_(trace) {}

    void add(const TableRow& row) {
        if (isHeader(row)) {
            start(
                std::string(row.date.substr(row.date.find(kHeaderPrefix) + kHeaderPrefix.size())));
            return;
        }
        if (labelCode(row.actionLabel) == EventCode::SessionOpening) {
            if (opened_) start(std::string(row.date) + " " + std::string(row.time));
            opened_ = true;
            current().session.date = row.date;
            current().session.time = row.time;
        } else if (const TraceEvent* dropped = droppedOpeningBefore(row)) {
            start(dropped->date + " " + dropped->time);
            current().session.openingFiltered = true;
            current().session.date = dropped->date;
            current().session.time = dropped->time;
            opened_ = true;
        }
        if (parts_.empty()) start({});  // rows before any header: a table edited by hand
        current().rows.push_back(&row);
        if (auto line = referenceLine(row.traceRef)) lastLine_ = *line;
    }

    std::vector<SessionPart> take() { return std::move(parts_); }

private:
    SessionPart& current() { return parts_.back(); }

    void start(std::string line) {
        SessionPart part;
        part.session.ordinal = static_cast<int>(parts_.size()) + 1;
        for (const auto& before : parts_)
            if (before.session.line == line) ++part.session.sameLineRank;
        part.session.line = std::move(line);
        parts_.push_back(std::move(part));
        opened_ = false;
    }

    // A session opening of the trace between the previous row and this one: its own opening
    // was filtered out, so its events follow the rows of the session before it in the table.
    const TraceEvent* droppedOpeningBefore(const TableRow& row) const {
        if (parts_.empty() || !lastLine_) return nullptr;
        const auto line = referenceLine(row.traceRef);
        if (!line) return nullptr;
        const auto opening = trace_.lastOpeningBetween(*lastLine_, *line);
        return opening ? trace_.atLine(*opening) : nullptr;
    }

    const TraceLines& trace_;
    std::vector<SessionPart> parts_;
    bool opened_ = false;
    std::optional<long long> lastLine_;
};

}  // namespace

std::vector<SessionPart> splitSearchSessions(const std::vector<TableRow>& rows,
                                             const TraceLines& trace) {
    Splitter splitter(trace);
    for (const TableRow& row : rows) splitter.add(row);
    return splitter.take();
}

long long secondsBetween(std::string_view start, std::string_view time) {
    const auto from = readTimeText(start);
    const auto to = readTimeText(time);
    if (!from || !to) return 0;
    constexpr long long kDay = 24LL * 60 * 60;
    return *to >= *from ? *to - *from : *to - *from + kDay;
}

}  // namespace tovik
