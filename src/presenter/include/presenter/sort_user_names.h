// The order of the users list: alphabetical without regard to case or accents, as French readers
// expect, the same on every front end and host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik {

// Negative, zero or positive as `a` sorts before, with or after `b` (Windows-1252 texts). Letters
// are compared first without their accents, then an unaccented letter comes before an accented
// one; a ligature sorts as its two letters ("œ" as "oe"), after them when all else is equal;
// case never counts. Blanks and punctuation come
// before digits, digits before letters.
int compareUserNames(std::string_view a, std::string_view b);

// Sorts the names by compareUserNames; names that compare equal keep their order.
void sortUserNames(std::vector<std::string>& names);

}  // namespace tovik
