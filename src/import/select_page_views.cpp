#include "import/select_page_views.h"

#include <algorithm>
#include <unordered_map>

namespace tovik {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::int64_t floorSeconds(std::int64_t micros) {
    const std::int64_t s = micros / 1'000'000;
    return (micros % 1'000'000 < 0) ? s - 1 : s;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool inExcludedDomain(const std::string& host, const std::vector<std::string>& domains) {
    for (const std::string& d : domains)
        if (host == d || (host.size() > d.size() && host.ends_with(d) &&
                          host[host.size() - d.size() - 1] == '.'))
            return true;
    return false;
}

// The visits in time order and, for each, the visit it redirected to (kNone at a chain's end).
struct Chains {
    std::vector<BrowserVisit> visits;
    std::vector<std::size_t> next;
    std::vector<bool> isStart;
};

Chains linkChains(std::vector<BrowserVisit> visits) {
    std::stable_sort(
        visits.begin(), visits.end(), [](const BrowserVisit& a, const BrowserVisit& b) {
            return a.unixMicros != b.unixMicros ? a.unixMicros < b.unixMicros : a.id < b.id;
        });
    std::unordered_map<std::int64_t, std::size_t> position;
    for (std::size_t i = 0; i < visits.size(); ++i) position.emplace(visits[i].id, i);
    Chains chains{std::move(visits), {}, {}};
    chains.next.assign(chains.visits.size(), kNone);
    chains.isStart.assign(chains.visits.size(), true);
    for (std::size_t i = 0; i < chains.visits.size(); ++i) {
        const BrowserVisit& v = chains.visits[i];
        if (!v.redirected) continue;
        auto from = position.find(v.referrer);
        if (from == position.end() || from->second >= i) continue;
        // A page that redirected twice (a client redirect after a server one) goes on with the
        // later one, which is the one the participant was taken to.
        if (chains.next[from->second] != kNone) chains.isStart[chains.next[from->second]] = true;
        chains.next[from->second] = i;
        chains.isStart[i] = false;
    }
    return chains;
}

std::optional<SkipReason> skipReason(const BrowserVisit& start, const BrowserVisit& shown,
                                     const SelectionRules& rules) {
    switch (start.kind) {
        case VisitKind::Frame:
            return SkipReason::Frame;
        case VisitKind::Download:
            return SkipReason::Download;
        case VisitKind::KeywordGenerated:
            return SkipReason::KeywordGenerated;
        default:
            break;
    }
    const auto host = webHost(shown.url);
    if (!host) return SkipReason::NotWeb;
    const std::int64_t at = floorSeconds(start.unixMicros);
    if ((rules.sinceSeconds && at < *rules.sinceSeconds) ||
        (rules.untilSeconds && at >= *rules.untilSeconds))
        return SkipReason::OutOfPeriod;
    if (inExcludedDomain(*host, rules.excludedDomains)) return SkipReason::ExcludedDomain;
    if (start.kind == VisitKind::Reload) return SkipReason::Reload;
    return std::nullopt;
}

// The page view of the visit with this id, when it belongs to a kept chain shown before `before`.
std::optional<std::size_t> pageOf(
    std::int64_t id, std::size_t before,
    const std::unordered_map<std::int64_t, std::size_t>& pageOfVisit) {
    if (id == 0) return std::nullopt;
    auto it = pageOfVisit.find(id);
    if (it == pageOfVisit.end() || it->second >= before) return std::nullopt;
    return it->second;
}

}  // namespace

Selection selectPageViews(std::vector<BrowserVisit> visits, const SelectionRules& rules) {
    Selection selection;
    selection.counts.read = visits.size();
    const Chains chains = linkChains(std::move(visits));
    std::unordered_map<std::int64_t, std::size_t> pageOfVisit;
    for (std::size_t s = 0; s < chains.visits.size(); ++s) {
        if (!chains.isStart[s]) continue;
        std::vector<std::size_t> members{s};
        while (chains.next[members.back()] != kNone && members.size() <= chains.visits.size())
            members.push_back(chains.next[members.back()]);
        selection.counts.of(SkipReason::RedirectStep) += members.size() - 1;
        const BrowserVisit& start = chains.visits[s];
        const BrowserVisit& shown = chains.visits[members.back()];
        if (auto reason = skipReason(start, shown, rules)) {
            ++selection.counts.of(*reason);
            continue;
        }
        const std::size_t index = selection.pages.size();
        ShownPage page{shown, start.kind, start.backForward, floorSeconds(start.unixMicros),
                       {},    {}};
        page.referrer = pageOf(start.referrer, index, pageOfVisit);
        page.opener = pageOf(start.opener, index, pageOfVisit);
        // A page opened from another in a new tab or window was opened by an action on that
        // page: a link, whatever core type the browser gave the new tab's first navigation
        // (Chromium gives TYPED to some).
        if (page.opener) page.kind = VisitKind::Link;
        for (std::size_t m : members) pageOfVisit[chains.visits[m].id] = index;
        selection.pages.push_back(std::move(page));
    }
    selection.counts.kept = selection.pages.size();
    return selection;
}

std::optional<std::string> webHost(std::string_view url) {
    const std::string lower = asciiLower(url.substr(0, 8));
    std::size_t start = 0;
    if (lower.starts_with("http://"))
        start = 7;
    else if (lower.starts_with("https://"))
        start = 8;
    else
        return std::nullopt;
    std::string_view rest = url.substr(start);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    rest =
        rest.starts_with('[') ? rest.substr(0, rest.find(']') + 1) : rest.substr(0, rest.find(':'));
    if (rest.empty()) return std::nullopt;
    return asciiLower(rest);
}

std::vector<std::string> parseExcludedDomains(std::string_view text) {
    std::vector<std::string> domains;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        line = line.substr(0, line.find('#'));
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) continue;
        std::string item(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
        if (auto host = webHost(item)) item = *host;
        if (item.starts_with("*.")) item.erase(0, 2);
        while (item.starts_with('.')) item.erase(0, 1);
        while (item.ends_with('/') || item.ends_with('.')) item.pop_back();
        if (!item.empty()) domains.push_back(asciiLower(item));
    }
    return domains;
}

}  // namespace tovik
