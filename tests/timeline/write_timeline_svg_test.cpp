/*
 * Checks that writeTimelineSvg turns a session timeline into well-formed, escaped UTF-8 markup
 * that still holds the model's pages, spans, marks and labels, byte for byte the same on every
 * run. readMarkup walks the output once, keeping open elements on a stack and failing on bare "<"
 * or "&" or on unbalanced tags. sample builds one session whose outside texts carry quotes, markup
 * characters and accented letters. The tests then look for exact byte fragments with find and
 * count. They also pin fixedNumber rounding, xmlText control-character handling, cut equations,
 * striped sites and cut legend entries.
 */
#include "timeline/write_timeline_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp1252.h"
#include "timeline/build_session_timeline.h"
#include "timeline/fixed_number.h"
#include "timeline/xml_text.h"
#include "timeline_rows.h"

namespace tovik {
namespace {

using testing::marker;
using testing::pageEnd;

// A small reading of the markup: every tag closed in order, attribute values quoted, and no
// bare "<" or "&" in texts and values. Collects the texts of the elements.
struct Markup {
    // Turns false at the first fault and stays false; the reading loop stops there.
    bool wellFormed = true;
    // Only the first fault's reason, since fail writes it only while wellFormed is still true.
    std::string why;
    // Every start or self-closing tag name in document order, so front() is the root element.
    std::vector<std::string> openedTags;
    // Text runs found inside some element that hold more than spaces and newlines, kept with their
    // surrounding blanks.
    std::vector<std::string> texts;
};

// True when one of the five predefined XML entities starts at i; a numeric reference such as
// "&#38;" counts as a bare "&".
bool validEntityAt(const std::string& s, std::size_t i) {
    for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
        if (s.compare(i, std::char_traits<char>::length(entity), entity) == 0) return true;
    return false;
}

Markup readMarkup(const std::string& svg) {
    Markup m;
    auto fail = [&](std::string why) {
        if (m.wellFormed) m.why = std::move(why);
        m.wellFormed = false;
    };
    std::vector<std::string> stack;
    std::size_t i = 0;
    if (svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0) != 0) fail("declaration");
    // If there is no newline, find returns npos and npos + 1 wraps to 0, so scanning restarts at
    // the first byte.
    i = svg.find('\n') + 1;
    std::string text;
    while (i < svg.size() && m.wellFormed) {
        if (svg[i] != '<') {
            if (svg[i] == '&' && !validEntityAt(svg, i)) fail("bare & in a text");
            if (svg[i] == '>') fail("bare > in a text");
            text += svg[i++];
            continue;
        }
        // The text gathered since the last tag is flushed here; text before the root element is
        // dropped.
        if (!stack.empty() && text.find_first_not_of(" \n") != std::string::npos)
            m.texts.push_back(text);
        text.clear();
        std::size_t end = i + 1;
        char quote = 0;
        // Finds the tag's closing ">" outside quotes, so a ">" inside an attribute value does not
        // end the tag; a quote closes only on the same character.
        for (; end < svg.size(); ++end) {
            char c = svg[end];
            if (quote) {
                if (c == quote)
                    quote = 0;
                else if (c == '<')
                    fail("< in an attribute value");
                else if (c == '&' && !validEntityAt(svg, end))
                    fail("bare & in a value");
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            } else if (c == '<') {
                fail("< inside a tag");
            }
        }
        // The input ran out before any ">" closed the tag; nothing after it can be read.
        if (end >= svg.size()) {
            fail("unclosed tag");
            break;
        }
        std::string tag = svg.substr(i + 1, end - i - 1);
        // A closing tag must match the innermost open one; for example, "</g>" while "text" is on
        // top fails.
        if (tag.starts_with("/")) {
            if (stack.empty() || stack.back() != tag.substr(1))
                fail("unbalanced </" + tag);
            else
                stack.pop_back();
        } else {
            // The name stops at the first space, newline or slash: "<rect x=\"1\"/>" gives "rect",
            // and the trailing "/" keeps it off the stack.
            std::string name = tag.substr(0, tag.find_first_of(" \n/"));
            m.openedTags.push_back(name);
            if (!tag.ends_with("/")) stack.push_back(name);
        }
        i = end + 1;
    }
    if (!stack.empty()) fail("unclosed element " + stack.back());
    return m;
}

// The search moves on by one byte after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa".
std::size_t count(const std::string& s, const std::string& part) {
    std::size_t n = 0;
    for (auto p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
    return n;
}

// One page of each kind the tests count: a call page; a results page whose query holds "&", double
// quotes and "<b>"; and a page in window 2 whose duration is unreadable. That last page also has
// an accented server, a script-like title and an address with "&". The session adds navigation and
// note-taking spans, and a user name with an apostrophe and an accent.
SessionTimeline sample() {
    return buildSessionTimeline(
        {
            marker(codeLabel(EventCode::SessionOpening), "00:00:00"),
            marker(codeLabel(EventCode::NavigationStart), "00:00:05"),
            pageEnd("00:00:10", "1", "www.moteur.fr", "00:00:20", "Appel", "Moteur"),
            pageEnd("00:00:30", "1", "www.moteur.fr", "00:00:30", std::string("Résultats"_cp),
                    "Moteur", "chats & \"chiens\" <b>"),
            pageEnd("00:01:00", "2", std::string("www.élevage.fr"_cp), "xxxxxxxx", "Site", "", "",
                    std::string("Élevage <script>alert('x')</script> & cie"_cp),
                    std::string("http://www.élevage.fr/?a=1&b=2"_cp)),
            marker(codeLabel(EventCode::NavigationEnd), "00:02:00"),
            marker(codeLabel(EventCode::NoteTakingStart), "00:02:10"),
            marker(codeLabel(EventCode::NoteTakingEnd), "00:03:00"),
            marker(codeLabel(EventCode::SessionClosing), "00:03:05"),
        },
        "d'Alès"_cp, "12/03/2002 10:15:30");
}

TEST(TimelineSvg, WellFormedWithEveryOutsideTextEscaped) {
    const std::string svg = writeTimelineSvg(sample());
    Markup m = readMarkup(svg);
    ASSERT_TRUE(m.wellFormed) << m.why;
    EXPECT_EQ(m.openedTags.front(), "svg");
    // UTF-8, as SVG requires: "é" is two bytes, never the single Windows-1252 one.
    EXPECT_NE(svg.find("www.\xC3\xA9levage.fr"), std::string::npos);
    // A lone 0xE9 byte would be the Windows-1252 "é" leaking through without conversion.
    EXPECT_EQ(svg.find('\xE9'), std::string::npos);
    EXPECT_NE(
        svg.find("\xC3\x89levage &lt;script&gt;alert(&apos;x&apos;)&lt;/script&gt; &amp; cie"),
        std::string::npos);
    EXPECT_NE(svg.find("?a=1&amp;b=2"), std::string::npos);
    EXPECT_NE(svg.find(">chats &amp; &quot;chiens&quot; &lt;b&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("d&apos;Al\xC3\xA8s"), std::string::npos);
}

TEST(TimelineSvg, HoldsWhatTheModelHolds) {
    const SessionTimeline t = sample();
    const std::string svg = writeTimelineSvg(t);
    // Every page gets one group of class "page", with or without a kind after it.
    EXPECT_EQ(count(svg, "<g class=\"page\">") + count(svg, "<g class=\"page "), t.pages.size());
    EXPECT_EQ(count(svg, "<g class=\"page call\">"), 1u);
    EXPECT_EQ(count(svg, "<g class=\"page results\">"), 1u);
    EXPECT_EQ(count(svg, "<g class=\"page unmeasured\">"), 1u);
    EXPECT_EQ(count(svg, "class=\"span navigation\""), 1u);
    EXPECT_EQ(count(svg, "class=\"span notes\""), 1u);
    EXPECT_EQ(count(svg, "<g class=\"mark notes\">"), 1u);
    EXPECT_EQ(count(svg, "<g class=\"mark end\">"), 1u);
    EXPECT_EQ(count(svg, "class=\"equation\""), 1u);
    for (const char* text :
         {">Fen\xC3\xAAtre 1</text>", ">Fen\xC3\xAAtre 2</text>", ">www.moteur.fr (2 pages)</text>",
          ">www.\xC3\xA9levage.fr (1 page)</text>",
          ">Moteur : 1 appel, 1 page de r\xC3\xA9sultats</text>",
          "Dur\xC3\xA9"
          "e d&apos;affichage : non mesur\xC3\xA9"
          "e",
          "Dur\xC3\xA9"
          "e d&apos;affichage : 00:00:30",
          ">10:15:30</text>", ">10:18:30</text>"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    // The tooltip of a page: title, address, server, clock time, display time, query.
    EXPECT_NE(
        svg.find("<title>(sans titre)\nhttp://www.moteur.fr/\nServeur : www.moteur.fr\n"
                 "Heure : 10:16:00\nDur\xC3\xA9"
                 "e d&apos;affichage : 00:00:30\n"
                 "Moteur : Moteur \xE2\x80\x94 requ\xC3\xAAte : chats &amp; &quot;chiens&quot; "
                 "&lt;b&gt;</title>"),
        std::string::npos);
}

TEST(TimelineSvg, TheSameBytesOnEveryRun) {
    const std::string first = writeTimelineSvg(sample());
    // Two separate builds of the same rows must give identical bytes.
    EXPECT_EQ(first, writeTimelineSvg(sample()));
    // Numbers are written by hand, with one decimal, whatever the locale.
    EXPECT_NE(first.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1150.0\""),
              std::string::npos);
    struct Case {
        double value;
        const char* text;
    };
    // One decimal, with ties rounded away from zero: 3.25 gives "3.3" and -3.25 gives "-3.3";
    // -0.04 rounds to zero and is written without a sign.
    for (const Case& c : std::vector<Case>{{0, "0.0"},
                                           {12, "12.0"},
                                           {3.25, "3.3"},
                                           {-3.25, "-3.3"},
                                           {-0.04, "0.0"},
                                           {1234.56, "1234.6"}})
        EXPECT_EQ(fixedNumber(c.value), c.text) << c.value;
}

TEST(TimelineSvg, ControlCharactersAndLongEquations) {
    // CR, LF, tab and 0x01 each become one space, so "\r\n" turns into two spaces.
    EXPECT_EQ(xmlText("a\r\nb\tc\x01"), "a  b c ");
    // An equation too long for the room left before the picture's edge: its start and "…",
    // held to the width the layout gave it; the whole one in the page's tooltip.
    const std::string equation(120, 'w');
    // The page comes 50 s into a 60 s session, so little width is left for its label before the
    // picture's edge.
    const SessionTimeline t = buildSessionTimeline(
        {marker(codeLabel(EventCode::SessionOpening), "00:00:00"),
         pageEnd("00:00:50", "1", "m.fr", "00:00:05", std::string("Résultats"_cp), "M", equation),
         marker(codeLabel(EventCode::SessionClosing), "00:01:00")},
        "dupont", "12/03/2002 10:00:00");
    const std::string svg = writeTimelineSvg(t);
    EXPECT_NE(svg.find("requ\xC3\xAAte : " + equation + "</title>"), std::string::npos);
    // The label is sized with textLength and spacingAndGlyphs, so its drawn width matches the
    // width the layout gave it.
    const auto label = svg.find("class=\"equation\" textLength=\"");
    ASSERT_NE(label, std::string::npos);
    EXPECT_NE(svg.find("lengthAdjust=\"spacingAndGlyphs\">ww", label), std::string::npos);
    EXPECT_NE(svg.find("w\xE2\x80\xA6</text>", label), std::string::npos);
}

// Sites past the palette's colours get them again with stripes; the key's entries keep to
// their column, a cut one with its whole text as tooltip.
TEST(TimelineSvg, PatternsAndLegendTexts) {
    // Ten short server names plus one of 80 letters give eleven sites in window 1.
    std::vector<TableRow> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(pageEnd("00:00:" + std::to_string(10 + i), "1",
                               "www.site" + std::to_string(i) + ".fr", "00:00:01"));
    const std::string longServer = "www." + std::string(80, 'x') + ".fr";
    rows.push_back(pageEnd("00:00:30", "1", longServer, "00:00:01"));
    const std::string svg =
        writeTimelineSvg(buildSessionTimeline(rows, "dupont", "12/03/2002 10:00:00"));
    ASSERT_TRUE(readMarkup(svg).wellFormed) << readMarkup(svg).why;
    EXPECT_NE(svg.find("<pattern id=\"stripes\""), std::string::npos);
    // Exactly two sites are expected to be striped, and each stripe fill appears on both its bar
    // and its legend swatch.
    EXPECT_EQ(count(svg, "fill=\"url(#stripes)\""), 2u * 2u);  // two sites: bar and swatch
    // The cut legend entry keeps the whole name in its title, followed by the shortened visible
    // text.
    EXPECT_NE(svg.find("<title>" + longServer + " (1 page)</title>www.xxx"), std::string::npos);
}

}  // namespace
}  // namespace tovik
