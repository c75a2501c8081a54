// TextVariants: the trilingual form of the catalogue texts. A stored text holds
// its Simplified Chinese, Traditional Chinese and English variants separated by
// backquotes; rows split it once when they are filed and pick the player's
// variant each time it is read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using TextVariantList = std::vector<std::string>;

// Splits at every backquote, keeping empty pieces: never fewer than one entry.
TextVariantList SplitTextVariants(std::string_view text);

// The variant of the player's language (SettingsLanguage of the current player
// state). Entry 0 when no player state exists yet, for language 0 or -1, and
// when the list has no entry for the language; "" for an empty list.
std::string PickTextVariant(const TextVariantList& list);
