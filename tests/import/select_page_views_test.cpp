// Which visits become pages, and the count of every visit left out with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/browser_schemas.h"
#include "import/select_page_views.h"
#include "import/trace_text.h"

namespace tovik {
namespace {

BrowserVisit visit(std::int64_t id, std::string url, std::int64_t second, VisitKind kind,
                   std::int64_t referrer = 0, bool redirected = false) {
    BrowserVisit v;
    v.id = id;
    v.url = std::move(url);
    v.unixMicros = second * 1'000'000;
    v.kind = kind;
    v.referrer = referrer;
    v.redirected = redirected;
    return v;
}

TEST(SelectPageViewsTest, EveryVisitIsKeptOrCountedUnderOneReason) {
    const std::vector<BrowserVisit> visits = {
        visit(1, "https://a.example/", 100, VisitKind::Typed),
        visit(2, "http://short.example/x", 110, VisitKind::Link, 1),
        visit(3, "https://short.example/x", 110, VisitKind::Link, 2, true),  // server redirect
        visit(4, "https://b.example/page", 111, VisitKind::Link, 3, true),   // client redirect
        visit(5, "https://b.example/page", 130, VisitKind::Reload, 4),
        visit(6, "https://b.example/frame", 131, VisitKind::Frame, 4),
        visit(7, "https://b.example/file.pdf", 132, VisitKind::Download, 4),
        visit(8, "http://keyword", 133, VisitKind::KeywordGenerated),
        visit(9, "chrome://settings/", 134, VisitKind::Typed),
        visit(10, "https://mail.tracked.example/inbox", 135, VisitKind::Typed),
        visit(11, "https://TRACKED.example:8443/", 136, VisitKind::Typed),
        visit(12, "https://a.example/late", 500, VisitKind::Link, 1),
        visit(13, "https://nottracked.example/", 137, VisitKind::Link, 4),
    };
    SelectionRules rules;
    rules.untilSeconds = 500;
    rules.excludedDomains = parseExcludedDomains("# participants' mail\r\ntracked.example\r\n");
    const Selection s = selectPageViews(visits, rules);
    ASSERT_EQ(s.pages.size(), 3u);
    EXPECT_EQ(s.pages[1].shown.url, "https://b.example/page");
    EXPECT_EQ(s.pages[1].kind, VisitKind::Link);  // how the chain began
    EXPECT_EQ(s.pages[1].unixSeconds, 110);       // when it began
    EXPECT_EQ(s.pages[1].referrer, std::optional<std::size_t>(0));
    EXPECT_EQ(s.pages[2].referrer, std::optional<std::size_t>(1));  // through the chain's end
    const SelectionCounts& c = s.counts;
    EXPECT_EQ(c.read, 13u);
    EXPECT_EQ(c.kept, 3u);
    EXPECT_EQ(c.of(SkipReason::RedirectStep), 2u);
    EXPECT_EQ(c.of(SkipReason::Reload), 1u);
    EXPECT_EQ(c.of(SkipReason::Frame), 1u);
    EXPECT_EQ(c.of(SkipReason::Download), 1u);
    EXPECT_EQ(c.of(SkipReason::KeywordGenerated), 1u);
    EXPECT_EQ(c.of(SkipReason::NotWeb), 1u);
    EXPECT_EQ(c.of(SkipReason::ExcludedDomain), 2u);
    EXPECT_EQ(c.of(SkipReason::OutOfPeriod), 1u);
    std::size_t sum = c.kept;
    for (std::size_t n : c.skipped) sum += n;
    EXPECT_EQ(sum, c.read);
}

TEST(SelectPageViewsTest, ExclusionListsAndHosts) {
    EXPECT_EQ(parseExcludedDomains(" Facebook.com \n*.ent.example\t# espace\r\n"
                                   "https://www.messagerie.example/boite\n\n.x.example.\n"),
              (std::vector<std::string>{"facebook.com", "ent.example", "www.messagerie.example",
                                        "x.example"}));
    EXPECT_EQ(webHost("HTTPS://user:pw@Www.Example.org:8080/a?b#c"), "www.example.org");
    EXPECT_EQ(webHost("http://[::1]:8080/"), "[::1]");
    EXPECT_FALSE(webHost("file:///home/ana/a.html"));
    EXPECT_FALSE(webHost("about:blank"));
}

TEST(TraceTextTest, AddressesStayExactAndTitlesReadable) {
    EXPECT_EQ(traceAddress("https://fr.wikipedia.org/wiki/\xC3\x89ruption?q=a b\"c"),
              "https://fr.wikipedia.org/wiki/%C3%89ruption?q=a%20b%22c");
    EXPECT_EQ(traceAddress("https://a.example/%E9t%E9;x,y"), "https://a.example/%E9t%E9;x,y");
    std::size_t replaced = 0;
    // é, œ, € and the typographic apostrophe are in Windows-1252; ł, ő, the Greek letter and
    // the emoji are not; the last byte is no UTF-8.
    EXPECT_EQ(traceTitle("\xC3\xA9t\xC3\xA9 \xC5\x93uvre \xE2\x82\xAC \xE2\x80\x99 \xC5\x82\xC3\xB3"
                         "d\xC5\xBA "
                         "Pok\xC3\xA9mon \xCE\xB1 \xF0\x9F\x8C\x8B \xE2\x80\x90\tfin\xFF",
                         replaced),
              "\xE9t\xE9 \x9Cuvre \x80 \x92 l\xF3"
              "dz Pok\xE9mon ? ? - fin?");
    EXPECT_EQ(replaced, 6u);
}

}  // namespace
}  // namespace tovik
