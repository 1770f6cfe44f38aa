#include "app/guarded_text_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace tovik {

GuardedTextBox::GuardedTextBox(Typing typing, QWidget* parent)
    : QPlainTextEdit(parent), typing_(typing) {
    if (typing_ == Typing::Refused) {
        setReadOnly(true);
        setAcceptDrops(false);
    }
}

// Ctrl+V and Shift+Insert; Ctrl+Shift+Insert pastes the selection where X11 keeps one.
void GuardedTextBox::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    if (typingAllowed()) pasteText(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
}

// The middle button pastes the selection at the pointer on X11: done here, never by Qt.
void GuardedTextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void GuardedTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QPlainTextEdit::mouseReleaseEvent(event);
        return;
    }
    if (typingAllowed() && QGuiApplication::clipboard()->supportsSelection()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        pasteText(QClipboard::Selection);
    }
    event->accept();
}

// The menu's "Coller" is replaced by one that goes through the same paste as the keys.
void GuardedTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    for (QAction* standard : menu->actions()) {
        if (standard->objectName() != QLatin1String("edit-paste")) continue;
        auto* paste = new QAction(standard->icon(), standard->text(), menu);
        paste->setObjectName(standard->objectName());
        paste->setEnabled(typingAllowed() &&
                          !QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
        connect(paste, &QAction::triggered, this, [this] { pasteText(QClipboard::Clipboard); });
        menu->insertAction(standard, paste);
        menu->removeAction(standard);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool GuardedTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return typingAllowed() && source && source->hasText();
}

// A drop, or any paste that still reaches Qt's own path: only text is taken.
void GuardedTextBox::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    const QString text = source->text();
    if (!text.isEmpty()) insertPlainText(text);
}

void GuardedTextBox::pasteText(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!text.isEmpty()) insertPlainText(text);
}

}  // namespace tovik
