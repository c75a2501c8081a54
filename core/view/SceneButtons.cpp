/*
 * Resolves paths under a root through one lookup that treats a null root like a missing child.
 * What follows a miss depends on the call: wiring logs an error, setting a text returns false,
 * reading one gives an empty string, and activating does nothing. The catalogue texts come from
 * the GameConfig instance and need no root.
 */
#include "core/view/SceneButtons.h"

#include "core/tools/ToolsManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

namespace SceneButtons {

namespace {
wf::GameObject* At(wf::GameObject* root, const char* path) { return root ? root->Find(path) : nullptr; }
}  // namespace

void Wire(wf::GameObject* root, const char* path, std::function<void()> action, AudioClipType sound) {
    wf::GameObject* object = At(root, path);
    if (!object) {
        wf::Log::Error(std::string("transform:") + path);
        return;
    }
    // Only a missing object is caught above; one without a button is left to this call to deal
    // with.
    ToolsManager::OnClickAddListener(object, std::move(action), sound);
}

bool SetText(wf::GameObject* root, const char* path, const std::string& text) {
    wf::GameObject* object = At(root, path);
    wf::Text* widget = object ? object->GetComponent<wf::Text>() : nullptr;
    if (widget) widget->SetText(text);
    // False covers both a missing object and an object that has no Text component.
    return widget != nullptr;
}

std::string TextOf(wf::GameObject* root, const char* path) {
    wf::GameObject* object = At(root, path);
    wf::Text* widget = object ? object->GetComponent<wf::Text>() : nullptr;
    return widget ? widget->GetText() : std::string();
}

std::string Catalogue(ScreenText type) {
    // The instance is tested on each call, so a text asked for too early is empty, and asking
    // again later can succeed.
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}

std::string Catalogue(TextType type) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}

void SetActive(wf::GameObject* root, const char* path, bool active) {
    if (wf::GameObject* object = At(root, path)) object->SetActive(active);
}

}  // namespace SceneButtons
