// What every drawing of a session's timeline shares, whatever it draws on (the SVG file, the
// window's scene): the parts of the picture and the order they are laid down in, each part over
// the ones before it (the marks over the pages, the pages over the lanes and the bands).
#pragma once

namespace tovik {

class TimelineDrawing {
public:
    TimelineDrawing() = default;
    virtual ~TimelineDrawing() = default;
    TimelineDrawing(const TimelineDrawing&) = delete;
    TimelineDrawing& operator=(const TimelineDrawing&) = delete;

    // The parts below the title, in their order.
    void drawParts() {
        bands();
        lanes();
        axis();
        pages();
        marks();
        legend();
    }

private:
    // The navigation and note-taking bands with their sequences.
    virtual void bands() = 0;
    // One lane a window, with its label.
    virtual void lanes() = 0;
    // The time axis and its clock ticks.
    virtual void axis() = 0;
    // A bar a page view, with its marker and its search equation.
    virtual void pages() = 0;
    // The note-taking and session-end marks.
    virtual void marks() = 0;
    // The sites, the engines and the key.
    virtual void legend() = 0;
};

}  // namespace tovik
