// PanelPrefab: the bars and the dialog layer keep their widgets in panel
// templates under "UIPrefabs/" so the main scene only names them. A panel whose
// scene object gives a template path fills itself from it when it wakes: the
// template root's rectangle becomes the panel's and its children become the
// panel's children. Panels built in code (tests) leave the path empty.
#pragma once

#include <string>

namespace wf {
class GameObject;
class Text;
}  // namespace wf

// False, with the line "ResourcesLoadPrefabs url:" + path, when the template is missing.
bool LoadPanelPrefab(wf::GameObject& panel, const std::string& path);

// The Text at `path` under `root`, or nullptr.
wf::Text* TextAt(wf::GameObject* root, const std::string& path);
// Writes `value` into the Text at `path` under `root` when there is one.
void SetTextAt(wf::GameObject* root, const std::string& path, const std::string& value);
// Shows or hides the object at `path` under `root` when there is one.
void SetActiveAt(wf::GameObject* root, const std::string& path, bool active);
