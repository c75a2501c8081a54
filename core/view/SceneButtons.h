// SceneButtons: what the start screens share: buttons found by path under a
// root, wired through ToolsManager::OnClickAddListener (one listener, the click
// sound, then the action; a child without a button is named in the log as
// "transform:" + name and stays inert), texts set by path, and the text
// catalogue's texts.
#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"

#include "core/state/AudioClipType.h"
#include "tables/texts/ScreenText.h"
#include "core/state/TextType.h"

namespace wf {
class GameObject;
}

namespace SceneButtons {

// A call of `action` on `self` that does nothing once `self` is gone (buttons
// may outlive the component that wired them).
template <typename C>
std::function<void()> Bound(C* self, void (C::*action)()) {
    return [handle = wf::Handle<C>(self), action] {
        if (C* target = handle.Get()) (target->*action)();
    };
}

// Wires the Button at `path` under `root` to `action` with the click sound.
void Wire(wf::GameObject* root, const char* path, std::function<void()> action, AudioClipType sound);
// Sets the Text at `path` under `root`; false when there is none.
bool SetText(wf::GameObject* root, const char* path, const std::string& text);
// The Text's text at `path` under `root`, or "" when there is none.
std::string TextOf(wf::GameObject* root, const char* path);
// A catalogue text in the player's language; "" before the catalogues exist.
std::string Catalogue(ScreenText type);
std::string Catalogue(TextType type);
// Activates or hides the object at `path` under `root`.
void SetActive(wf::GameObject* root, const char* path, bool active);

}  // namespace SceneButtons
