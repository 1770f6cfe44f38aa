// How wide a text of the picture is, without any toolkit: the advance widths of Arial (the same
// as Helvetica's and Liberation Sans's), the first font the picture names. The SVG file, the
// window and the PNG image place their texts with these widths, so that none runs into another.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

// Width in pixels of a Windows-1252 text at `size` pixels; bold texts are counted wider.
double textWidth(std::string_view cp1252, double size, bool bold = false);

// The text when it is at most `maxWidth` wide, otherwise its longest start followed by "…" that
// is; empty when not even one character and the "…" fit.
std::string fitText(std::string_view cp1252, double size, double maxWidth, bool bold = false);

}  // namespace tovik
