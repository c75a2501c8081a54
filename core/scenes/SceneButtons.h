// SceneButtons: the wiring the start screens share: a button found by path
// under a root gets exactly one listener, and a text found by path gets its
// text. A wired child without a button is named in the log ("transform:" +
// name) and stays inert. Click sounds join once the game's sound exists.
// Texts come from the text catalogue.
#pragma once

#include <functional>
#include <string>

#include "tables/texts/ScreenText.h"
#include "tables/texts/TextType.h"

namespace wf {
class GameObject;
}

namespace SceneButtons {

// Clears the listeners of the Button at `path` under `root` and adds `action`.
bool Wire(wf::GameObject* root, const char* path, std::function<void()> action);
// The same for the Button on `button` itself.
bool Wire(wf::GameObject* button, std::function<void()> action);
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
