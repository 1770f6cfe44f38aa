#include "presenter/help_command.h"

#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::string_view kHelpBoxTitle = "HTML Help Class";

bool endsWithChm(std::string_view path) {
    return path.size() >= 3 && equalsNoCase(path.substr(path.size() - 3), "chm");
}

}  // namespace

std::string helpFilePath(std::string_view programDir) {
    return std::string(programDir) + "\\aide\\tovik-at.chm";
}

std::string helpFilePath(const Program& program) {
    if (program.helpFolder.empty()) return helpFilePath(program.config.programDir);
    return joinPath(program.helpFolder, "tovik-at.chm");
}

void HelpCommand::show(Dialogs& dialogs, const FileSystem& fs) const {
    if (!endsWithChm(path_))
        dialogs.message(path_ + " is not a valid HTML Help file.", Icon::Warning, kHelpBoxTitle);
    if (!fs.fileExists(path_)) {
        dialogs.message("The file " + path_ +
                            " does not exist.\nPlease make sure the correct path and file name "
                            "have been specified.",
                        Icon::Warning, kHelpBoxTitle);
        return;
    }
    viewer_(fs.nativePath(path_));
}

}  // namespace tovik
