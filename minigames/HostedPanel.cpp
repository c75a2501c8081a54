#include "minigames/HostedPanel.h"

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

wf::GameObject& HostedPanel::Body() {
    wf::GameObject* child = body.empty() ? nullptr : Owner().Find(body);
    return child ? *child : Owner();
}

void HostedPanel::Awake() {
    const GameConfig* config = GameConfig::Instance;
    wf::GameObject* title = Body().Find("Popup/Headline/Text");
    wf::Text* text = title ? title->GetComponent<wf::Text>() : nullptr;
    if (text && config) {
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
    if (SmallGameView* host = UIControl::Find<SmallGameView>(ViewType::SmallGameView)) host->Close();
}
