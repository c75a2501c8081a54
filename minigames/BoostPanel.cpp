/*
 * Spaces a panel's redraws by the game tick and gives it child lookups that quietly do nothing
 * when the path or the widget yields null.
 */
#include "minigames/BoostPanel.h"

#include "core/loop/UserControl.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

void BoostPanel::Update() {
    const UserControl* control = UserControl::Instance;
    if (!control || UpdataTimer > static_cast<float>(control->m_CurrentTimer)) return;
    // At tick 41 the next redraw waits for 42. UpdataTimer starts at 0, so the first Update with a
    // control redraws at once.
    UpdataTimer = static_cast<float>(control->m_CurrentTimer + 1);
    Refresh();
}

wf::GameObject* BoostPanel::At(const std::string& path) { return Body().Find(path); }

void BoostPanel::SetShown(const std::string& path, bool shown) {
    if (wf::GameObject* object = At(path)) object->SetActive(shown);
}

void BoostPanel::SetText(const std::string& path, const std::string& text) {
    wf::GameObject* object = At(path);
    if (wf::Text* label = object ? object->GetComponent<wf::Text>() : nullptr) label->SetText(text);
}

std::string BoostPanel::Text(TextType type) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}
