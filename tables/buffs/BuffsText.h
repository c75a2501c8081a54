// BuffsText: the text and number forms of the recipe rows: trilingual texts
// (variants separated by backquotes, Simplified Chinese, Traditional Chinese,
// English) and the locale-free decimal number texts ("1.01", "8.72E+30").
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits at every backquote; never fewer than one entry.
std::vector<std::string> SplitBuffText(std::string_view text);
// The variant of the player's language; the first when there is no player
// state, the language is 0 or unset, or the list lacks it; "" for an empty list.
std::string PickBuffText(const std::vector<std::string>& variants);
// Parses a decimal number text; a text that is not one logs and gives 0.
double ParseBuffNumber(std::string_view text);
