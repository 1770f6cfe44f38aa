#include "presenter/sort_user_names.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/text.h"

namespace tovik {

namespace {

// Blanks, then punctuation and symbols in the order usual collations give them; the other
// characters that are neither letters nor digits follow, by code.
constexpr std::string_view kSymbolOrder = "\t\n\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";

struct Weight {
    std::uint16_t primary;
    std::uint8_t secondary;  // 0 for a plain character, the lower-case code of an accented one
};

// The letters of Windows-1252 above 127, each as the plain letters it sorts as ("" when none).
std::string_view baseLetters(unsigned char c) {
    static constexpr std::array<std::string_view, 128> kHigh = [] {
        std::array<std::string_view, 128> table{};
        const auto set = [&table](unsigned char code, std::string_view letters) {
            table[code - 128] = letters;
        };
        set(0x83, "f");
        for (unsigned char code : {0x8A, 0x9A}) set(code, "s");
        for (unsigned char code : {0x8C, 0x9C}) set(code, "oe");
        for (unsigned char code : {0x8E, 0x9E}) set(code, "z");
        for (unsigned char code : {0x9F, 0xDD, 0xFD, 0xFF}) set(code, "y");
        for (unsigned char base : {0xC0, 0xE0}) {
            for (int i = 0; i < 6; ++i) set(static_cast<unsigned char>(base + i), "a");
            set(base + 0x06, "ae");
            set(base + 0x07, "c");
            for (int i = 8; i < 12; ++i) set(static_cast<unsigned char>(base + i), "e");
            for (int i = 12; i < 16; ++i) set(static_cast<unsigned char>(base + i), "i");
            set(base + 0x10, "d");
            set(base + 0x11, "n");
            for (int i = 0x12; i < 0x17; ++i) set(static_cast<unsigned char>(base + i), "o");
            set(base + 0x18, "o");
            for (int i = 0x19; i < 0x1D; ++i) set(static_cast<unsigned char>(base + i), "u");
            set(base + 0x1E, "th");
        }
        set(0xDF, "ss");
        return table;
    }();
    return c < 128 ? std::string_view() : kHigh[c - 128];
}

constexpr std::uint16_t kDigits = 400;
constexpr std::uint16_t kLetters = 500;

std::uint16_t plainWeight(unsigned char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint16_t>(kDigits + (c - '0'));
    if (c >= 'a' && c <= 'z') return static_cast<std::uint16_t>(kLetters + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(kLetters + (c - 'A'));
    const std::size_t known = kSymbolOrder.find(static_cast<char>(c));
    if (known != std::string_view::npos) return static_cast<std::uint16_t>(1 + known);
    return static_cast<std::uint16_t>(kSymbolOrder.size() + 1 + c);
}

std::vector<Weight> weights(std::string_view name) {
    std::vector<Weight> out;
    out.reserve(name.size());
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        const std::string_view letters = baseLetters(c);
        if (letters.empty()) {
            out.push_back({plainWeight(c), 0});
            continue;
        }
        // The same accent in either case weighs the same: case never counts. A ligature comes
        // after its letters written apart.
        const auto accent = static_cast<std::uint8_t>(foldCase(ch));
        for (char letter : letters)
            out.push_back({plainWeight(static_cast<unsigned char>(letter)), accent});
    }
    return out;
}

template <typename Key>
int compareBy(const std::vector<Weight>& a, const std::vector<Weight>& b, Key key) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (key(a[i]) != key(b[i])) return key(a[i]) < key(b[i]) ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int compareUserNames(std::string_view a, std::string_view b) {
    const std::vector<Weight> wa = weights(a);
    const std::vector<Weight> wb = weights(b);
    const int primary = compareBy(wa, wb, [](const Weight& w) { return w.primary; });
    if (primary != 0) return primary;
    return compareBy(wa, wb, [](const Weight& w) { return w.secondary; });
}

void sortUserNames(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return compareUserNames(a, b) < 0;
    });
}

}  // namespace tovik
