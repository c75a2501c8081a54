// BuffNumberText: the number texts of the recipe rows, decimal with "." and an
// optional exponent ("1.01", "8.72E+30"), read the same on every machine.
#pragma once

#include <string_view>

// Parses a number text; a text that is not one logs and gives 0.
double ParseBuffNumber(std::string_view text);
