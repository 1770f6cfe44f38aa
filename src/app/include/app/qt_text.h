// The edge between the Windows-1252 texts of the logic and the QString of the widgets.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tovik {

QString toQString(std::string_view cp1252);

// A character that Windows-1252 lacks becomes "?".
std::string fromQString(const QString& text);

// False when the text holds a character that Windows-1252 lacks; `out` is then unusable.
bool fromQStringExact(const QString& text, std::string& out);

// A text of the logic as a widget shows it: CR LF (and a lone CR) become line breaks.
QString toDisplayText(std::string_view cp1252);

// Twips (1/1440 inch) to pixels at 15 twips a pixel.
constexpr int twips(int t) {
    return (t + 7) / 15;
}

}  // namespace tovik
