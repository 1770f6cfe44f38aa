// The message boxes, input box, beep and file dialogs of the windowed program.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace tovik {

class QtDialogs : public Dialogs {
public:
    // The boxes are owned by the main window once it is open.
    void setOwner(QWidget* owner) { owner_ = owner; }

    void message(std::string_view text, Icon icon, std::string_view title) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view proposed) override;
    void beep() override;
    std::string saveFile(const SaveFileRequest& request) override;
    std::string chooseFolder(std::string_view prompt) override;
    void setBusy(bool busy) override;

private:
    QWidget* boxOwner() const;
    // A path handed back by a dialog, or the empty text when the code page cannot hold it.
    std::string pathFromDialog(const QString& path);

    QPointer<QWidget> owner_;
    int busyDepth_ = 0;
};

}  // namespace tovik
