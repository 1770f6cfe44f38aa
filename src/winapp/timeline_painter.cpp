#include "winapp/timeline_painter.h"

#include <algorithm>
#include <cmath>

#include "timeline/clock_ticks.h"
#include "timeline/site_colour.h"
#include "timeline/text_width.h"
#include "timeline/timeline_texts.h"
#include "winapp/win_text.h"

namespace tovik {

namespace {

using Section = TimelineGeometry::LegendSection;

// The colours of the SVG file.
constexpr COLORREF kNavigationFill = RGB(0xcf, 0xe3, 0xf7);
constexpr COLORREF kNoteTakingFill = RGB(0xf7, 0xe7, 0xb4);
constexpr COLORREF kSpanStroke = RGB(0x55, 0x55, 0x55);
constexpr COLORREF kLaneRule = RGB(0xdd, 0xdd, 0xdd);
constexpr COLORREF kTickRule = RGB(0xee, 0xee, 0xee);
constexpr COLORREF kNoteMarkColour = RGB(0xb8, 0x86, 0x0b);
constexpr COLORREF kEndMarkColour = RGB(0x8b, 0x00, 0x00);
constexpr COLORREF kUnmeasuredGrey = RGB(0x7f, 0x7f, 0x7f);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(0xff, 0xff, 0xff);
constexpr double kTextSize = 11.0;
// A text smaller than this many pixels cannot be read: it is left out.
constexpr int kSmallestText = 4;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// The colour seen through a fill of 35 % over the white of the picture, as the SVG file draws
// an unmeasured bar.
COLORREF lighter(COLORREF colour) {
    const auto mix = [](int c) { return static_cast<BYTE>(std::lround(c * 0.35 + 255 * 0.65)); };
    return RGB(mix(GetRValue(colour)), mix(GetGValue(colour)), mix(GetBValue(colour)));
}

// Page titles and addresses come from outside: a control character is drawn as a blank.
std::wstring drawnText(std::string_view cp1252) {
    std::wstring text = toWide(cp1252);
    for (wchar_t& c : text)
        if (c < L' ') c = L' ';
    return text;
}

HFONT makeFont(int pixels, bool bold) {
    return ::CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                         DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                         VARIABLE_PITCH | FF_SWISS, L"Arial");
}

}  // namespace

COLORREF colourOfHex(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') return kBlack;
    const auto byte = [&](std::size_t at) {
        return static_cast<BYTE>(hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1]));
    };
    return RGB(byte(1), byte(3), byte(5));
}

TimelinePainter::~TimelinePainter() {
    for (auto& [key, font] : fonts_) ::DeleteObject(font);
}

int TimelinePainter::x(double v) const {
    return static_cast<int>(std::lround(v * scale_)) - originX_;
}

int TimelinePainter::y(double v) const {
    return static_cast<int>(std::lround(v * scale_)) - originY_;
}

HFONT TimelinePainter::font(int pixels, bool bold) {
    const auto key = std::make_pair(pixels, bold);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) found = fonts_.emplace(key, makeFont(pixels, bold)).first;
    return found->second;
}

void TimelinePainter::fill(double left, double top, double width, double height, COLORREF colour) {
    // However small, what the picture holds stays one pixel wide at least.
    RECT area{x(left), y(top), std::max(x(left + width), x(left) + 1),
              std::max(y(top + height), y(top) + 1)};
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc_, &area, brush);
    ::DeleteObject(brush);
}

void TimelinePainter::siteFill(double left, double top, double width, double height,
                               const SiteColour& colour, bool light) {
    const COLORREF base = colourOfHex(kSitePalette[colour.colour % kSitePalette.size()]);
    fill(left, top, width, height, light ? lighter(base) : base);
    if (colour.pattern == SitePattern::Plain) return;
    // White lines over the colour, as the patterns of the SVG file draw them.
    HBRUSH hatch = ::CreateHatchBrush(
        colour.pattern == SitePattern::Stripes ? HS_BDIAGONAL : HS_CROSS, kWhite);
    const int oldMode = ::SetBkMode(dc_, TRANSPARENT);
    RECT area{x(left), y(top), std::max(x(left + width), x(left) + 1),
              std::max(y(top + height), y(top) + 1)};
    ::SetBrushOrgEx(dc_, area.left, area.top, nullptr);
    ::FillRect(dc_, &area, hatch);
    ::SetBkMode(dc_, oldMode);
    ::DeleteObject(hatch);
}

void TimelinePainter::fittedText(double left, double baseline, std::string_view cp1252, double size,
                                 double maxWidth, Align align, bool bold) {
    text(left, baseline, fitText(cp1252, size, maxWidth, bold), size, kBlack, align, bold);
}

void TimelinePainter::frame(double left, double top, double width, double height, COLORREF colour,
                            bool dashed) {
    HPEN pen = ::CreatePen(dashed ? PS_DOT : PS_SOLID, 1, colour);
    HGDIOBJ oldPen = ::SelectObject(dc_, pen);
    HGDIOBJ oldBrush = ::SelectObject(dc_, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc_, x(left), y(top), std::max(x(left + width), x(left) + 1) + 1,
                std::max(y(top + height), y(top) + 1) + 1);
    ::SelectObject(dc_, oldBrush);
    ::SelectObject(dc_, oldPen);
    ::DeleteObject(pen);
}

void TimelinePainter::line(double x1, double y1, double x2, double y2, COLORREF colour,
                           double width, bool dashed) {
    const int pixels = std::max(1, static_cast<int>(std::lround(width * scale_)));
    HPEN pen = ::CreatePen(dashed && pixels == 1 ? PS_DASH : PS_SOLID, pixels, colour);
    HGDIOBJ old = ::SelectObject(dc_, pen);
    ::MoveToEx(dc_, x(x1), y(y1), nullptr);
    ::LineTo(dc_, x(x2), y(y2));
    ::SelectObject(dc_, old);
    ::DeleteObject(pen);
}

void TimelinePainter::text(double left, double baseline, std::string_view cp1252, double size,
                           COLORREF colour, Align align, bool bold) {
    const int pixels = static_cast<int>(std::lround(size * scale_));
    if (pixels < kSmallestText) return;
    HGDIOBJ old = ::SelectObject(dc_, font(pixels, bold));
    UINT how = TA_BASELINE | TA_NOUPDATECP;
    how |= align == Align::Right ? TA_RIGHT : align == Align::Centre ? TA_CENTER : TA_LEFT;
    ::SetTextAlign(dc_, how);
    ::SetTextColor(dc_, colour);
    ::SetBkMode(dc_, TRANSPARENT);
    const std::wstring shown = drawnText(cp1252);
    ::TextOutW(dc_, x(left), y(baseline), shown.c_str(), static_cast<int>(shown.size()));
    ::SelectObject(dc_, old);
}

void TimelinePainter::callMarker(double cx, double cy) {
    HPEN pen = ::CreatePen(PS_SOLID, 1, kBlack);
    HGDIOBJ oldPen = ::SelectObject(dc_, pen);
    HGDIOBJ oldBrush = ::SelectObject(dc_, ::GetStockObject(WHITE_BRUSH));
    ::Ellipse(dc_, x(cx - 3.5), y(cy - 3.5), x(cx + 3.5) + 1, y(cy + 3.5) + 1);
    ::SelectObject(dc_, oldBrush);
    ::SelectObject(dc_, oldPen);
    ::DeleteObject(pen);
}

void TimelinePainter::resultMarker(double cx, double cy) {
    const POINT corners[] = {{x(cx - 4), y(cy - 4)}, {x(cx + 4), y(cy - 4)}, {x(cx), y(cy + 3)}};
    HGDIOBJ oldPen = ::SelectObject(dc_, ::GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = ::SelectObject(dc_, ::GetStockObject(BLACK_BRUSH));
    ::Polygon(dc_, corners, 3);
    ::SelectObject(dc_, oldBrush);
    ::SelectObject(dc_, oldPen);
}

void TimelinePainter::paint(const SessionTimeline& timeline, const TimelineGeometry& geometry) {
    fill(0, 0, geometry.width(), geometry.height(), kWhite);
    fittedText(10, TimelineGeometry::kTitleBaseline, timelineTitle(timeline),
               TimelineGeometry::kTitleSize, geometry.width() - 20, Align::Left, true);
    bands(timeline, geometry);
    lanes(timeline, geometry);
    axis(timeline, geometry);
    pages(timeline, geometry);
    marks(timeline, geometry);
    legend(timeline, geometry);
}

void TimelinePainter::bands(const SessionTimeline& t, const TimelineGeometry& g) {
    for (auto kind : {SequenceSpan::Kind::Navigation, SequenceSpan::Kind::NoteTaking})
        text(TimelineGeometry::kLeft - 8, g.bandTop(kind) + 11,
             kind == SequenceSpan::Kind::Navigation ? kNavigationBandLabel : kNoteTakingBandLabel,
             kTextSize, kBlack, Align::Right);
    for (const SequenceSpan& span : t.spans) {
        const double left = g.x(span.start), width = g.x(span.end) - left;
        const double top = g.bandTop(span.kind);
        fill(left, top, width, TimelineGeometry::kBandHeight,
             span.kind == SequenceSpan::Kind::Navigation ? kNavigationFill : kNoteTakingFill);
        frame(left, top, width, TimelineGeometry::kBandHeight, kSpanStroke, !span.closed);
    }
}

void TimelinePainter::lanes(const SessionTimeline& t, const TimelineGeometry& g) {
    const double right = g.width() - TimelineGeometry::kRight;
    for (std::size_t i = 0; i < t.lanes.size(); ++i) {
        line(TimelineGeometry::kLeft, g.laneTop(i), right, g.laneTop(i), kLaneRule);
        fittedText(TimelineGeometry::kLeft - 8, g.barTop(i) + 12, laneLabel(t.lanes[i]), kTextSize,
                   TimelineGeometry::kLeft - 16, Align::Right);
    }
    line(TimelineGeometry::kLeft, g.lanesBottom(), right, g.lanesBottom(), kLaneRule);
}

void TimelinePainter::axis(const SessionTimeline& t, const TimelineGeometry& g) {
    const double axisY = g.axisY();
    line(TimelineGeometry::kLeft, axisY, g.width() - TimelineGeometry::kRight, axisY, kBlack);
    for (const ClockTick& tick : clockTicks(t)) {
        const double at = g.x(tick.at);
        line(at, g.lanesTop(), at, axisY, kTickRule);
        line(at, axisY, at, axisY + 5, kBlack);
        text(at, axisY + 18, tick.label, kTextSize, kBlack, Align::Centre);
    }
}

void TimelinePainter::pages(const SessionTimeline& t, const TimelineGeometry& g) {
    for (std::size_t i = 0; i < t.pages.size(); ++i) {
        const PageView& page = t.pages[i];
        const double left = g.x(page.start), top = g.barTop(page.lane);
        siteFill(left, top, g.barWidth(page), TimelineGeometry::kBarHeight, page.colour,
                 !page.displayTime);
        if (!page.displayTime)
            frame(left, top, g.barWidth(page), TimelineGeometry::kBarHeight,
                  colourOfHex(kSitePalette[page.colour.colour % kSitePalette.size()]), true);
        if (page.level == PageLevel::EngineCall) callMarker(left, g.markerY(page.lane));
        if (page.level == PageLevel::EngineResults) resultMarker(left, g.markerY(page.lane));
        if (const EquationLabel* label = g.equationLabel(i))
            text(label->x, g.equationBaseline(page.lane, label->row), label->text,
                 kEquationFontSize);
    }
}

void TimelinePainter::marks(const SessionTimeline& t, const TimelineGeometry& g) {
    const double top = g.bandTop(SequenceSpan::Kind::Navigation) - 4;
    auto label = g.markLabels().begin();
    for (std::size_t i = 0; i < t.marks.size(); ++i) {
        const TimelineMark& mark = t.marks[i];
        const bool notes = mark.kind == TimelineMark::Kind::NoteTaking;
        const COLORREF colour = notes ? kNoteMarkColour : kEndMarkColour;
        const double at = g.x(mark.at);
        line(at, top, at, g.lanesBottom(), colour, notes ? 1 : 2, notes);
        if (label != g.markLabels().end() && label->mark == i) {
            text(label->x, g.markLabelBaseline(),
                 notes ? kNoteTakingMarkLabel : kSessionEndMarkLabel,
                 TimelineGeometry::kMarkTextSize, colour);
            ++label;
        }
    }
}

void TimelinePainter::legend(const SessionTimeline& t, const TimelineGeometry& g) {
    const auto heading = [&](Section section, std::string_view label) {
        text(g.legendEntryX(0), g.legendHeadingY(section), label, kTextSize, kBlack, Align::Left,
             true);
    };
    heading(Section::Sites, kSitesHeading);
    for (std::size_t i = 0; i < t.sites.size(); ++i) {
        const double left = g.legendEntryX(i), top = g.legendEntryY(Section::Sites, i);
        siteFill(left, top + 3, 12, 12, t.sites[i].colour);
        fittedText(left + TimelineGeometry::kLegendTextOffset, top + 13, siteLegendText(t.sites[i]),
                   kTextSize, g.legendTextWidth());
    }
    if (t.sites.empty())
        text(g.legendEntryX(0), g.legendEntryY(Section::Sites, 0) + 13, kNoSite, kTextSize);

    heading(Section::Engines, kEnginesHeading);
    for (std::size_t i = 0; i < t.engines.size(); ++i)
        fittedText(g.legendEntryX(i), g.legendEntryY(Section::Engines, i) + 13,
                   engineLegendText(t.engines[i]), kTextSize,
                   g.legendTextWidth() + TimelineGeometry::kLegendTextOffset);
    if (t.engines.empty())
        text(g.legendEntryX(0), g.legendEntryY(Section::Engines, 0) + 13, kNoEngine, kTextSize);

    heading(Section::Key, kKeyHeading);
    for (std::size_t i = 0; i < kKeyTexts.size(); ++i) {
        const double left = g.legendEntryX(i), top = g.legendEntryY(Section::Key, i);
        keySymbol(i, left + 6, top + 9);
        text(left + 18, top + 13, kKeyTexts[i], kTextSize);
    }
}

// The symbol of a key entry, centred on (cx, cy).
void TimelinePainter::keySymbol(std::size_t entry, double cx, double cy) {
    switch (entry) {
        case 0:
            callMarker(cx, cy);
            break;
        case 1:
            resultMarker(cx, cy);
            break;
        case 2:
            fill(cx - 3, cy - 6, TimelineGeometry::kUnmeasuredBarWidth, 12,
                 lighter(kUnmeasuredGrey));
            frame(cx - 3, cy - 6, TimelineGeometry::kUnmeasuredBarWidth, 12, kUnmeasuredGrey, true);
            break;
        case 3:
            line(cx, cy - 7, cx, cy + 7, kNoteMarkColour, 1, true);
            break;
        case 4:
            line(cx, cy - 7, cx, cy + 7, kEndMarkColour, 2);
            break;
        default:
            fill(cx - 6, cy - 5, 12, 10, kWhite);
            frame(cx - 6, cy - 5, 12, 10, kSpanStroke, true);
            break;
    }
}

}  // namespace tovik
