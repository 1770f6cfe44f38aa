#include "timeline/write_timeline_svg.h"

#include <string_view>

#include "timeline/clock_ticks.h"
#include "timeline/fixed_number.h"
#include "timeline/site_colour.h"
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
constexpr std::size_t kEquationChars = 40;

class SvgWriter {
public:
    SvgWriter(const SessionTimeline& timeline) : t_(timeline), g_(timeline) {
        // About 600 bytes per page view with its tooltip.
        out_.reserve(4096 + 600 * timeline.pages.size());
    }

    std::string write() {
        header();
        bands();
        lanes();
        axis();
        pages();
        marks();
        legend();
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
        out_ += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
        text(10, TimelineGeometry::kTitleBaseline, timelineTitle(t_),
             R"(font-size="14" font-weight="bold")");
    }

    void bands() {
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

    void lanes() {
        out_ += "<g class=\"lanes\">\n";
        const double right = g_.width() - TimelineGeometry::kRight;
        for (std::size_t i = 0; i < t_.lanes.size(); ++i) {
            line(TimelineGeometry::kLeft, g_.laneTop(i), right, g_.laneTop(i),
                 "stroke=\"#dddddd\"");
            text(TimelineGeometry::kLeft - 8, g_.barTop(i) + 12, laneLabel(t_.lanes[i]),
                 "text-anchor=\"end\"");
        }
        line(TimelineGeometry::kLeft, g_.lanesBottom(), right, g_.lanesBottom(),
             "stroke=\"#dddddd\"");
        out_ += "</g>\n";
    }

    void axis() {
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

    void pages() {
        out_ += "<g class=\"pages\">\n";
        for (const auto& page : t_.pages) {
            const std::string_view colour = kSitePalette[page.colour];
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
            if (page.level == PageLevel::EngineCall) {
                out_ += "<circle cx=\"" + n(x) + "\" cy=\"" + n(markerY) +
                        "\" r=\"3.5\" fill=\"#ffffff\" stroke=\"#000000\"/>\n";
            } else if (page.level == PageLevel::EngineResults) {
                out_ += "<path d=\"M" + n(x - 4) + " " + n(markerY - 4) + "L" + n(x + 4) + " " +
                        n(markerY - 4) + "L" + n(x) + " " + n(markerY + 3) +
                        "Z\" fill=\"#000000\"/>\n";
                text(x + 6, markerY + 3, shortened(page.searchEquation, kEquationChars),
                     R"(font-size="10" class="equation")");
            }
            out_ += "</g>\n";
        }
        out_ += "</g>\n";
    }

    void marks() {
        out_ += "<g class=\"marks\">\n";
        const double top = g_.bandTop(SequenceSpan::Kind::Navigation) - 4;
        for (const auto& mark : t_.marks) {
            const double x = g_.x(mark.at);
            if (mark.kind == TimelineMark::Kind::NoteTaking) {
                out_ += "<g class=\"mark notes\">";
                line(x, top, x, g_.lanesBottom(),
                     "stroke=\"" + std::string(kNoteMarkColour) + R"(" stroke-dasharray="3 3")");
                text(x + 2, g_.lanesBottom() - 3, kNoteTakingMarkLabel,
                     R"(font-size="9" fill=")" + std::string(kNoteMarkColour) + "\"");
            } else {
                out_ += "<g class=\"mark end\">";
                line(x, top, x, g_.lanesBottom(),
                     "stroke=\"" + std::string(kEndMarkColour) + R"(" stroke-width="2")");
                text(x - 2, g_.lanesBottom() - 3, kSessionEndMarkLabel,
                     R"(font-size="9" text-anchor="end" fill=")" + std::string(kEndMarkColour) +
                         "\"");
            }
            out_ += "</g>\n";
        }
        out_ += "</g>\n";
    }

    void heading(Section section, std::string_view label) {
        text(g_.legendEntryX(0), g_.legendHeadingY(section), label, "font-weight=\"bold\"");
    }

    void legend() {
        out_ += "<g class=\"legend\">\n";
        heading(Section::Sites, kSitesHeading);
        for (std::size_t i = 0; i < t_.sites.size(); ++i) {
            const double x = g_.legendEntryX(i), y = g_.legendEntryY(Section::Sites, i);
            out_ += rect(x, y + 3, 12, 12) + " fill=\"" +
                    std::string(kSitePalette[t_.sites[i].colour]) + "\"/>\n";
            text(x + 18, y + 13, siteLegendText(t_.sites[i]));
        }
        if (t_.sites.empty())
            text(g_.legendEntryX(0), g_.legendEntryY(Section::Sites, 0) + 13, kNoSite);

        heading(Section::Engines, kEnginesHeading);
        for (std::size_t i = 0; i < t_.engines.size(); ++i)
            text(g_.legendEntryX(i), g_.legendEntryY(Section::Engines, i) + 13,
                 engineLegendText(t_.engines[i]));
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
