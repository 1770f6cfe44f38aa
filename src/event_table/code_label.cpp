#include "event_table/code_label.h"

#include "text/cp1252.h"
#include "text/text_table.h"

namespace tovik {

namespace {

constexpr TextTable<EventCode, 12> kLabels = {{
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
    return textOf(kLabels, code);
}

std::optional<EventCode> labelCode(std::string_view label) {
    return valueOf(kLabels, label);
}

}  // namespace tovik
