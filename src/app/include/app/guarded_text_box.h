// A multi-line text box that never lets Qt paste what is not text. Qt 6.4's QPlainTextEdit ends
// the program when Ctrl+V or a middle click finds an empty clipboard or selection (X11 hands it a
// clipboard without any format): the box reads the text itself and pastes only text.
#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

namespace tovik {

class GuardedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // Refused: a box that only shows (read-only; no paste by key, middle click, menu or drop).
    // Allowed: the operator may type; a paste inserts the clipboard's text, or nothing.
    enum class Typing { Refused, Allowed };
    explicit GuardedTextBox(Typing typing, QWidget* parent = nullptr);

    bool typingAllowed() const { return typing_ == Typing::Allowed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void pasteText(QClipboard::Mode mode);

    Typing typing_;
};

}  // namespace tovik
