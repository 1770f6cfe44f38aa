// The progress window shown while an analysis runs: a title-like band, a comment of up to two
// lines and a bar from 0 to 100. It never takes the focus and has no close button.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "platform/progress_view.h"

namespace tovik {

class FormWait : public QWidget {
    Q_OBJECT
public:
    FormWait();

    QLabel* Label1;
    QLabel* LabelCommentaire;
    QProgressBar* ProgressBar1;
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
    FormWait* window() const { return form_; }

private:
    FormWait& form();

    QPointer<FormWait> form_;
};

}  // namespace tovik
