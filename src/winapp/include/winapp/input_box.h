// The input box of the access code: a prompt, a password field that shows dots, OK and Annuler.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tovik {

// What was typed, or nullopt when the operator cancels.
std::optional<std::wstring> showInputBox(HWND owner, const std::wstring& prompt,
                                         const std::wstring& title, const std::wstring& proposed);

}  // namespace tovik
