/*
 * Binds the widgets once in Awake and then redraws them from the boost that the subclass's Boost()
 * finds in the shared SmallGameManager. The button only forwards its press to ButtonBuy, without a
 * redraw callback, so a start shows at the next Refresh.
 */
#include "minigames/GameAdBoostViews.h"

#include <string>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameManager.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

namespace {

SmallGameManager* Games() {
    return UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
}

wf::Text* TextAt(wf::GameObject* object) { return object ? object->GetComponent<wf::Text>() : nullptr; }

}  // namespace

void GameAdBoostView::Awake() {
    BoostPanel::Awake();
    m_TimerGo = At("Timer");
    m_Timer = TextAt(m_TimerGo);
    ButtonADImage = At("ButtonAD/Reward/Image");
    ButtonADText = TextAt(At("ButtonAD/Reward/Text"));
    SetText("ButtonAD/Label", Text(TextType::WPText8));
    ToolsUI::SetButton(At("ButtonAD"), ButtonType::Video, 0);
    SetShown("ButtonAD/Reward/Text", true);
    SetText("Tips/Image/Text", Text(m_Tips));
    SetText("Text", Text(TextType::Config109));
    AdBoost* boost = Boost();
    // The same node adds m_Timer2 to a start: 1800 + 900 = 2700 seconds while bought, 1800
    // otherwise.
    const bool longer = boost && SmallGame::CheckNodeBought(boost->GetNode());
    SetText("Text2", Text(longer ? TextType::Config110 : TextType::Config111));
    ToolsManager::OnClickAddListener(
        At("ButtonAD"),
        [this] {
            if (AdBoost* model = Boost()) model->ButtonBuy();
        },
        AudioClipType::ButtonClick);
}

void GameAdBoostView::OnEnable() {
    // Drawn at once, so that a panel shown again never shows the last visit's numbers.
    Refresh();
}

void GameAdBoostView::OnDisable() {
    Views().CloseTips();
}

void GameAdBoostView::Refresh() {
    AdBoost* boost = Boost();
    const GameConfig* config = GameConfig::Instance;
    if (!boost || !config) return;
    const bool running = boost->IsOpen();
    if (m_TimerGo) m_TimerGo->SetActive(running);
    // A running boost has found its player through UserControl::Instance, so the instance is not
    // tested again here.
    const int64_t wait = running ? boost->GetTimerShowAD() - UserControl::Instance->GetTime() : 0;
    if (running && m_Timer) {
        m_Timer->SetText(config->m_TextConfig.GetText(
            TextType::Config94, ToolsManager::SecondToHour2(static_cast<double>(boost->GetRemainingTimer()))));
    }
    if (ButtonADImage) ButtonADImage->SetActive(wait <= 0);
    // With the stamp at 1060 and the time at 1015 the button shows "45" in place of its image;
    // from 1060 on the image is back and the text empty.
    if (ButtonADText) ButtonADText->SetText(wait <= 0 ? "" : std::to_string(wait));
    // Must come before GetDayCount, or the first redraw of a new day would still subtract
    // yesterday's videos. With 3 of 24 used the label gets 21 and 24.
    boost->CheckDayCount();
    const int limit = boost->GetLimitedCount();
    SetText("DayNumText", config->m_TextConfig.GetText(TextType::WPText69, limit - boost->GetDayCount(), limit));
}

AdBoost* GameDoubleAttView::Boost() {
    // Model points into the manager and is kept once found; a failed lookup is tried again at the
    // next call.
    if (!Model && Games()) Model = &Games()->MinDoubleAtt;
    return Model;
}

AdBoost* GameDoubleSpeedView::Boost() {
    if (!Model && Games()) Model = &Games()->MinDoubleSpeed;
    return Model;
}
