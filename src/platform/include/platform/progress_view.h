// The progress window as the logic drives it; the progress of each run (RunProgress) decides when
// to show, redraw and close it.
#pragma once

#include <string_view>

namespace tovik {

class ProgressView {
public:
    virtual ~ProgressView() = default;
    // Shows the window at once, bar at 0 of 0..100, comment "Veuillez patienter".
    virtual void open() = 0;
    virtual void setComment(std::string_view text) = 0;
    virtual void setValue(int percent) = 0;
    // Lets the windows repaint and pending window events be handled.
    virtual void processEvents() = 0;
    virtual void close() = 0;
};

class NullProgressView : public ProgressView {
public:
    void open() override {}
    void setComment(std::string_view) override {}
    void setValue(int) override {}
    void processEvents() override {}
    void close() override {}
};

}  // namespace tovik
