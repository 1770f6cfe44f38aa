#include <map>
#include <optional>

#include "event_table/code_label.h"
#include "search_session_steps.h"
#include "synthesis/search_measures.h"

namespace tovik {

namespace {

// A click on a result page whose landing page has not been asked for yet. It waits in the window
// it was made in and, when a window opens after it, in that window too: whichever of them asks
// for a page first shows where it led.
struct PendingClick {
    ResultClick click;
    std::string window;
    bool done = false;
};

class ClickFinder {
public:
    ClickFinder(SessionPart& part, const TraceLines& trace)
        : part_(part), session_(part.session), trace_(trace) {}

    void run() {
        std::size_t nextView = 0;
        for (std::size_t i = 0; i < part_.rows.size(); ++i) {
            const TableRow& row = *part_.rows[i];
            const std::optional<EventCode> event = labelCode(row.actionLabel);
            if (event == EventCode::MouseDown) {
                clicked(row);
            } else if (event == EventCode::WindowOpening) {
                windowOpened(row);
            } else if (event == EventCode::PageCall) {
                pageCalled(row);
            }
            while (nextView < session_.views.size() && session_.views[nextView].row == i)
                viewShown(nextView++);
        }
    }

private:
    void clicked(const TableRow& row) {
        const std::string window = windowOf(row, trace_);
        lastClick_.reset();
        waiting_.erase(window);
        auto shown = shownIn_.find(window);
        if (shown == shownIn_.end()) return;
        const ViewedPage& view = session_.views[shown->second];
        if (view.kind != PageKind::Results || !view.query) return;
        PendingClick pending;
        pending.click.query = *view.query;
        pending.click.resultView = shown->second;
        pending.click.at = secondsBetween(session_.time, row.time);
        pending.click.date = row.date;
        pending.click.time = row.time;
        const TraceEvent* event = trace_.atReference(row.traceRef);
        pending.click.address = event ? mouseAddress(event->content) : row.url;
        pending.window = window;
        pendings_.push_back(std::move(pending));
        const std::size_t index = pendings_.size() - 1;
        waiting_[window] = index;
        lastClick_ = index;
    }

    // A window opened after a click on a result page may be where the result opens.
    void windowOpened(const TableRow& row) {
        if (lastClick_ && !pendings_[*lastClick_].done)
            waiting_[windowOf(row, trace_)] = *lastClick_;
    }

    void pageCalled(const TableRow& row) {
        const std::string window = windowOf(row, trace_);
        auto waiting = waiting_.find(window);
        if (waiting == waiting_.end()) return;
        PendingClick& pending = pendings_[waiting->second];
        std::string originText;
        const Origin origin = originOf(row, trace_, originText);
        const PageKind kind = pageKindOf(row);
        const bool chosenElsewhere = origin == Origin::Typed || origin == Origin::Bookmark ||
                                     origin == Origin::History || origin == Origin::Form;
        if (!pending.done && !chosenElsewhere && kind == PageKind::Redirect) {
            // Through the engine's own click-through page: the result is the next page asked for.
            pending.click.throughRedirect = true;
            return;
        }
        if (pending.done || chosenElsewhere || kind != PageKind::Site) {
            waiting_.erase(waiting);
            return;
        }
        pending.done = true;
        pending.click.newWindow = window != pending.window;
        const std::size_t index = session_.clicks.size();
        session_.queries[pending.click.query].clicks.push_back(index);
        session_.clicks.push_back(pending.click);
        landing_[window] = {index, std::string(row.url)};
        for (auto it = waiting_.begin(); it != waiting_.end();)
            it = it->second == waiting->second ? waiting_.erase(it) : std::next(it);
    }

    void viewShown(std::size_t index) {
        ViewedPage& view = session_.views[index];
        shownIn_[view.window] = index;
        auto landing = landing_.find(view.window);
        if (landing == landing_.end() || landing->second.second != view.url) return;
        ResultClick& click = session_.clicks[landing->second.first];
        click.landingView = index;
        click.landingDwell = view.dwell;
        view.click = landing->second.first;
        landing_.erase(landing);
    }

    SessionPart& part_;
    SearchSession& session_;
    const TraceLines& trace_;
    std::vector<PendingClick> pendings_;
    std::map<std::string, std::size_t> waiting_;  // window → pending click
    std::optional<std::size_t> lastClick_;
    std::map<std::string, std::size_t> shownIn_;  // window → the view it shows
    std::map<std::string, std::pair<std::size_t, std::string>> landing_;  // window → click, url
};

// The reading that follows a click: its landing page, then the site pages that follow it in the
// same navigation sequence until the searcher goes back to an engine, types an address, picks a
// bookmark or lands from another click.
void measureReading(SearchSession& session, ResultClick& click) {
    if (!click.landingView) return;
    const std::size_t first = *click.landingView;
    long long known = 0;
    bool anyKnown = false;
    for (std::size_t j = first; j < session.views.size(); ++j) {
        const ViewedPage& view = session.views[j];
        if (j > first) {
            if (view.kind != PageKind::Site || view.sequence != session.views[first].sequence ||
                view.click || view.origin == Origin::Typed || view.origin == Origin::Bookmark ||
                view.origin == Origin::Form)
                break;
        }
        ++click.readingViews;
        if (view.dwell) {
            known += *view.dwell;
            anyKnown = true;
        }
    }
    if (anyKnown) click.reading = known;
    click.satisfied = anyKnown && known >= kSatisfiedClickSeconds;
    click.satisfiedLanding = click.landingDwell && *click.landingDwell >= kSatisfiedClickSeconds;
}

}  // namespace

void findClicks(SessionPart& part, const TraceLines& trace) {
    ClickFinder(part, trace).run();
    for (ResultClick& click : part.session.clicks) measureReading(part.session, click);
}

}  // namespace tovik
