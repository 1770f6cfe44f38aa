// The help command (menu "Aide" and F1): the compiled help file, opened at its contents page by a
// viewer that runs on its own (each front end brings its viewer).
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "run/program.h"

namespace tovik {

// Asked to show a help file (native path) at its contents; returns at once.
using HelpViewer = std::function<void(const std::string& nativePath)>;

// programDir & "\aide\tovik-at.chm".
std::string helpFilePath(std::string_view programDir);
// The help file of the program: in program.helpFolder when set (installed), else as above.
std::string helpFilePath(const Program& program);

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
