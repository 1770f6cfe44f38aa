#include "event_table/code_label.h"

#include <array>
#include <utility>

#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr std::array<std::pair<EventCode, std::string_view>, 12> kLabels = {{
    {EventCode::SessionOpening, "Ouverture Session"},
    {EventCode::SessionClosing, "Fermeture Session"},
    {EventCode::NavigationStart, "Début de navigation"_cp},
    {EventCode::NavigationEnd, "Fin de navigation"},
    {EventCode::NoteTakingStart, "Début de notes"_cp},
    {EventCode::NoteTakingEnd, "Fin de notes"},
    {EventCode::PageCall, "Appel page"},
    {EventCode::PageEnd, "Fin page"},
    {EventCode::PageDisplayed, "Page affichée"_cp},
    {EventCode::WindowOpening, "Ouverture Fenêtre"_cp},
    {EventCode::WindowClosing, "Fermeture Fenêtre"_cp},
    {EventCode::MouseDown, "Clic"},
}};

}  // namespace

std::string_view codeLabel(EventCode code) {
    for (const auto& [named, label] : kLabels)
        if (named == code) return label;
    return {};
}

std::optional<EventCode> labelCode(std::string_view label) {
    for (const auto& [code, named] : kLabels)
        if (named == label) return code;
    return std::nullopt;
}

}  // namespace tovik
