// The identifiers of the main window's class, controls and commands, shared with the helper that
// reads the window's lists from outside in the tests.
#pragma once

namespace tovik::winapp {

inline constexpr wchar_t kMainWindowClass[] = L"TovikAtMainWindow";

enum ControlId : int {
    kFolderBoxId = 101,
    kUserListId,
    kSessionListId,
    kReportBoxId,
};

enum CommandId : int {
    kGlobalSynthesisCommand = 201,
    kPerSessionSynthesisCommand,
    kClassSynthesisCommand,
    kTimelineCommand,
    kQuitCommand,
    kChangeFolderAndSaveCommand,
    kChangeFolderWithoutSaveCommand,
    kDeleteReportCommand,
    kHelpCommand,
    kAboutCommand,
    kImportHistoryCommand,
    kStatisticsExportCommand,
};

}  // namespace tovik::winapp
