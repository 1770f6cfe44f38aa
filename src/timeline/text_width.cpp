#include "timeline/text_width.h"

#include <cstdint>
#include <iterator>

#include "text/cp1252.h"

namespace tovik {

namespace {

// Thousandths of the font size, for the Windows-1252 characters 0x20 to 0xFF (a control
// character is drawn as a space; a code Windows-1252 leaves free counts as a digit).
constexpr std::uint16_t kAdvance[] = {
    // NOLINT(*-avoid-c-arrays): counted below
    // 0x20 - 0x3F: space ! " # $ % & ' ( ) * + , - . / 0-9 : ; < = > ?
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  //
    // 0x40 - 0x5F: @ A-Z [ \ ] ^ _
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  //
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   //
    // 0x60 - 0x7F: ` a-z { | } ~ DEL
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  //
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 278,  //
    // 0x80 - 0x9F: € . ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ . Ž . . ‘ ’ “ ” • – — ˜ ™ š › œ . ž Ÿ
    556, 556, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 556, 611, 556,  //
    556, 222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 556, 500, 667,   //
    // 0xA0 - 0xBF
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,  //
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,  //
    // 0xC0 - 0xDF: À-Ö × Ø-ß
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,  //
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,   //
    // 0xE0 - 0xFF: à-ö ÷ ø-ÿ
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,  //
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,  //
};
static_assert(std::size(kAdvance) == 0x100 - 0x20);

// Arial Bold's letters are about a tenth wider than the regular ones.
constexpr double kBoldFactor = 1.1;

constexpr std::string_view kEllipsis = "…"_cp;

double advance(char c, double size, bool bold) {
    const auto code = static_cast<unsigned char>(c);
    const std::uint16_t units = code < 0x20 ? kAdvance[0] : kAdvance[code - 0x20];
    return units * size / 1000.0 * (bold ? kBoldFactor : 1.0);
}

}  // namespace

double textWidth(std::string_view cp1252, double size, bool bold) {
    double width = 0;
    for (char c : cp1252) width += advance(c, size, bold);
    return width;
}

std::string fitText(std::string_view cp1252, double size, double maxWidth, bool bold) {
    if (textWidth(cp1252, size, bold) <= maxWidth) return std::string(cp1252);
    const double room = maxWidth - textWidth(kEllipsis, size, bold);
    std::size_t kept = 0;
    double width = 0;
    // The sums are of thousandths: a rounding error must not lose a character that fits.
    while (kept < cp1252.size() && width + advance(cp1252[kept], size, bold) <= room + 1e-9)
        width += advance(cp1252[kept++], size, bold);
    // A blank just before the "…" would look like a cut word.
    while (kept > 0 && cp1252[kept - 1] == ' ') --kept;
    if (kept == 0) return {};
    return std::string(cp1252.substr(0, kept)) + std::string(kEllipsis);
}

}  // namespace tovik
