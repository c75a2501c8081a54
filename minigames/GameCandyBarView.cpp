/*
 * Shows the candy bar in one of three states, read anew from the model at each redraw: start
 * buttons, a countdown, or the used-up text. A press goes to the model together with Show as its
 * callback, so an applied start replaces the buttons at once instead of at the next tick, while a
 * refused press leaves the panel unchanged.
 */
#include "minigames/GameCandyBarView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

void GameCandyBarView::Awake() {
    BoostPanel::Awake();
    if (UserControl::Instance && UserControl::Instance->m_SmallGameManager) {
        // Points into the manager. Without one, Model stays null, and Refresh and both buttons do
        // nothing.
        Model = &UserControl::Instance->m_SmallGameManager->CandyBar;
    }
    m_ButtonAD = At("Buttons/ButtonAD");
    m_ButtonPlay = At("Buttons/ButtonPlay");
    BarBigYellow = At("BarThinYellow");
    m_Text1 = At("Text1");
    m_Text2 = At("Text2");
    SetText("Buttons/ButtonPlay/Label", Text(TextType::KaiQi1));
    SetText("Buttons/ButtonAD/Label", Text(TextType::WPText8));
    ToolsUI::SetFunctionTextView(At("Function"), TextType::JiChuGongNeng, Text(TextType::Config7),
                                 FunctionTextState::Empty);
    ToolsManager::OnClickAddListener(m_ButtonPlay, [this] { ButtonPlay(); }, AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(m_ButtonAD, [this] { ButtonAD(); }, AudioClipType::ButtonClick);
}

void GameCandyBarView::Show() {
    // Hidden before the redraw because Refresh returns early without a Model; the panel then shows
    // neither buttons nor state texts.
    for (wf::GameObject* part : {m_ButtonPlay, m_ButtonAD, m_Text1, m_Text2}) {
        if (part) part->SetActive(false);
    }
    Refresh();
}

void GameCandyBarView::Refresh() {
    if (!Model) return;
    const ActivityStatus state = Model->IsOpen();
    const bool notStarted = state == ActivityStatus::NotSatisfied;
    for (wf::GameObject* button : {m_ButtonPlay, m_ButtonAD}) {
        // Both buttons go once the bar has started, matching the model, which refuses a second
        // start in the Open and Satisfy states.
        if (button) button->SetActive(notStarted);
    }
    if (m_Text1) m_Text1->SetActive(state == ActivityStatus::Open);
    if (m_Text2) m_Text2->SetActive(state == ActivityStatus::Satisfy);
    switch (state) {
        case ActivityStatus::NotSatisfied:
            ToolsUI::SetButton(m_ButtonPlay, ButtonType::RedPotion3, Model->GetNum());
            ToolsUI::SetButton(m_ButtonAD, ButtonType::Video, 0);
            ToolsUI::SetBar(BarBigYellow, 1, 1, "60:00");
            break;
        case ActivityStatus::Open: {
            SetText("Text1/Text", Text(TextType::QiDongZhong));
            const double left = static_cast<double>(Model->GetRemainingTimer());
            // The same duration and fallback that StartOpen uses, so the bar begins full; 900
            // seconds left of 3600 is a quarter.
            const int max = GameConfig::Instance ? GameConfig::Instance->CandyBarMaxTimer : 3600;
            ToolsUI::SetBar(BarBigYellow, left, max, ToolsManager::SecondToHour2(left));
            break;
        }
        case ActivityStatus::Satisfy:
            SetText("Text2/Text", Text(TextType::Config29));
            ToolsUI::SetBar(BarBigYellow, 0, 0, "0");
            break;
    }
}

void GameCandyBarView::ButtonPlay() {
    if (Model) Model->ButtonPlay(Redraw(&GameCandyBarView::Show));
}

void GameCandyBarView::ButtonAD() {
    // A cancelled video never reaches the callback, so the buttons stay up for another try.
    if (Model) Model->ButtonAD(Redraw(&GameCandyBarView::Show));
}
