// The window of "Chronologie de la session": the timeline of one session drawn with GDI from the
// same geometry as the SVG file, fitted to the window's width when it opens (and at each new size
// until the operator zooms), zoomed with Ctrl++,
// Ctrl+- and Ctrl+0 (the whole width again) or the wheel about the pointer, moved with the bars,
// the arrows, Shift and the wheel or by dragging; a tooltip on each page view, equation and
// sequence; a click on a result page shows its query; "Enregistrer l'image…" saves the picture as
// SVG. A window of its own beside the main window, which stays usable.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/env.h"
#include "timeline/session_timeline.h"
#include "timeline/timeline_geometry.h"
#include "winapp/kept_focus.h"
#include "winapp/timeline_spots.h"
#include "winapp/timeline_zoom.h"
#include "winapp/win_dialogs.h"

namespace tovik {

class WinTimelineWindow {
public:
    // `imagePath`: the file the save dialog proposes (its folder and name).
    WinTimelineWindow(Env& env, WinDialogs& dialogs, SessionTimeline timeline,
                      std::string imagePath);
    ~WinTimelineWindow();
    WinTimelineWindow(const WinTimelineWindow&) = delete;
    WinTimelineWindow& operator=(const WinTimelineWindow&) = delete;

    // Makes and shows the window; false when it cannot be made.
    bool open();
    // False once the operator has closed it.
    bool isOpen() const { return window_ != nullptr; }
    HWND window() const { return window_; }
    HWND canvas() const { return canvas_; }
    // Tab, Shift+Tab and Escape (which closes it) in this window; true when handled.
    bool preTranslate(MSG& message);

    // Asks where to save through the save dialog, then saves the SVG file.
    void saveImageAs();

    const TimelineZoom& zoom() const { return zoom_; }
    // The lines of the tooltip under the pointer; empty when it rests on nothing.
    const std::wstring& tooltipText() const { return tipText_; }
    // The line under the drawing: a result page's query, or the file saved.
    std::wstring statusText() const;

private:
    static LRESULT CALLBACK frameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK canvasProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT frameMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT canvasMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_ACTIVATE; true when the keyboard has been given back.
    bool activated(WPARAM wParam);
    SIZE openingSize(const RECT& workArea) const;
    void buildControls();
    void placeControls();
    void paintCanvas();
    void updateScrollBars();
    void scroll(int bar, WORD request);
    void wheel(WPARAM wParam, LPARAM lParam, bool horizontal);
    // A key of the drawing: zoom, fit, scrolling; false when it is none of these.
    bool key(WPARAM virtualKey);
    void pointerMoved(int x, int y);
    void clicked(int x, int y);
    const TimelineSpot* spotUnder(int x, int y) const;
    void setStatus(const std::string& cp1252);

    Env& env_;
    WinDialogs& dialogs_;
    SessionTimeline timeline_;
    std::string imagePath_;
    TimelineGeometry geometry_;
    std::vector<TimelineSpot> spots_;
    TimelineZoom zoom_;
    bool followsWidth_ = true;  // fitted to the width again at each size, until a zoom

    HWND window_ = nullptr;
    HWND canvas_ = nullptr;
    HWND status_ = nullptr;
    HWND saveButton_ = nullptr;
    HWND tooltip_ = nullptr;
    KeptFocus keptFocus_;
    HFONT font_ = nullptr;
    std::wstring tipText_;
    const TimelineSpot* hovered_ = nullptr;
    bool dragging_ = false;
    POINT dragFrom_{};
    int dragScrollX_ = 0;
    int dragScrollY_ = 0;
};

}  // namespace tovik
