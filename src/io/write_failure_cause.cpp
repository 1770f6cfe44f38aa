#include "io/write_failure_cause.h"

#include "text/cp1252.h"

namespace tovik {

std::string writeFailureCause(FsStatus status, std::string_view file) {
    std::string line;
    switch (status.cause) {
        case FsCause::Unknown:
            return {};
        case FsCause::DiskFull:
            line = "Cause : le disque est plein."_cp;
            break;
        case FsCause::ReadOnly:
            line = "Cause : le dossier ou le disque est en lecture seule."_cp;
            break;
        case FsCause::AccessRefused:
            line = "Cause : l'accès à ce fichier ou à son dossier est refusé."_cp;
            break;
        case FsCause::NotRegularFile:
            line = "Cause : " + std::string(file) +
                   std::string(
                       " est un lien ou n'est pas un fichier ordinaire ; il n'a pas été "
                       "modifié."_cp);
            break;
        case FsCause::Folder:
            line = "Cause : " + std::string(file) +
                   std::string(" est un dossier, pas un fichier ; il n'a pas été modifié."_cp);
            break;
    }
    return "\r\n" + line;
}

}  // namespace tovik
