#include "tables/small/IconConfig.h"

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "tables/small/CatalogueFiling.h"

namespace {

bool AddPath(wf::OrderedMap<std::string, std::string>& map, std::string_view mapName, std::string_view url,
             std::string_view name) {
    const std::string key(name);
    return FileCatalogueRow(map, mapName, key, std::string(url) + key);
}

// Language index of the player; 0 before a player state exists, as for texts.
int PlayerLanguage() {
    if (UserControl::Instance == nullptr || UserControl::Instance->m_SData == nullptr) return 0;
    return UserControl::Instance->m_SData->SettingsLanguage;
}

}  // namespace

bool IconConfig::InitIcons(std::string_view url, std::string_view name) {
    return AddPath(m_Icons, "m_Icons", url, name);
}

bool IconConfig::InitIconsTexture(std::string_view url, std::string_view name) {
    return AddPath(m_IconsTexture, "m_IconsTexture", url, name);
}

const std::string* IconConfig::GetIconsByKey(std::string_view key) const {
    std::string plain(key);
    if (const std::string* path = m_Icons.Find(plain)) return path;
    const std::string languageKey = std::to_string(PlayerLanguage()) + "_" + plain;
    if (const std::string* path = m_Icons.Find(languageKey)) return path;
    wf::Log::Error("m_Icons:" + languageKey);
    return nullptr;
}

const std::string* IconConfig::GetTexture(std::string_view key) const {
    std::string plain(key);
    const std::string* path = m_IconsTexture.Find(plain);
    if (path == nullptr) wf::Log::Error("m_IconsTexture:" + plain);
    return path;
}
