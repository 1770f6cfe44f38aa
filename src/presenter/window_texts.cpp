#include "presenter/window_texts.h"

#include <string_view>

#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr std::string_view kOrganisation = "Université de Valbrune"_cp;
constexpr std::string_view kDepartment = "Département des sciences de l'éducation"_cp;
constexpr std::string_view kUnit = "Laboratoire des usages numériques"_cp;
constexpr std::string_view kNewsAddress = "https://lun.univ-valbrune.example/tovik-at";
constexpr std::string_view kDesigners = "Claire Morvan, Étienne Delaunay"_cp;
constexpr std::string_view kDevelopers = "Julien Ferrand, Sophie Aubertin";

}  // namespace

std::string aboutHeader() {
    return std::string(kOrganisation) + "\r\n" + std::string(kDepartment) + "\r\n" +
           std::string(kUnit);
}

std::string aboutText() {
    std::string text;
    text += "Ce logiciel permet d'exploiter toutes les traces enregistrées par TOVIK "_cp;
    text += "lors de recherches d'informations sur Internet.\r\n";
    text += "\r\n";
    text += "Informations complémentaires, dernières nouvelles, mises à jour :\r\n"_cp;
    text += std::string(kNewsAddress) + "\r\n";
    text += "\r\n";
    text += "Conception : " + std::string(kDesigners) + "\r\n";
    text += "Réalisation : "_cp;
    text += kDevelopers;
    return text;
}

std::string alreadyRunningText() {
    return std::string(
        "Cette application est déjà lancée.\r\n\r\n"
        "Pour réactiver l'application, recherchez :\r\n\r\n"
        "la présence dans la barre des tâches en bas de l'écran\r\n"
        "d'un bouton qui lui est associé."_cp);
}

std::vector<std::string> progressCommentLines(std::string_view comment) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= comment.size()) {
        std::size_t end = comment.find('\n', start);
        if (end == std::string_view::npos) end = comment.size();
        std::string_view line = comment.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        start = end + 1;
    }
    if (lines.size() > 2) lines.erase(lines.begin() + 1, lines.end() - 1);
    return lines;
}

}  // namespace tovik
