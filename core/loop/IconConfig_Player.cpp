// IconConfig's lookup of a picture in the live player's language.
#include <string>

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "tables/small/IconConfig.h"

namespace {

// Language index of the player; 0 before a player state exists, as for texts.
int PlayerLanguage() {
    if (UserControl::Instance == nullptr || UserControl::Instance->m_SData == nullptr) return 0;
    return UserControl::Instance->m_SData->SettingsLanguage;
}

}  // namespace

const std::string* IconConfig::GetIconsByKey(std::string_view key) const {
    std::string plain(key);
    if (const std::string* path = m_Icons.Find(plain)) return path;
    const std::string languageKey = std::to_string(PlayerLanguage()) + "_" + plain;
    if (const std::string* path = m_Icons.Find(languageKey)) return path;
    wf::Log::Error("m_Icons:" + languageKey);
    return nullptr;
}
