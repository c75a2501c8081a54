/*
 * Prepares a hosted panel when it wakes: translates its labels, sets the headline and binds the
 * close button. gameID, headline and body are read during Awake, so a derived panel has to set
 * them before calling it. Parts that are not found are skipped, leaving the template's words.
 */
#include "minigames/HostedPanel.h"

#include <vector>

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameView.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

wf::GameObject& HostedPanel::Body() {
    wf::GameObject* child = body.empty() ? nullptr : Owner().Find(body);
    return child ? *child : Owner();
}

// Only labels containing a backtick are translated; other text stays as it is.
void HostedPanel::LocaliseLabels(wf::GameObject& root) {
    std::vector<wf::Text*> labels;
    root.GetComponentsInChildren(labels, true);
    for (wf::Text* label : labels) {
        if (label->GetText().find('`') != std::string::npos)
            label->SetText(ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage(label->GetText())));
    }
}

void HostedPanel::Awake() {
    LocaliseLabels(Owner());
    const GameConfig* config = GameConfig::Instance;
    wf::GameObject* title = Body().Find("Popup/Headline/Text");
    wf::Text* text = title ? title->GetComponent<wf::Text>() : nullptr;
    if (text && config) {
        // A positive gameID wins over headline, even if its row is not found.
        if (gameID > 0) {
            if (const SmallGameInfo* info = config->m_SmallGameConfig.GetGamesByID(gameID)) text->SetText(info->GetName());
        } else if (!headline.empty()) {
            if (auto type = ParseEnum<TextType>(headline)) {
                text->SetText(config->m_TextConfig.GetText(*type));
            } else {
                wf::Log::Error("headline:" + headline);
            }
        }
    }
    ToolsManager::OnClickAddListener(Body().Find("Popup/Close Button"), [this] { Close(); }, AudioClipType::ButtonClick);
}

void HostedPanel::Close() {
    Views().CloseHostedView();
}
