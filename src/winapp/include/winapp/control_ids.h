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

// The commands of the menus (presenter/menu_model.h) take the identifiers from here up, in the
// order of MenuCommand.
inline constexpr int kFirstMenuCommandId = 201;

}  // namespace tovik::winapp
