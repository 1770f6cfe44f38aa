// The browser's UTF-8 texts as a trace holds them (Windows-1252, one byte a character): an
// address stays exact, a title stays readable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovik {

// The address with every byte that the trace layout or Windows-1252 cannot carry as it is
// written as %XX: bytes from 0x80 up (the UTF-8 of non-ASCII characters, exactly as a browser
// sends them), control characters, blanks and double quotes. Every other byte stays, so the
// address is the same address.
std::string traceAddress(std::string_view utf8);

// The title in Windows-1252: characters of the code page as they are; a Latin letter with a mark
// the code page lacks (ā, ł, ő, č …) as its base letter; a few signs as their usual equivalent
// (‐ ‑ ‒ − as "-", ′ as "'", ″ as "''", … ellipsis kept); any other character, and any byte that
// is not valid UTF-8, as "?". Control characters become blanks. `replaced` counts the characters
// that were not kept as they are.
std::string traceTitle(std::string_view utf8, std::size_t& replaced);

}  // namespace tovik
