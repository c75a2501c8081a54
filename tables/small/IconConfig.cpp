/*
 * Files picture paths in two separate maps, one for sprites and one for textures, so a name may
 * stand once in each. The texture lookup reads its own map alone.
 */
#include "tables/small/IconConfig.h"

#include "engine/Log.h"
#include "tables/small/CatalogueFiling.h"

namespace {

bool AddPath(wf::OrderedMap<std::string, std::string>& map, std::string_view mapName, std::string_view url,
             std::string_view name) {
    // The folder goes into the value only: "Art/Common/" and "Video" give the path
    // "Art/Common/Video" under the key "Video", so url must end in its slash.
    const std::string key(name);
    return FileCatalogueRow(map, mapName, key, std::string(url) + key);
}

}  // namespace

bool IconConfig::InitIcons(std::string_view url, std::string_view name) {
    return AddPath(m_Icons, "m_Icons", url, name);
}

bool IconConfig::InitIconsTexture(std::string_view url, std::string_view name) {
    return AddPath(m_IconsTexture, "m_IconsTexture", url, name);
}

const std::string* IconConfig::GetTexture(std::string_view key) const {
    std::string plain(key);
    const std::string* path = m_IconsTexture.Find(plain);
    if (path == nullptr) wf::Log::Error("m_IconsTexture:" + plain);
    return path;
}
