// The timeline of a session drawn with GDI, as the SVG file draws it: the same geometry, texts
// and colours, at any scale. The window draws the part it shows.
#pragma once

#include <windows.h>

#include <map>
#include <string_view>
#include <utility>

#include "timeline/session_timeline.h"
#include "timeline/site_colour.h"
#include "timeline/timeline_geometry.h"

namespace tovik {

class TimelinePainter {
public:
    // Screen pixels per unit of the picture; the picture's point drawn at the top left corner of
    // the device context is (originX, originY), in screen pixels of the zoomed picture.
    TimelinePainter(HDC dc, double scale, int originX, int originY)
        : dc_(dc), scale_(scale), originX_(originX), originY_(originY) {}
    ~TimelinePainter();
    TimelinePainter(const TimelinePainter&) = delete;
    TimelinePainter& operator=(const TimelinePainter&) = delete;

    void paint(const SessionTimeline& timeline, const TimelineGeometry& geometry);

private:
    enum class Align { Left, Centre, Right };

    int x(double v) const;
    int y(double v) const;
    void fill(double left, double top, double width, double height, COLORREF colour);
    // A site's colour, with the white stripes or cross-hatch of the sites past the palette.
    void siteFill(double left, double top, double width, double height, const SiteColour& colour,
                  bool light = false);
    void frame(double left, double top, double width, double height, COLORREF colour, bool dashed);
    void line(double x1, double y1, double x2, double y2, COLORREF colour, double width = 1,
              bool dashed = false);
    void text(double left, double baseline, std::string_view cp1252, double size,
              COLORREF colour = RGB(0, 0, 0), Align align = Align::Left, bool bold = false);
    // Shortened with "…" to `maxWidth` (picture units), as the SVG file writes it.
    void fittedText(double left, double baseline, std::string_view cp1252, double size,
                    double maxWidth, Align align = Align::Left, bool bold = false);
    void callMarker(double cx, double cy);
    void resultMarker(double cx, double cy);
    HFONT font(int pixels, bool bold);

    void bands(const SessionTimeline& t, const TimelineGeometry& g);
    void lanes(const SessionTimeline& t, const TimelineGeometry& g);
    void axis(const SessionTimeline& t, const TimelineGeometry& g);
    void pages(const SessionTimeline& t, const TimelineGeometry& g);
    void marks(const SessionTimeline& t, const TimelineGeometry& g);
    void legend(const SessionTimeline& t, const TimelineGeometry& g);
    void keySymbol(std::size_t entry, double cx, double cy);

    HDC dc_;
    double scale_;
    int originX_;
    int originY_;
    std::map<std::pair<int, bool>, HFONT> fonts_;
};

// "#1f77b4" as a GDI colour.
COLORREF colourOfHex(std::string_view hex);

}  // namespace tovik
