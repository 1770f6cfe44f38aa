// Numbers of a drawing written with one decimal, by hand: the same bytes whatever the locale.
#pragma once

#include <string>

namespace tovik {

// 12 -> "12.0", -3.25 -> "-3.3" (halves away from zero).
std::string fixedNumber(double value);

}  // namespace tovik
