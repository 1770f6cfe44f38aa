// A table of the texts that name the values of an enum, read both ways: an enum's value to the
// text a file writes for it, and a text read back from a file to its value. Each table answers
// for itself what an unknown text means (a None, an Other kept aside, or no value at all), so the
// lookup of a text gives only the value it names, if any.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace tovik {

template <typename Enum, std::size_t N>
using TextTable = std::array<std::pair<Enum, std::string_view>, N>;

// The text of `value`; the empty text for a value the table does not hold.
template <typename Enum, std::size_t N>
constexpr std::string_view textOf(const TextTable<Enum, N>& table, Enum value) {
    for (const auto& [named, text] : table)
        if (named == value) return text;
    return {};
}

// The value whose text is exactly `text` (case counts); nullopt for any text the table does not
// hold.
template <typename Enum, std::size_t N>
constexpr std::optional<Enum> valueOf(const TextTable<Enum, N>& table, std::string_view text) {
    for (const auto& [value, named] : table)
        if (named == text) return value;
    return std::nullopt;
}

}  // namespace tovik
