/*
 * Shared shortcuts for panels: texts, sounds, buttons, sprites and the small-game host. Each looks
 * up its singleton or panel at the time of the call and does nothing, or returns an empty result,
 * when it is absent.
 */
#include "panels/PanelWiring.h"

#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/SmallGameView.h"
#include "panels/BaseBarView.h"
#include "panels/PanelPrefab.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

std::string PanelText(TextType type) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}

void PlayPanelSound(AudioClipType type) {
    if (type != AudioClipType::Empty && FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(type);
}

wf::Button* WireButton(wf::GameObject* tr, TextType label, std::function<void()> action, AudioClipType sound) {
    wf::Button* button = ToolsManager::OnClickAddListener1(tr, label);
    // With neither action nor sound no listener is added; the button is still returned.
    if (button && (action || sound != AudioClipType::Empty)) {
        button->onClick.AddListener([action = std::move(action), sound] {
            // The action runs before the sound, and an empty action still leaves a button that
            // clicks audibly.
            if (action) action();
            PlayPanelSound(sound);
        });
    }
    return button;
}

void SetPanelSprite(wf::GameObject* tr, const std::string& path) {
    if (wf::Image* image = tr ? tr->GetComponent<wf::Image>() : nullptr) image->SetSprite(path);
}

void SetPanelIcon(wf::GameObject* tr, const std::string& key) {
    const std::string* path = GameConfig::Instance ? GameConfig::Instance->m_IconConfig.GetIconsByKey(key) : nullptr;
    // A key without an icon entry is used as the sprite path itself, so callers may pass either.
    SetPanelSprite(tr, path ? *path : key);
}

wf::GameObject* CoinIcon1() {
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    return bar ? bar->GetCoinIcon1() : nullptr;
}

void OpenSmallGame(FunType type) {
    if (SmallGameView* host = UIControl::Find<SmallGameView>(ViewType::SmallGameView)) host->ShowView(type);
}

// Asks the host to close without naming a game, unlike OpenSmallGame, which passes the type.
void CloseSmallGame() {
    if (SmallGameView* host = UIControl::Find<SmallGameView>(ViewType::SmallGameView)) host->Close();
}
