/*
 * Draws the cumulative video reward beside a daily gift block and claims the reward on a click.
 * Awake finds the widgets and wires both blocks, Update keeps the gift's button current, and
 * RelastData redraws the figures. RelastData runs when the panel changes visibility, from the
 * gift's callback and after a claim is answered, reading the player data afresh each time.
 */
#include "panels/PhilanthropistView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "minigames/SmallGameManager.h"
#include "engine/Log.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "tables/GameConfig.h"

namespace {

// Videos between two cumulative rewards, and the bottles each pays.
constexpr int kVideosPerReward = 5;

}  // namespace

// The template has to be loaded first, since the lookups below search its objects. Without "View"
// the handles stay empty and Show does nothing.
void PhilanthropistView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    wf::GameObject* view = Owner().Find("View");
    if (!view) {
        wf::Log::Error("PhilanthropistView:View");
        return;
    }
    m_View = view;
    // Starting hidden makes the first Show(true) a real change, which draws the figures.
    view->SetActive(false);
    wf::GameObject* content = view->Find("Scroll View/Viewport/Content");
    m_Content = content;
    m_ADInfomation = content ? content->Find("ADInfomation") : nullptr;
    SetTextAt(view, "Popup/Headline/Text", PanelText(TextType::ButtonPhilanthropist));
    ToolsManager::OnClickAddListener(m_ADInfomation.Get() ? m_ADInfomation.Get()->Find("Button") : nullptr,
                                     [this] { ButtonReceive(); }, AudioClipType::ButtonClick);
    m_Gift.Bind(content ? content->Find("Philanthropist") : nullptr, this, [this] { RelastData(); });
}

void PhilanthropistView::Update() {
    UserControl* control = UserControl::Instance;
    // Limits the redraw to once per timer unit: at 100 the next one is set for 101, and frames
    // before that return here.
    if (!control || UpdataTimer > control->m_CurrentTimer) return;
    UpdataTimer = static_cast<float>(control->m_CurrentTimer + 1);
    m_Gift.DrawButton();
}

void PhilanthropistView::Show(bool active) {
    wf::GameObject* view = m_View.Get();
    // Asking for the state the panel is already in returns early, without a redraw.
    if (!view || view->ActiveSelf() == active) return;
    view->SetActive(active);
    RelastData();
}

void PhilanthropistView::RelastData() {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    wf::GameObject* block = m_ADInfomation.Get();
    if (!player || !GameConfig::Instance) return;
    // The goal moves with what was already received: with ReceiveADCount 10 it is 15, so a
    // ShowADCount of 12 draws as 12 of 15.
    const int goal = player->ReceiveADCount + kVideosPerReward;
    const int reward = control->m_SmallGameManager ? control->m_SmallGameManager->MinAD.ADCount : 0;
    SetTextAt(block, "Button/Reward/Text", "+" + std::to_string(reward));
    ToolsUI::SetBar(block ? block->Find("Bar") : nullptr, player->ShowADCount, goal, "");
    SetTextAt(block, "Text", GameConfig::Instance->m_TextConfig.GetText(TextType::WPText6, player->ShowADCount, goal));
    m_Gift.DrawCount();
}

void PhilanthropistView::ButtonReceive() {
    UserControl* control = UserControl::Instance;
    if (!control || control->m_ClickDelayManager.Check("m_ADInfomationButton", 3)) return;
    if (!control->m_SmallGameManager) return;
    // The video counter pays the cumulative reward; the panel redraws once the server has paid.
    wf::Handle<PhilanthropistView> self(this);
    // The answer can arrive after the panel is gone, so the callback holds a handle and not
    // `this`. It ignores its arguments, so a refused claim redraws too.
    control->m_SmallGameManager->MinAD.Receive([self](bool, const std::string&, int) {
        if (self.IsAlive()) self.Get()->RelastData();
    });
}

void PhilanthropistView::ButtonSlideBeatAD() { OpenSmallGame(FunType::GameGames); }
