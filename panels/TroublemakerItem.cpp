/*
 * Draws one boss entry of a list whose length is ChallengeMaxBoss. updateItem takes the boss from
 * dataIndex, reads the player's kill count for it and uses that count to find the grade, which
 * supplies the border, the stars and the bar's goal.
 */
#include "panels/TroublemakerItem.h"

#include <string>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/PanelWiring.h"
#include "tables/GameConfig.h"

void TroublemakerItem::Fields(wf::FieldList<TroublemakerItem>& f) {
    f.Add("m_Avatar", &TroublemakerItem::m_Avatar)
        .Add("m_Border", &TroublemakerItem::m_Border)
        .Add("m_Stars", &TroublemakerItem::m_Stars)
        .Add("m_Bar", &TroublemakerItem::m_Bar)
        .Add("m_TextAction", &TroublemakerItem::m_TextAction)
        .Add("m_TextNum", &TroublemakerItem::m_TextNum);
}

// Without a loaded config the list is empty.
int TroublemakerItem::SourceCount() const { return GameConfig::Instance ? GameConfig::Instance->ChallengeMaxBoss : 0; }

void TroublemakerItem::updateItem() {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    // A negative index means no boss is assigned yet; the item then keeps its present look.
    if (dataIndex < 0 || !player || !GameConfig::Instance) return;
    const GameConfig& config = *GameConfig::Instance;
    if (wf::Image* avatar = m_Avatar.Get()) SetPanelIcon(&avatar->Owner(), std::to_string(dataIndex));
    const ChallengeBossData* kills = player->ChallengeBossDatas.Find(dataIndex);
    // A boss without a record counts as 0 kills.
    const int k = kills ? kills->Num : 0;
    const ChallengeBossInfo* grade = config.m_MonstersConfig.GetChallengeBossInfos(k);
    if (wf::Text* action = m_TextAction.Get())
        action->SetText(config.m_TextConfig.GetText(TextType::WPText43,
                                                   ToolsManager::NumFormat(config.m_MonstersConfig.GetBossNumPro(dataIndex))));
    // The avatar and bonus text are already set by now. Without a grade, the border, stars, bar
    // and count stay unchanged.
    if (!grade) return;
    if (wf::Image* border = m_Border.Get()) SetPanelIcon(&border->Owner(), "Border" + std::to_string(grade->Border));
    ToolsUI::SetStars2(m_Stars.Get(), grade->Stars);
    // With 3 kills and a grade Num of 10, the bar and the text below both receive 3 and 10.
    ToolsUI::SetBar(m_Bar.Get(), k, grade->Num, "");
    if (wf::Text* num = m_TextNum.Get()) num->SetText(config.m_TextConfig.GetText(TextType::WPText44, k, grade->Num));
}
