/*
 * Splits the recipe rows' texts into variants, picks one by the player's language setting, and
 * reads their number texts.
 */
#include "tables/buffs/BuffsText.h"

#include <charconv>

#include "core/loop/UserControl.h"
#include "engine/Log.h"

std::vector<std::string> SplitBuffText(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The loop runs one step past the end so that the last part is closed too: "a`" gives "a"
        // and "".
        if (i == text.size() || text[i] == '`') {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string PickBuffText(const std::vector<std::string>& variants) {
    if (variants.empty()) return {};
    int language = 0;
    if (UserControl::Instance != nullptr && UserControl::Instance->m_SData != nullptr) {
        language = UserControl::Instance->m_SData->SettingsLanguage;
    }
    if (language >= 1 && static_cast<size_t>(language) < variants.size()) return variants[language];
    return variants[0];
}

double ParseBuffNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A partial read also fails: "1.5x" gives 0, not 1.5.
    if (ec != std::errc() || ptr != end) {
        wf::Log::Error("number:" + std::string(text));
        return 0;
    }
    return value;
}
