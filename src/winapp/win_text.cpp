#include "winapp/win_text.h"

#include <windows.h>

namespace tovik {

namespace {

constexpr UINT kCodePage = 1252;

}  // namespace

std::wstring toWide(std::string_view cp1252) {
    if (cp1252.empty()) return {};
    const int size = static_cast<int>(cp1252.size());
    const int length = ::MultiByteToWideChar(kCodePage, 0, cp1252.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(kCodePage, 0, cp1252.data(), size, wide.data(), length);
    return wide;
}

std::optional<std::string> fromWide(std::wstring_view text) {
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    BOOL lossy = FALSE;
    // No best fit: a character the code page lacks must not turn into a look-alike silently.
    const int length = ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size,
                                             nullptr, 0, nullptr, &lossy);
    if (lossy || length <= 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data(), length,
                          nullptr, &lossy);
    if (lossy) return std::nullopt;
    return out;
}

std::wstring withCrLf(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r') {
            out += L"\r\n";
            if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else if (c == L'\n') {
            out += L"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tovik
