// PanelWiring: the small pieces the frame's panels and dialogs share on top of
// the game core's button wiring, sound and widget fillers.
#pragma once

#include <functional>
#include <string>

#include "core/state/FunType.h"
#include "core/state/GameEnums.h"
#include "core/state/AudioClipType.h"
#include "core/state/TextType.h"

namespace wf {
class Button;
class GameObject;
}  // namespace wf

// The catalogue text in the player's language ("" before the hub exists).
std::string PanelText(TextType type);
// Plays `type` on the click source (nothing for Empty or without sound).
void PlayPanelSound(AudioClipType type);
// Clears the button of `tr` and writes its label (unless Empty), then binds
// `action` followed by the sound `sound`: a dialog's button answers its caller
// first and sounds after. nullptr (logged) when `tr` has no button.
wf::Button* WireButton(wf::GameObject* tr, TextType label, std::function<void()> action, AudioClipType sound);
// The picture of the Image of `tr`: a resource path, or a key of the icon catalogue.
void SetPanelSprite(wf::GameObject* tr, const std::string& path);
void SetPanelIcon(wf::GameObject* tr, const std::string& key);
// Opens the mini-game host on the panel of `type` / closes the host.
void OpenSmallGame(FunType type);
void CloseSmallGame();
// The gold icon of the currency bar that coin effects pulse, or nullptr.
wf::GameObject* CoinIcon1();
