#include "timeline/write_timeline_svg.h"

#include <string_view>

#include "timeline/clock_ticks.h"
#include "timeline/fixed_number.h"
#include "timeline/site_colour.h"
#include "timeline/text_width.h"
#include "timeline/timeline_drawing.h"
#include "timeline/timeline_geometry.h"
#include "timeline/timeline_texts.h"
#include "timeline/xml_text.h"

namespace tovik {

namespace {

using Section = TimelineGeometry::LegendSection;

constexpr std::string_view kNavigationFill = "#cfe3f7";
constexpr std::string_view kNoteTakingFill = "#f7e7b4";
constexpr std::string_view kNoteMarkColour = "#b8860b";
constexpr std::string_view kEndMarkColour = "#8b0000";

// White stripes or a white cross-hatch laid over a site's colour, for the sites past the palette.
constexpr std::string_view kPatternDefinitions =
    "<defs>\n"
    "<pattern id=\"stripes\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
    "patternTransform=\"rotate(45)\"><rect width=\"2\" height=\"6\" fill=\"#ffffff\"/>"
    "</pattern>\n"
    "<pattern id=\"crosshatch\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\">"
    "<path d=\"M0 3H6M3 0V6\" stroke=\"#ffffff\" stroke-width=\"1.5\"/></pattern>\n"
    "</defs>\n";

std::string_view patternFill(SitePattern pattern) {
    switch (pattern) {
        case SitePattern::Stripes:
            return "url(#stripes)";
        case SitePattern::CrossHatch:
            return "url(#crosshatch)";
        case SitePattern::Plain:
            break;
    }
    return {};
}

class SvgWriter final : public TimelineDrawing {
public:
    SvgWriter(const SessionTimeline& timeline) : t_(timeline), g_(timeline) {
        // About 600 bytes per page view with its tooltip.
        out_.reserve(4096 + 600 * timeline.pages.size());
    }

    std::string write() {
        header();
        drawParts();
        out_ += "</svg>\n";
        return std::move(out_);
    }

private:
    static std::string n(double v) { return fixedNumber(v); }

    // A tooltip: the lines escaped one by one, joined by line ends that browsers keep.
    void title(const std::vector<std::string>& lines) {
        out_ += "<title>";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) out_ += '\n';
            out_ += xmlText(lines[i]);
        }
        out_ += "</title>";
    }

    void text(double x, double y, std::string_view cp1252, std::string_view attributes = {}) {
        out_ += "<text x=\"" + n(x) + "\" y=\"" + n(y) + "\"";
        if (!attributes.empty()) {
            out_ += ' ';
            out_ += attributes;
        }
        out_ += '>' + xmlText(cp1252) + "</text>\n";
    }

    struct Fit {
        double size;
        double maxWidth;
        bool bold = false;
    };

    // A text shortened to its room; a shortened one carries the whole text as its tooltip.
    void fittedText(double x, double y, std::string_view cp1252, const Fit& fit,
                    std::string_view attributes = {}) {
        const std::string shown = fitText(cp1252, fit.size, fit.maxWidth, fit.bold);
        if (shown == cp1252) {
            text(x, y, cp1252, attributes);
            return;
        }
        out_ += "<text x=\"" + n(x) + "\" y=\"" + n(y) + "\"";
        if (!attributes.empty()) {
            out_ += ' ';
            out_ += attributes;
        }
        out_ += '>';
        title({std::string(cp1252)});
        out_ += xmlText(shown) + "</text>\n";
    }

    // A site's colour over a rectangle already begun by rect(): its fill, then the pattern.
    void sitePattern(const SiteColour& colour, double x, double y, double w, double h) {
        const std::string_view fill = patternFill(colour.pattern);
        if (fill.empty()) return;
        out_ += rect(x, y, w, h) + " fill=\"" + std::string(fill) + "\"/>\n";
    }

    void line(double x1, double y1, double x2, double y2, std::string_view attributes) {
        out_ += "<line x1=\"" + n(x1) + "\" y1=\"" + n(y1) + "\" x2=\"" + n(x2) + "\" y2=\"" +
                n(y2) + "\" " + std::string(attributes) + "/>\n";
    }

    std::string rect(double x, double y, double w, double h) {
        return "<rect x=\"" + n(x) + "\" y=\"" + n(y) + "\" width=\"" + n(w) + "\" height=\"" +
               n(h) + "\"";
    }

    void header() {
        const std::string w = n(g_.width()), h = n(g_.height());
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out_ += R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + "\" height=\"" + h +
                "\" viewBox=\"0 0 " + w + " " + h +
                "\" font-family=\"Arial, Helvetica, sans-serif\" font-size=\"11\">\n";
        title({timelineTitle(t_)});
        out_ += '\n';
        out_ += kPatternDefinitions;
        out_ += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
        fittedText(10, TimelineGeometry::kTitleBaseline, timelineTitle(t_),
                   {TimelineGeometry::kTitleSize, g_.width() - 20, true},
                   R"(font-size="14" font-weight="bold")");
    }

    void bands() override {
        out_ += "<g class=\"sequences\">\n";
        for (auto kind : {SequenceSpan::Kind::Navigation, SequenceSpan::Kind::NoteTaking}) {
            text(TimelineGeometry::kLeft - 8, g_.bandTop(kind) + 11,
                 kind == SequenceSpan::Kind::Navigation ? kNavigationBandLabel
                                                        : kNoteTakingBandLabel,
                 "text-anchor=\"end\"");
        }
        for (const auto& span : t_.spans) {
            const bool navigation = span.kind == SequenceSpan::Kind::Navigation;
            out_ += rect(g_.x(span.start), g_.bandTop(span.kind), g_.x(span.end) - g_.x(span.start),
                         TimelineGeometry::kBandHeight);
            out_ += " class=\"span ";
            out_ += navigation ? "navigation" : "notes";
            out_ += "\" fill=\"";
            out_ += navigation ? kNavigationFill : kNoteTakingFill;
            out_ += span.closed ? R"(" stroke="#555555")"
                                : R"(" stroke="#555555" stroke-dasharray="4 2")";
            out_ += '>';
            title({spanTooltip(t_, span)});
            out_ += "</rect>\n";
        }
        out_ += "</g>\n";
    }

    void lanes() override {
        out_ += "<g class=\"lanes\">\n";
        const double right = g_.width() - TimelineGeometry::kRight;
        for (std::size_t i = 0; i < t_.lanes.size(); ++i) {
            line(TimelineGeometry::kLeft, g_.laneTop(i), right, g_.laneTop(i),
                 "stroke=\"#dddddd\"");
            fittedText(TimelineGeometry::kLeft - 8, g_.barTop(i) + 12, laneLabel(t_.lanes[i]),
                       {TimelineGeometry::kTextSize, TimelineGeometry::kLeft - 16},
                       "text-anchor=\"end\"");
        }
        line(TimelineGeometry::kLeft, g_.lanesBottom(), right, g_.lanesBottom(),
             "stroke=\"#dddddd\"");
        out_ += "</g>\n";
    }

    void axis() override {
        out_ += "<g class=\"axis\">\n";
        const double y = g_.axisY();
        line(TimelineGeometry::kLeft, y, g_.width() - TimelineGeometry::kRight, y,
             "stroke=\"#000000\"");
        for (const auto& tick : clockTicks(t_)) {
            const double x = g_.x(tick.at);
            line(x, g_.lanesTop(), x, y, "stroke=\"#eeeeee\"");
            line(x, y, x, y + 5, "stroke=\"#000000\"");
            text(x, y + 18, tick.label, "text-anchor=\"middle\"");
        }
        out_ += "</g>\n";
    }

    void pages() override {
        out_ += "<g class=\"pages\">\n";
        for (std::size_t i = 0; i < t_.pages.size(); ++i) page(i);
        out_ += "</g>\n";
    }

    void page(std::size_t i) {
        const PageView& page = t_.pages[i];
        const std::string_view colour = kSitePalette[page.colour.colour];
        const double x = g_.x(page.start);
        const double markerY = g_.markerY(page.lane);
        out_ += "<g class=\"page";
        if (!page.displayTime) out_ += " unmeasured";
        if (page.level == PageLevel::EngineCall) out_ += " call";
        if (page.level == PageLevel::EngineResults) out_ += " results";
        out_ += "\">";
        title(pageTooltipLines(t_, page));
        out_ += '\n';
        out_ += rect(x, g_.barTop(page.lane), g_.barWidth(page), TimelineGeometry::kBarHeight);
        out_ += " fill=\"";
        out_ += colour;
        if (!page.displayTime) {
            out_ += R"(" fill-opacity="0.35" stroke=")";
            out_ += colour;
            out_ += "\" stroke-dasharray=\"2 1";
        }
        out_ += "\"/>\n";
        sitePattern(page.colour, x, g_.barTop(page.lane), g_.barWidth(page),
                    TimelineGeometry::kBarHeight);
        if (page.level == PageLevel::EngineCall) {
            out_ += "<circle cx=\"" + n(x) + "\" cy=\"" + n(markerY) +
                    "\" r=\"3.5\" fill=\"#ffffff\" stroke=\"#000000\"/>\n";
        } else if (page.level == PageLevel::EngineResults) {
            out_ += "<path d=\"M" + n(x - 4) + " " + n(markerY - 4) + "L" + n(x + 4) + " " +
                    n(markerY - 4) + "L" + n(x) + " " + n(markerY + 3) + "Z\" fill=\"#000000\"/>\n";
        }
        if (const EquationLabel* label = g_.equationLabel(i)) {
            // The room the layout gave the text, whatever font the reader's viewer finds.
            text(label->x, g_.equationBaseline(page.lane, label->row), label->text,
                 R"(font-size="10" class="equation" textLength=")" + n(label->width) +
                     R"(" lengthAdjust="spacingAndGlyphs")");
        }
        out_ += "</g>\n";
    }

    void marks() override {
        out_ += "<g class=\"marks\">\n";
        const double top = g_.bandTop(SequenceSpan::Kind::Navigation) - 4;
        auto label = g_.markLabels().begin();
        for (std::size_t i = 0; i < t_.marks.size(); ++i) {
            const TimelineMark& mark = t_.marks[i];
            const bool notes = mark.kind == TimelineMark::Kind::NoteTaking;
            const std::string colour(notes ? kNoteMarkColour : kEndMarkColour);
            const double x = g_.x(mark.at);
            out_ += notes ? "<g class=\"mark notes\">" : "<g class=\"mark end\">";
            line(x, top, x, g_.lanesBottom(),
                 "stroke=\"" + colour +
                     (notes ? R"(" stroke-dasharray="3 3")" : R"(" stroke-width="2")"));
            if (label != g_.markLabels().end() && label->mark == i) {
                text(label->x, g_.markLabelBaseline(),
                     notes ? kNoteTakingMarkLabel : kSessionEndMarkLabel,
                     R"(font-size="9" fill=")" + colour + "\"");
                ++label;
            }
            out_ += "</g>\n";
        }
        out_ += "</g>\n";
    }

    void heading(Section section, std::string_view label) {
        text(g_.legendEntryX(0), g_.legendHeadingY(section), label, "font-weight=\"bold\"");
    }

    void legend() override {
        out_ += "<g class=\"legend\">\n";
        heading(Section::Sites, kSitesHeading);
        for (std::size_t i = 0; i < t_.sites.size(); ++i) {
            const double x = g_.legendEntryX(i), y = g_.legendEntryY(Section::Sites, i);
            out_ += rect(x, y + 3, 12, 12) + " fill=\"" +
                    std::string(kSitePalette[t_.sites[i].colour.colour]) + "\"/>\n";
            sitePattern(t_.sites[i].colour, x, y + 3, 12, 12);
            fittedText(x + TimelineGeometry::kLegendTextOffset, y + 13, siteLegendText(t_.sites[i]),
                       {TimelineGeometry::kTextSize, g_.legendTextWidth()});
        }
        if (t_.sites.empty())
            text(g_.legendEntryX(0), g_.legendEntryY(Section::Sites, 0) + 13, kNoSite);

        heading(Section::Engines, kEnginesHeading);
        for (std::size_t i = 0; i < t_.engines.size(); ++i)
            fittedText(g_.legendEntryX(i), g_.legendEntryY(Section::Engines, i) + 13,
                       engineLegendText(t_.engines[i]),
                       {TimelineGeometry::kTextSize,
                        g_.legendTextWidth() + TimelineGeometry::kLegendTextOffset});
        if (t_.engines.empty())
            text(g_.legendEntryX(0), g_.legendEntryY(Section::Engines, 0) + 13, kNoEngine);

        heading(Section::Key, kKeyHeading);
        for (std::size_t i = 0; i < kKeyTexts.size(); ++i) {
            const double x = g_.legendEntryX(i), y = g_.legendEntryY(Section::Key, i);
            keySymbol(i, x + 6, y + 9);
            text(x + 18, y + 13, kKeyTexts[i]);
        }
        out_ += "</g>\n";
    }

    // The symbol of a key entry, centred on (x, y).
    void keySymbol(std::size_t entry, double x, double y) {
        switch (entry) {
            case 0:
                out_ += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) +
                        "\" r=\"3.5\" fill=\"#ffffff\" stroke=\"#000000\"/>\n";
                break;
            case 1:
                out_ += "<path d=\"M" + n(x - 4) + " " + n(y - 4) + "L" + n(x + 4) + " " +
                        n(y - 4) + "L" + n(x) + " " + n(y + 3) + "Z\" fill=\"#000000\"/>\n";
                break;
            case 2:
                out_ += rect(x - 3, y - 6, TimelineGeometry::kUnmeasuredBarWidth, 12) +
                        " fill=\"#7f7f7f\" fill-opacity=\"0.35\" stroke=\"#7f7f7f\" "
                        "stroke-dasharray=\"2 1\"/>\n";
                break;
            case 3:
                line(x, y - 7, x, y + 7,
                     "stroke=\"" + std::string(kNoteMarkColour) + R"(" stroke-dasharray="3 3")");
                break;
            case 4:
                line(x, y - 7, x, y + 7,
                     "stroke=\"" + std::string(kEndMarkColour) + R"(" stroke-width="2")");
                break;
            default:
                out_ += rect(x - 6, y - 5, 12, 10) +
                        " fill=\"#ffffff\" stroke=\"#555555\" stroke-dasharray=\"4 2\"/>\n";
                break;
        }
    }

    const SessionTimeline& t_;
    TimelineGeometry g_;
    std::string out_;
};

}  // namespace

std::string writeTimelineSvg(const SessionTimeline& timeline) {
    return SvgWriter(timeline).write();
}

}  // namespace tovik
