/*
 * Fills panels from templates and reaches their widgets by path. The path helpers accept a null
 * root and ignore a missing object, so callers need not test first.
 */
#include "panels/PanelPrefab.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"

bool LoadPanelPrefab(wf::GameObject& panel, const std::string& path) {
    std::shared_ptr<const wf::Template> prefab = wf::Resources::LoadTemplate(path);
    wf::Engine* engine = panel.GetEngine();
    // Tested before anything is changed, so a failed load leaves the panel as it was.
    if (!prefab || !engine) {
        wf::Log::Error("ResourcesLoadPrefabs url:" + path);
        return false;
    }
    const wf::GameObject& root = prefab->Root();
    panel.Transform() = root.Transform();
    // Only the root's children are copied, with the panel as parent; components on the root itself
    // do not come along.
    for (size_t i = 0; i < root.ChildCount(); ++i) engine->Instantiate(*root.Child(i), &panel);
    return true;
}

wf::Text* TextAt(wf::GameObject* root, const std::string& path) {
    wf::GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<wf::Text>() : nullptr;
}

void SetTextAt(wf::GameObject* root, const std::string& path, const std::string& value) {
    if (wf::Text* text = TextAt(root, path)) text->SetText(value);
}

void SetActiveAt(wf::GameObject* root, const std::string& path, bool active) {
    wf::GameObject* object = root ? root->Find(path) : nullptr;
    if (object) object->SetActive(active);
}
