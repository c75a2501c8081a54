/*
 * Finds a child by path under a root, then wires, fills, reads or toggles it; a null root and a
 * missing child are handled alike. Both Wire forms end in one helper, and both Catalogue forms
 * read the text table of the GameConfig instance. No state is kept between calls.
 */
#include "core/scenes/SceneButtons.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

namespace SceneButtons {

namespace {
wf::GameObject* At(wf::GameObject* root, const char* path) { return root ? root->Find(path) : nullptr; }
}  // namespace

namespace {
bool WireNamed(wf::GameObject* object, const std::string& name, std::function<void()> action) {
    wf::Button* button = object ? object->GetComponent<wf::Button>() : nullptr;
    if (!button) {
        wf::Log::Error("transform:" + name);
        return false;
    }
    // Clearing first keeps repeated wiring from stacking: after two Wire calls on one button, a
    // click runs just the later action.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
    return true;
}
}  // namespace

bool Wire(wf::GameObject* root, const char* path, std::function<void()> action) {
    wf::GameObject* object = At(root, path);
    // The log names the object when it exists without a Button, and the searched path when nothing
    // was found there.
    return WireNamed(object, object ? object->Name() : std::string(path), std::move(action));
}

bool Wire(wf::GameObject* button, std::function<void()> action) {
    return WireNamed(button, button ? button->Name() : std::string("(none)"), std::move(action));
}

bool SetText(wf::GameObject* root, const char* path, const std::string& text) {
    wf::GameObject* object = At(root, path);
    wf::Text* widget = object ? object->GetComponent<wf::Text>() : nullptr;
    if (widget) widget->SetText(text);
    return widget != nullptr;
}

std::string TextOf(wf::GameObject* root, const char* path) {
    wf::GameObject* object = At(root, path);
    wf::Text* widget = object ? object->GetComponent<wf::Text>() : nullptr;
    return widget ? widget->GetText() : std::string();
}

std::string Catalogue(ScreenText type) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}

std::string Catalogue(TextType type) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}

void SetActive(wf::GameObject* root, const char* path, bool active) {
    if (wf::GameObject* object = At(root, path)) object->SetActive(active);
}

}  // namespace SceneButtons
