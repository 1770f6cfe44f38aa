#include "import/map_to_trace.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "import/trace_text.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr int kLastSecondOfDay = 86'399;

std::string twoDigits(int v) {
    return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

std::string dateText(const LocalDateTime& t) {
    return twoDigits(t.day) + "/" + twoDigits(t.month) + "/" + std::to_string(t.year);
}

std::string timeText(int secondOfDay) {
    return twoDigits(secondOfDay / 3600) + ":" + twoDigits(secondOfDay / 60 % 60) + ":" +
           twoDigits(secondOfDay % 60);
}

int secondOfDay(const LocalDateTime& t) {
    return t.hour * 3600 + t.minute * 60 + t.second;
}

bool sameDay(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string originOf(const ShownPage& p) {
    if (p.backForward) return "historique";
    switch (p.kind) {
        case VisitKind::Link:
            return "lien";
        case VisitKind::Typed:
            return "saisie";
        case VisitKind::Bookmark:
            return "favori";
        case VisitKind::FormSubmit:
            return "formulaire";
        case VisitKind::Automatic:
            return "automatique";
        default:
            return "autre";
    }
}

std::string windowText(std::int16_t window) {
    return std::string("fenêtre "_cp) + std::to_string(window);
}

struct Range {
    std::size_t begin, end;
};

std::vector<Range> cutSessions(const std::vector<ShownPage>& pages, const LocalTimeZone& zone,
                               std::int64_t gapSeconds) {
    std::vector<Range> ranges;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool cut =
            i == 0 || pages[i].unixSeconds - pages[i - 1].unixSeconds > gapSeconds ||
            !sameDay(zone.local(pages[i].unixSeconds), zone.local(pages[i - 1].unixSeconds));
        if (cut)
            ranges.push_back({i, i + 1});
        else
            ranges.back().end = i + 1;
    }
    return ranges;
}

struct Display {
    std::int64_t seconds;
    DisplaySource source;
};

class SessionWriter {
public:
    SessionWriter(const std::vector<ShownPage>& pages, Range range, const LocalTimeZone& zone,
                  const MappingRules& rules, std::size_t& replacements)
        : pages_(pages), range_(range), rules_(rules), replacements_(replacements) {
        for (std::size_t i = range.begin; i < range.end; ++i)
            seconds_.push_back(secondOfDay(zone.local(pages[i].unixSeconds)));
        session_.date = dateText(zone.local(pages[range.begin].unixSeconds));
        session_.time = timeText(seconds_.front());
    }

    MappedSession write() {
        event(seconds_.front(), EventCode::SessionOpening, 0, "ouverture");
        event(seconds_.front(), EventCode::WindowOpening, 1, windowText(1));
        for (std::size_t i = range_.begin; i < range_.end; ++i) page(i);
        for (std::int16_t w = windows_; w >= 1; --w)
            event(lastEnd_, EventCode::WindowClosing, w, windowText(w));
        event(lastEnd_, EventCode::SessionClosing, 0, "fermeture");
        return std::move(session_);
    }

private:
    int at(std::size_t i) const { return seconds_[i - range_.begin]; }

    void event(int second, EventCode code, std::int16_t window, std::string content) {
        session_.events.push_back(
            {session_.date, timeText(second), code, window, std::move(content)});
    }

    bool inSession(const std::optional<std::size_t>& index) const {
        return index && *index >= range_.begin;
    }

    struct Placement {
        std::int16_t window;
        bool opened = false;                     // a window of its own, opened from another
        std::optional<std::size_t> clickedFrom;  // the page whose link was clicked, when known
    };

    Placement place(std::size_t i) {
        const ShownPage& p = pages_[i];
        Placement placement{current_, false, std::nullopt};
        if (inSession(p.opener) && windows_ < INT16_MAX) {
            placement = {++windows_, true, p.opener};
        } else if (inSession(p.referrer)) {
            placement = {windowOf_[*p.referrer], false, p.referrer};
        }
        if (p.kind != VisitKind::Link || p.backForward) placement.clickedFrom.reset();
        return placement;
    }

    Display display(std::size_t i) const {
        const ShownPage& p = pages_[i];
        const int start = at(i);
        const std::optional<int> next =
            i + 1 < range_.end ? std::optional<int>(at(i + 1)) : std::nullopt;
        Display d{rules_.estimateCapSeconds, DisplaySource::Capped};
        if (p.shown.durationMicros) {
            d = {std::min<std::int64_t>((*p.shown.durationMicros + 500'000) / 1'000'000,
                                        rules_.gapSeconds),
                 DisplaySource::Browser};
            if (next) d.seconds = std::min<std::int64_t>(d.seconds, *next - start);
        } else if (next && *next - start <= rules_.estimateCapSeconds) {
            d = {*next - start, DisplaySource::UntilNextVisit};
        }
        if (next && start + d.seconds >= *next - rules_.pauseToleranceSeconds)
            d.seconds = *next - start;
        d.seconds = std::min<std::int64_t>(d.seconds, kLastSecondOfDay - start);
        return d;
    }

    void page(std::size_t i) {
        const ShownPage& p = pages_[i];
        const int start = at(i);
        const Placement placement = place(i);
        const std::int16_t window = placement.window;
        if (!navigating_) event(start, EventCode::NavigationStart, window, "navigation");
        navigating_ = true;
        const std::string url = traceAddress(p.shown.url);
        if (placement.clickedFrom)
            event(start, EventCode::MouseDown, windowOf_[*placement.clickedFrom],
                  "balise : A;" + url);
        if (placement.opened) event(start, EventCode::WindowOpening, window, windowText(window));
        const std::string origin = originOf(p);
        const std::string content = "origine : " + origin + ";vers cadre : - ;" + url;
        event(start, EventCode::PageCall, window, content);
        event(start, EventCode::PageDisplayed, window, content);
        event(start, EventCode::PageEnd, window, url);
        windowOf_[i] = window;
        current_ = window;
        const Display d = display(i);
        lastEnd_ = start + static_cast<int>(d.seconds);
        session_.pages.push_back({session_.date, timeText(start), url,
                                  traceTitle(p.shown.title, replacements_), window, origin,
                                  placement.clickedFrom.has_value(), d.seconds, d.source});
        const bool last = i + 1 == range_.end;
        if (last || lastEnd_ < at(i + 1)) {
            event(lastEnd_, EventCode::NavigationEnd, window, "navigation");
            navigating_ = false;
        }
    }

    const std::vector<ShownPage>& pages_;
    Range range_;
    const MappingRules& rules_;
    std::size_t& replacements_;
    std::vector<int> seconds_;
    MappedSession session_;
    std::unordered_map<std::size_t, std::int16_t> windowOf_;
    std::int16_t windows_ = 1;
    std::int16_t current_ = 1;
    bool navigating_ = false;
    int lastEnd_ = 0;
};

}  // namespace

Mapping mapToTrace(const std::vector<ShownPage>& pages, const LocalTimeZone& zone,
                   const MappingRules& rules) {
    Mapping mapping;
    for (const Range& range : cutSessions(pages, zone, rules.gapSeconds))
        mapping.sessions.push_back(
            SessionWriter(pages, range, zone, rules, mapping.titleReplacements).write());
    return mapping;
}

std::size_t traceLineCount(const MappedSession& session) {
    return session.events.size();
}

std::size_t eventTableRowCount(const MappedSession& session) {
    return session.events.size() + 1;
}

}  // namespace tovik
