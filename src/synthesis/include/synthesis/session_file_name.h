// The name of a session's synthesis file: the user's name, "_synt_", then the date and time of
// the session line picked by character position (yymmdd_hhmmss), then ".csv".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// nullopt when the session line is not in the expected form: no space between date and time, or
// picked characters that cannot stand in a file name (a separator among them, so that the file
// always lies beside the grouped file); also when the user's name holds a separator.
[[nodiscard]] std::optional<std::string> sessionFileName(std::string_view user,
                                                         std::string_view sessionLine);

}  // namespace tovik
