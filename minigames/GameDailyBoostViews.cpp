/*
 * Draws the panel of a boost that has a daily limit of paid starts, and hands the presses of its
 * two buttons to that boost. Awake has to run before the first Show, because it finds the buttons
 * and saves the play button's x, which Show puts back. Show redraws the whole panel and ends in
 * Refresh, which redraws only the time left. Bus events and the callbacks given to the boost lead
 * back to Show, which reads the boost's state afresh. The derived views supply the texts, the
 * event names and the boost, which they keep in Model.
 */
#include "minigames/GameDailyBoostViews.h"

#include <cstdio>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "minigames/SmallGameManager.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

namespace {

SmallGameManager* Games() {
    return UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
}

std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The upgrade toggles in one row, in list order (the template's "Item" stays hidden).
void LayOutRow(wf::GameObject* list) {
    if (!list) return;
    constexpr float kStep = 88;
    std::vector<wf::GameObject*> rows;
    for (size_t i = 0; i < list->ChildCount(); ++i) {
        if (list->Child(i)->Name() != "Item") rows.push_back(list->Child(i));
    }
    // Centres the row on x 0: three rows stand at -88, 0 and 88, two at -44 and 44. For an empty
    // list the unsigned size wraps, but the result goes unused because the loop below has no
    // turns.
    const float first = -kStep * static_cast<float>(rows.size() - 1) / 2;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Transform().anchoredPosition = {first + kStep * static_cast<float>(i), 0};
    }
}

}  // namespace

void GameDailyBoostView::Awake() {
    BoostPanel::Awake();
    m_ButtonAD = At("Buttons/ButtonAD");
    m_ButtonPlay = At("Buttons/ButtonPlay");
    // Must be read before Show runs, since Show moves the button to 0 once the paid starts are
    // used up.
    if (m_ButtonPlay) m_PlayX = m_ButtonPlay->Transform().anchoredPosition.x;
    if (DailyBoost* boost = Boost()) {
        SetText("Text2", Text(SmallGame::CheckNodeBought(boost->GetDoublingNode()) ? TextType::WPText26
                                                                                    : TextType::WPText27));
    }
    SetText("Buttons/ButtonAD/Label", Text(TextType::WPText8));
    ToolsManager::OnClickAddListener(m_ButtonPlay, [this] { ButtonPlay(); }, AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(m_ButtonAD, [this] { ButtonAD(); }, AudioClipType::ButtonClick);
}

void GameDailyBoostView::OnEnable() {
    for (const char* name : m_Texts.events) {
        m_Listening.push_back(wf::EventBus::Shared().Subscribe(name, [this](std::string_view event) { OnGameEvent(event); }));
    }
    Show();
}

void GameDailyBoostView::OnDisable() {
    m_Listening.clear();
    Views().CloseTips();
}

void GameDailyBoostView::OnGameEvent(std::string_view name) {
    for (const char* event : m_Texts.events) {
        // Compares the characters, not the pointers, because one side is a string_view. The return
        // keeps one event from redrawing twice.
        if (name == event) {
            Show();
            return;
        }
    }
}

void GameDailyBoostView::Show() {
    DailyBoost* boost = Boost();
    if (!boost) return;
    // A separate body is switched on here; a body that is the panel itself is left alone.
    if (&Body() != &Owner()) Body().SetActive(true);
    wf::GameObject* upgrade = At("Upgrade");
    ToolsUI::SetUpgradeView(boost->GetUpgrade(), upgrade, TextType::MoFaDaPei, Text(m_Texts.upgradeDesc),
                            m_Texts.upgradeNum);
    LayOutRow(At("Upgrade/View/List"));
    const std::string desc =
        GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(m_Texts.functionDesc, TwoDecimals(ShowPro())) : "";
    ToolsUI::SetFunctionTextView(At("Function"), TextType::KaiQiXiaoGuo, desc,
                                 boost->IsOpen() ? FunctionTextState::StateStart : FunctionTextState::StateNot);
    // Has to come before the two reads below, so that they see the count after its check.
    boost->CheckDayCount();
    const int count = boost->GetDayCount();
    const int limit = boost->GetLimitedCount();
    if (GameConfig::Instance) SetText("Text3", GameConfig::Instance->m_TextConfig.GetText(TextType::WPText94, count, limit));
    // With a limit of 5, counts 0 to 4 show both buttons at their usual places. From count 5 on,
    // the video button is hidden and the play button stands at x 0 with price 0 and the label
    // MianFei.
    const bool paid = count < limit;
    if (m_ButtonPlay) {
        // Alone, the free play button takes the middle of the row.
        m_ButtonPlay->SetActive(true);
        m_ButtonPlay->Transform().anchoredPosition.x = paid ? m_PlayX : 0;
    }
    if (m_ButtonAD) m_ButtonAD->SetActive(paid);
    ToolsUI::SetButton(m_ButtonPlay, ButtonType::RedPotion3, paid ? boost->GetNum() : 0);
    if (paid) ToolsUI::SetButton(m_ButtonAD, ButtonType::Video, 0);
    SetText("Buttons/ButtonPlay/Label", Text(paid ? TextType::KaiQi1 : TextType::MianFei));
    Refresh();
}

void GameDailyBoostView::Refresh() {
    DailyBoost* boost = Boost();
    // False without a boost, so the timer is hidden then, and the running test below also covers
    // the use of the pointer.
    const bool running = boost && boost->IsOpen();
    SetShown("Timer", running);
    if (running && GameConfig::Instance) {
        const std::string left = ToolsManager::SecondToHour2(static_cast<double>(boost->GetRemainingTimer()));
        SetText("Timer", GameConfig::Instance->m_TextConfig.GetText(TextType::Config94, left));
    }
}

void GameDailyBoostView::ButtonPlay() {
    // Show is passed along instead of being called here, which leaves the moment of the redraw to
    // the boost.
    if (DailyBoost* boost = Boost()) boost->ButtonPlay(Redraw(&GameDailyBoostView::Show));
}

void GameDailyBoostView::ButtonAD() {
    if (DailyBoost* boost = Boost()) boost->ButtonAD(Redraw(&GameDailyBoostView::Show));
}

GameGoldSwitchView::GameGoldSwitchView()
    : GameDailyBoostView({TextType::Config30, TextType::UpgradeNumGoldSwitch, TextType::Config8, {"BuffsStateBuy"}}) {}

DailyBoost* GameGoldSwitchView::Boost() {
    // Looked up on first use. While there is no manager Model stays null, and the next call tries
    // again.
    if (!Model && Games()) Model = &Games()->GoldSwitch;
    return Model;
}

// Reads Model without looking it up, so Boost() has to run first, as it does at the top of Show;
// before that the factor is 0.
double GameGoldSwitchView::ShowPro() { return Model ? Model->GetShowPro() : 0; }

GameShiningVeilView::GameShiningVeilView()
    : GameDailyBoostView({TextType::Config31, TextType::UpgradeNumShiningVeil, TextType::Config11,
                          {"BuffsStateBuy", "GoldenCoinChange"}}) {}

DailyBoost* GameShiningVeilView::Boost() {
    if (!Model && Games()) Model = &Games()->ShiningVeil;
    return Model;
}

double GameShiningVeilView::ShowPro() { return Model ? Model->GetShowPro() : 0; }
