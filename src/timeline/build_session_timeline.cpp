#include "timeline/build_session_timeline.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "event_table/code_label.h"
#include "event_table/level.h"
#include "text/text.h"
#include "text/time_text.h"
#include "timeline/site_colour.h"

namespace tovik {

namespace {

// The picture draws engine pages and site pages apart; every other level looks the same.
PageLevel pageLevel(std::string_view level) {
    switch (levelOf(level)) {
        case Level::EngineCall:
            return PageLevel::EngineCall;
        case Level::EngineResults:
            return PageLevel::EngineResults;
        case Level::Site:
            return PageLevel::Site;
        default:
            return PageLevel::Other;
    }
}

std::optional<long long> sessionStartClock(std::string_view sessionLine) {
    std::size_t space = sessionLine.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    return readTimeText(sessionLine.substr(space + 1));
}

// Windows as numbers first, in increasing order, then any other text, the empty one last.
bool laneBefore(const std::string& a, const std::string& b) {
    auto na = parseInt32(a);
    auto nb = parseInt32(b);
    if (na && nb) return *na < *nb;
    if (na || nb) return na.has_value();
    if (a.empty() || b.empty()) return !a.empty();
    return a < b;
}

class TimelineBuilder {
public:
    TimelineBuilder(std::string_view user, std::string_view sessionLine) {
        timeline_.user = user;
        timeline_.sessionLine = sessionLine;
        timeline_.startClock = sessionStartClock(sessionLine);
    }

    void add(const TableRow& row) {
        auto at = readTimeText(row.timeInSession, true);
        if (!at) return;
        timeline_.end = std::max(timeline_.end, *at);
        const std::optional<EventCode> event = labelCode(row.actionLabel);
        if (event == EventCode::NavigationStart) {
            openSpan(SequenceSpan::Kind::Navigation, *at);
        } else if (event == EventCode::NoteTakingStart) {
            openSpan(SequenceSpan::Kind::NoteTaking, *at);
            timeline_.marks.push_back({TimelineMark::Kind::NoteTaking, *at});
        } else if (event == EventCode::NavigationEnd) {
            closeSpan(SequenceSpan::Kind::Navigation, *at);
        } else if (event == EventCode::NoteTakingEnd) {
            closeSpan(SequenceSpan::Kind::NoteTaking, *at);
        } else if (event == EventCode::SessionClosing) {
            closedAt_ = *at;
        } else if (event == EventCode::PageEnd) {
            addPage(row, *at);
        }
    }

    SessionTimeline finish() {
        if (open_) endOpenSpan(timeline_.end);
        timeline_.marks.push_back(
            {TimelineMark::Kind::SessionEnd, closedAt_ ? *closedAt_ : timeline_.end});
        sortLanes();
        return std::move(timeline_);
    }

private:
    void openSpan(SequenceSpan::Kind kind, long long at) {
        if (open_) endOpenSpan(at);
        timeline_.spans.push_back({kind, at, at, false});
        open_ = true;
    }

    // An end marker closes the sequence of its kind; an end of the other kind cuts the open one
    // short, and an end without a start draws nothing.
    void closeSpan(SequenceSpan::Kind kind, long long at) {
        if (!open_) return;
        SequenceSpan& span = timeline_.spans.back();
        span.end = at;
        span.closed = span.kind == kind;
        open_ = false;
    }

    void endOpenSpan(long long at) {
        timeline_.spans.back().end = at;
        timeline_.spans.back().closed = false;
        open_ = false;
    }

    void addPage(const TableRow& row, long long at) {
        PageView page;
        page.start = at;
        page.displayTime = readTimeText(row.pageDuration, true);
        page.displayTimeText = row.pageDuration;
        page.lane = laneOf(std::string(trimSpaces(row.window)));
        page.level = pageLevel(row.level);
        page.server = row.server;
        page.url = row.url;
        page.title = row.pageTitle;
        page.engineName = row.engineName;
        page.searchEquation = row.searchEquation;
        page.site = siteOf(page.server);
        page.colour = timeline_.sites[page.site].colour;
        if (page.displayTime) timeline_.end = std::max(timeline_.end, at + *page.displayTime);
        countEngine(page);
        timeline_.pages.push_back(std::move(page));
    }

    std::size_t laneOf(const std::string& window) {
        auto [it, added] = lanes_.try_emplace(window, timeline_.lanes.size());
        if (added) timeline_.lanes.push_back({window});
        return it->second;
    }

    std::size_t siteOf(const std::string& server) {
        auto [it, added] = sites_.try_emplace(toLower(server), timeline_.sites.size());
        if (added) timeline_.sites.push_back({server, siteColour(timeline_.sites.size()), 0});
        ++timeline_.sites[it->second].views;
        return it->second;
    }

    void countEngine(const PageView& page) {
        if (page.engineName.empty()) return;
        auto [it, added] = engines_.try_emplace(toLower(page.engineName), timeline_.engines.size());
        if (added) timeline_.engines.push_back({page.engineName, 0, 0});
        TimelineEngine& engine = timeline_.engines[it->second];
        if (page.level == PageLevel::EngineCall) ++engine.calls;
        if (page.level == PageLevel::EngineResults) ++engine.resultPages;
    }

    // Lanes are numbered as met; the picture wants them in window order.
    void sortLanes() {
        std::vector<std::size_t> order(timeline_.lanes.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            return laneBefore(timeline_.lanes[a].window, timeline_.lanes[b].window);
        });
        std::vector<std::size_t> newIndex(order.size());
        std::vector<TimelineLane> sorted;
        sorted.reserve(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            newIndex[order[i]] = i;
            sorted.push_back(std::move(timeline_.lanes[order[i]]));
        }
        timeline_.lanes = std::move(sorted);
        for (auto& page : timeline_.pages) page.lane = newIndex[page.lane];
    }

    SessionTimeline timeline_;
    bool open_ = false;  // the last span has not ended yet
    std::optional<long long> closedAt_;
    std::unordered_map<std::string, std::size_t> lanes_, sites_, engines_;
};

}  // namespace

SessionTimeline buildSessionTimeline(const std::vector<TableRow>& rows, std::string_view user,
                                     std::string_view sessionLine) {
    TimelineBuilder builder(user, sessionLine);
    for (const auto& row : rows) builder.add(row);
    return builder.finish();
}

}  // namespace tovik
