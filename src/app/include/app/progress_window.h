// The progress window shown while an analysis runs: a title-like band, a comment of up to two
// lines and a bar from 0 to 100. It never takes the focus and has no close button.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "platform/progress_view.h"

namespace tovik {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow();

    QLabel* headerLabel;
    QLabel* commentLabel;
    QProgressBar* progressBar;
};

// The ProgressView of the windowed program: the window is made on first use and deleted at close.
class QtProgressView : public ProgressView {
public:
    ~QtProgressView() override;

    void open() override;
    void setComment(std::string_view text) override;
    void setValue(int percent) override;
    void processEvents() override;
    void close() override;

    // The open window, or null.
    ProgressWindow* window() const { return window_; }

private:
    ProgressWindow& progressWindow();

    QPointer<ProgressWindow> window_;
};

}  // namespace tovik
