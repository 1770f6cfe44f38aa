// The help command (menu "Aide" and F1): the compiled help file of the program's folder, opened at
// its table of contents by the desktop's viewer, which runs on its own.
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/file_system.h"

namespace tovik {

// Asked to show a help file (native path) at its contents; returns at once.
using HelpViewer = std::function<void(const std::string& nativePath)>;

// The viewer the desktop associates with the file's kind.
HelpViewer desktopHelpViewer();

// programDir & "\aide\tovik-at.chm".
std::string helpFilePath(std::string_view programDir);

class HelpCommand {
public:
    HelpCommand(std::string path, HelpViewer viewer)
        : path_(std::move(path)), viewer_(std::move(viewer)) {}

    void show(Dialogs& dialogs, const FileSystem& fs) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    HelpViewer viewer_;
};

}  // namespace tovik
