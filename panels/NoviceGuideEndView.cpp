/*
 * Awake wires and hides the button; each OnEnable then types out Config201, and the end of that
 * tween brings up the button and the signature. Closing goes through the FullView frame, not
 * through this panel.
 */
#include "panels/NoviceGuideEndView.h"

#include "core/tools/ToolsManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "panels/FullView.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/UIControl.h"

namespace {
constexpr float kLetterTyping = 4;
}  // namespace

void NoviceGuideEndView::Awake() {
    wf::GameObject* button = Owner().Find("View/Button");
    ToolsManager::OnClickAddListener(
        button, TextType::Text3,
        [] {
            if (FullView* frame = UIControl::Find<FullView>(ViewType::FullView)) frame->Close();
        },
        AudioClipType::ButtonClick);
    if (button) button->SetActive(false);
}

void NoviceGuideEndView::OnEnable() {
    wf::Text* desc = TextAt(&Owner(), "View/Desc");
    if (!desc) return;
    // Typing runs on after this method returns, so the completion holds a handle and does nothing
    // if the panel has gone by then.
    wf::Handle<wf::GameObject> self = Owner().GetHandle();
    wf::Tweens::Typing(*desc, PanelText(TextType::Config201), kLetterTyping)
        .SetEase(wf::Ease::Linear)
        .OnComplete([self] {
            wf::GameObject* view = self.Get();
            if (!view) return;
            SetActiveAt(view, "View/Button", true);
            SetTextAt(view, "View/Name", PanelText(TextType::Config202));
        });
}
