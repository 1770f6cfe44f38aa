#include "io/output_folder.h"

#include "io/replacing_file.h"
#include "io/write_failure_cause.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

bool holdOutputFolder(Env& env, HeldFileSystem& held, const std::string& folder,
                      const OutputBoxes& boxes) {
    FsStatus status = held.createFolder(folder);
    // A link met beneath a held folder is refused by the hold, which names it as one.
    if (status.ok() || status.cause == FsCause::NotRegularFile)
        status = held.hold(folder, HeldFileSystem::OwnLink::Refused);
    if (status.ok()) return true;
    if (status.cause == FsCause::NotRegularFile)
        env.dialogs.message(
            "Le dossier " + shownPaths(folder) + " est un lien vers un autre emplacement : " +
                std::string(boxes.writer) + std::string(" n'y écrit aucun fichier."_cp),
            Icon::Error, boxes.title);
    else
        env.dialogs.message(std::string("Impossible de créer le dossier "_cp) + shownPaths(folder) +
                                writeFailureCause(status, shownPaths(folder)),
                            Icon::Error, boxes.title);
    return false;
}

bool writeOutputFile(Env& env, FileSystem& fs, const std::string& path, std::string_view bytes,
                     const OutputBoxes& boxes) {
    const FsStatus status = writeReplacing(fs, path, bytes);
    if (status.ok()) return true;
    env.dialogs.message(std::string(boxes.writeFailed) + shownPaths(path) +
                            writeFailureCause(status, shownPaths(path)),
                        Icon::Error, boxes.title);
    return false;
}

}  // namespace tovik
