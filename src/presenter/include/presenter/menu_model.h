// The menus of the main window, which both windowed programs draw from this one list and send
// back to the presenter by command: the captions, their order, the names the tests find them by
// and the key of the one item that has one are written here only.
#pragma once

#include <span>
#include <string_view>

#include "text/box_titles.h"
#include "text/cp1252.h"

namespace tovik {

enum class MenuCommand {
    GlobalSynthesis,
    PerSessionSynthesis,
    ClassSynthesis,
    Timeline,
    Quit,
    ChangeFolderAndSave,
    ChangeFolderWithoutSave,
    ImportHistory,
    StatisticsExport,
    DeleteReport,
    Help,
    About,
};

struct MenuItem {
    MenuCommand command;
    std::string_view name;     // the object name the window's tests look it up by
    std::string_view caption;  // Windows-1252
};

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItem> items;
};

inline constexpr MenuItem kAnalysisItems[] = {
    {MenuCommand::GlobalSynthesis, "MenuAnalyseGlobaleSeule", "Synthèse générale"_cp},
    {MenuCommand::PerSessionSynthesis, "MenuAnalyseGlobaleEtSessions",
     "Synthèse générale et par sessions"_cp},
    {MenuCommand::ClassSynthesis, "MenuSyntheseClasse", kClassTitle},
    {MenuCommand::Timeline, "MenuChronologie", kTimelineTitle},
    {MenuCommand::Quit, "MenuQuitter", "Quitter"},
};
inline constexpr MenuItem kFolderItems[] = {
    {MenuCommand::ChangeFolderAndSave, "MenuChangeFolderWithSauvegarde",
     "Changer de dossier et enregistrer ce changement"},
    {MenuCommand::ChangeFolderWithoutSave, "MenuChangeFolderWithoutSauvegarde",
     "Changer de dossier sans enregistrer ce changement"},
    {MenuCommand::ImportHistory, "MenuImporterHistorique",
     "Importer un historique de navigateur…"_cp},
};
inline constexpr MenuItem kReportItems[] = {
    {MenuCommand::StatisticsExport, "MenuExporterStatistiques",
     "Exporter pour les statistiques…"_cp},
    {MenuCommand::DeleteReport, "MenuSupprimerRapport", "Supprimer le rapport"},
};
inline constexpr MenuItem kInfoItems[] = {
    {MenuCommand::Help, "MenuAide", "Aide"},
    {MenuCommand::About, "MenuAproposDuLogiciel", "A propos du logiciel"},
};

inline constexpr Menu kMainMenus[] = {
    {"MenuAnalyse", "Analyse", kAnalysisItems},
    {"MenuFolder", "Dossier", kFolderItems},
    {"MenuRapport", "Rapport", kReportItems},
    {"MenuInformations", "?", kInfoItems},
};

// F1, wherever the focus is in the window, also while a run has the menus off (it then waits for
// the run's end like the menu).
inline constexpr MenuCommand kF1Command = MenuCommand::Help;

}  // namespace tovik
