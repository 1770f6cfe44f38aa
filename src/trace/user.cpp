#include "trace/user.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text_reader.h"

namespace tovik {

void User::setSavePath(std::string_view savePath) {
    savePath_ = savePath;
    traceFilePath_ = joinPath(savePath_, name_ + ".csv");
    historyFilePath_ = joinPath(savePath_, name_ + "_Histo.csv");
}

bool User::isTraceCompatible(Env& env) const {
    std::string version, owner;
    FsStatus status;
    if (auto file = openTextReader(env.fs, traceFilePath_, status)) {
        if (file->readLine(version)) file->readLine(owner);
    }
    if ((version == "version 4.3" || version == "version 4.2") && owner == name_) return true;
    std::string text = "Le fichier des ";
    text += "TRACES";
    text += " correspond\r\n";
    text += "à une version précédente.\r\n\r\nIl doit être mis à jour."_cp;
    env.dialogs.message(text, Icon::Warning);
    return false;
}

User makeUser(std::string_view savePathUsers, std::string_view name) {
    User user;
    user.setName(name);
    user.setSavePath(joinPath(savePathUsers, name));
    return user;
}

bool isUserNameRefused(std::string_view name) {
    return name == "." || name == ".." || name.find_first_of("\\/:") != std::string_view::npos;
}

}  // namespace tovik
