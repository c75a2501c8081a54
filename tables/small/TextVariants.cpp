/*
 * Splits a stored text into its language variants and picks one by the player's language index.
 */
#include "tables/small/TextVariants.h"

#include "core/loop/UserControl.h"

TextVariantList SplitTextVariants(std::string_view text) {
    TextVariantList parts;
    size_t start = 0;
    // The end of the text counts as a last separator, so "a`b" gives "a" and "b", and "" gives one
    // empty piece.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '`') {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string PickTextVariant(const TextVariantList& list) {
    if (list.empty()) return {};
    int language = 0;
    if (UserControl::Instance != nullptr && UserControl::Instance->m_SData != nullptr) {
        language = UserControl::Instance->m_SData->SettingsLanguage;
    }
    // The lower bound comes first, so -1 never reaches the cast to size_t.
    if (language >= 1 && static_cast<size_t>(language) < list.size()) return list[language];
    return list[0];
}
