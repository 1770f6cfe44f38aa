// The texts of the export's cells: UTF-8, "." before decimals, ISO 8601 date-times, durations in
// whole seconds, "true" and "false"; the empty text where a value is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// A Windows-1252 text of the core, in UTF-8.
std::string textCell(std::string_view cp1252);
std::string integerCell(long long n);
std::string integerCell(const std::optional<long long>& n);
std::string booleanCell(bool b);
// Hundredths as a decimal number with two decimals: 150 → "1.50".
std::string hundredthsCell(long long hundredths);
// A day as TOVIK writes it (dd/mm/yyyy) and a time of day: "yyyy-mm-ddThh:mm:ss", local time as
// recorded; empty when either cannot be read.
std::string dateTimeCell(std::string_view date, std::string_view time);

}  // namespace tovik
