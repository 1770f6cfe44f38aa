// One line of a stream read as bytes, the same on every host.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace tovik {

// The next line of `in` without its LF or CR LF end; nullopt at the end of the input.
std::optional<std::string> readStreamLine(std::FILE* in);

}  // namespace tovik
