#include "trace/users.h"

#include "io/text_file.h"
#include "platform/silent_dialogs.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

constexpr std::string_view kReadError =
    "Erreur lors de la lecture du fichier des utilisateurs :\r\n";
constexpr std::string_view kTitle = "Lecture du fichier des utilisateurs";

}  // namespace

UsersReadOutcome Users::readUsers(Env& env, std::string_view savePathUsers) {
    namesList_.clear();
    auto [file, status] = openTextReader(env.fs, joinPath(savePathUsers, "Users.txt"));
    if (!file) return fail(env, status);
    std::string name;
    while (!file->atEnd() && file->readField(name) && !file->failed()) {
        namesList_ += name;
        namesList_ += kCrLf;
    }
    if (file->failed()) return fail(env, FsStatus::failure(FsError::Other));
    alreadyReported_ = false;
    return UsersReadOutcome::Read;
}

std::optional<std::string> Users::listedName(std::string_view name) const {
    bool asWritten = false;
    std::optional<std::string> otherCase;
    forEachCrLfLine(namesList_, [&](std::string_view listed) {
        if (listed == name)
            asWritten = true;
        else if (!otherCase && equalsNoCase(listed, name))
            otherCase = std::string(listed);
    });
    if (asWritten) return std::string(name);
    return otherCase;
}

std::string userNameAsListed(Env& env, std::string_view savePathUsers, std::string_view typed) {
    SilentDialogs silent;
    Env quiet{silent, env.fs, env.clock, env.progress};
    Users users;
    static_cast<void>(users.readUsers(quiet, savePathUsers));
    return users.listedName(typed).value_or(std::string(typed));
}

UsersReadOutcome Users::fail(Env& env, FsStatus status) {
    if (alreadyReported_) return UsersReadOutcome::FailedSilently;
    alreadyReported_ = true;
    switch (status.error) {
        case FsError::FileNotFound:
            return UsersReadOutcome::FailedSilently;
        case FsError::DriveNotReady:
            env.dialogs.message(std::string(kReadError)
                                    .append("le disque de sauvegarde du dossier des utilisateurs "
                                            "n'est pas prêt"_cp),
                                Icon::Warning, kTitle);
            break;
        case FsError::PathNotFound:
        case FsError::AccessDenied:
            env.dialogs.message(
                std::string(kReadError)
                    .append("l'accès au dossier des utilisateurs est introuvable ou "
                            "incomplet"_cp),
                Icon::Warning, kTitle);
            break;
        default:
            env.dialogs.message(("Users (ReadUsers) - Erreur : " + std::to_string(status.number))
                                    .append("\r\nProblème rencontré lors de la lecture du "
                                            "fichier des utilisateurs Users.txt."_cp),
                                Icon::None);
    }
    return UsersReadOutcome::FailedWithMessage;
}

}  // namespace tovik
