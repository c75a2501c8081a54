// Small helpers shared by the fight, the attacker row and the floating layer:
// typed child lookups, the click sound, texts and textures from the
// catalogues, and the drop checks of the mini-game objects.
#pragma once

#include <string>
#include <string_view>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "engine/GameObject.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

namespace fight {

inline wf::GameObject* Child(wf::GameObject* go, std::string_view path) {
    return go ? go->Find(wf::ObjectPath(path)) : nullptr;
}

template <typename T>
T* ChildComponent(wf::GameObject* go, std::string_view path) {
    wf::GameObject* child = Child(go, path);
    return child ? child->GetComponent<T>() : nullptr;
}

inline void SetActive(wf::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

inline void PlaySound(AudioClipType type) {
    if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(type);
}

// The mini-game manager, or nullptr before the player state is built.
inline SmallGameManager* Games() {
    UserControl* control = UserControl::Instance;
    return control ? control->m_SmallGameManager.get() : nullptr;
}

inline std::string Text(TextType type) { return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : ""; }

template <typename... Args>
std::string Text(TextType type, Args... args) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type, args...) : "";
}

// The resource key of an icon-catalogue texture ("" without one, logged there).
inline std::string Texture(std::string_view key) {
    if (!GameConfig::Instance) return "";
    const std::string* path = GameConfig::Instance->m_IconConfig.GetTexture(key);
    return path ? *path : "";
}

inline std::string IconKey(std::string_view key) {
    if (!GameConfig::Instance) return "";
    const std::string* path = GameConfig::Instance->m_IconConfig.GetIconsByKey(key);
    return path ? *path : "";
}

// Runs a season's or festival's drop check, ignoring its answer. Objects whose
// drops are not built yet have no check, and are skipped.
template <typename Game>
void CheckDrop(Game& game) {
    if constexpr (requires { game.CheckBuff(); }) (void)game.CheckBuff();
}

}  // namespace fight
