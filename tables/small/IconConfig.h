// IconConfig: every picture the panels pick by a text key (buttons, stars,
// coins, chests, equipment, gems, festivals, troublemakers and their borders,
// node states), and the two particle textures. The catalogue holds resource
// paths; the presentation layer turns a path into a sprite or texture.
#pragma once

#include <string>
#include <string_view>

#include "engine/OrderedMap.h"

class IconConfig {
public:
    IconConfig() = default;
    // Files every sprite and texture path; reads ChallengeMaxBoss of the hub
    // for the troublemaker pictures.
    void Init();
    // Adds url + name under the key name; a key filed twice is logged, not
    // added, and false so that filing stops.
    bool InitIcons(std::string_view url, std::string_view name);
    bool InitIconsTexture(std::string_view url, std::string_view name);

    // The sprite path of key; else the one of the player's language index, "_"
    // and key ("tag_already_have" -> "2_tag_already_have" in English); else
    // nullptr with the log line "m_Icons:" + the language key.
    const std::string* GetIconsByKey(std::string_view key) const;
    // The texture path of key, or nullptr with the log line "m_IconsTexture:" + key.
    const std::string* GetTexture(std::string_view key) const;

    const wf::OrderedMap<std::string, std::string>& GetIcons() const { return m_Icons; }
    const wf::OrderedMap<std::string, std::string>& GetIconsTexture() const { return m_IconsTexture; }

private:
    wf::OrderedMap<std::string, std::string> m_Icons;
    wf::OrderedMap<std::string, std::string> m_IconsTexture;
};
