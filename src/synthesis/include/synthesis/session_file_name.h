// The name of a file of one session: the user's name, an infix ("_synt_" for the synthesis file),
// then the date and time of the session line picked by character position (yymmdd_hhmmss), then
// an extension (".csv" for the synthesis file).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// nullopt when the session line is not in the expected form: no space between date and time, or
// picked characters that cannot stand in a file name (a separator among them, so that the file
// always lies beside the grouped file); also when the user's name holds a separator.
[[nodiscard]] std::optional<std::string> sessionFileName(std::string_view user,
                                                         std::string_view sessionLine,
                                                         std::string_view infix = "_synt_",
                                                         std::string_view extension = ".csv");

}  // namespace tovik
