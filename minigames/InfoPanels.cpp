/*
 * Fills the explanation, community, magic coin and spin wheel panels from the game's models and
 * text tables. The explanation panels share UpgradeInfoView: a subclass supplies texts and a
 * recipe list, and Show draws them on enabling and again after each recipe purchase. The magic
 * coin panel instead polls the game clock in Update. Model pointers are borrowed from the
 * SmallGameManager that UserControl owns.
 */
#include "minigames/InfoPanels.h"

#include <cmath>

#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameManager.h"
#include "minigames/SmallGameView.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

namespace {

std::string Text(TextType type) { return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : ""; }

// Skips a missing parent, child or text component, so callers need not test each path.
void SetText(wf::GameObject* parent, const char* path, const std::string& text) {
    wf::GameObject* go = parent ? parent->Find(path) : nullptr;
    if (wf::Text* t = go ? go->GetComponent<wf::Text>() : nullptr) t->SetText(text);
}

// Returns a borrowed pointer, null until the player data exists as well.
SmallGameManager* Games() {
    UserControl* control = UserControl::Instance;
    return control && control->m_SData ? control->m_SmallGameManager.get() : nullptr;
}

}  // namespace

void OpenCommunityLink() {
    const std::string url = AppInfo::QQ_URL_1();
    // An empty address is never passed to OpenURL; it ends in the same warning as a failed
    // opening.
    if (url.empty() || !wf::Application::OpenURL(url)) wf::Log::Warning("the community link cannot be opened");
}

// ---- Explanation panels ---------------------------------------------------------

void UpgradeInfoView::LayoutRows(wf::GameObject* upgrade, int columns) {
    wf::GameObject* list = upgrade ? upgrade->Find("View/List") : nullptr;
    wf::GameObject* item = list ? list->Find("Item") : nullptr;
    if (!item || columns < 1) return;
    constexpr float kSpacing = 8;
    // The template "Item" supplies the cell size for all rows.
    const wf::Vec2 cell = item->Transform().sizeDelta;
    int i = 0;
    for (size_t c = 0; c < list->ChildCount(); ++c) {
        wf::GameObject* row = list->Child(c);
        // The template is not placed and does not advance i, so the rows close up without a gap
        // for it.
        if (row == item) continue;
        // Fills from left to right and then downwards, hence the negative y. With 8 columns and a
        // cell of 100 by 100, row 9 lands in column 1 of the second line, at (108, -108).
        row->Transform().anchoredPosition = {(i % columns) * (cell.x + kSpacing), -(i / columns) * (cell.y + kSpacing)};
        ++i;
    }
}

void UpgradeInfoView::Awake() {
    HostedPanel::Awake();
    // Show does nothing until this is set.
    m_View = &Body();
}

void UpgradeInfoView::OnEnable() {
    // The callback captures this, so the subscription must not outlast the enabled panel;
    // OnDisable drops it.
    m_Listen = wf::EventBus::Shared().SubscribeAll([this](std::string_view name) {
        if (name == "BuffsStateBuy") Show();
    });
    Show();
}

void UpgradeInfoView::OnDisable() { m_Listen.Reset(); }

void UpgradeInfoView::Show() {
    // Asked anew on each draw, which also refreshes the subclass's Model; without a list the panel
    // stays as it was.
    const UpgradeList* list = List();
    if (!m_View || !list) return;
    m_View->SetActive(true);
    wf::GameObject* popup = m_View->Find("Popup");
    wf::GameObject* upgrade = popup ? popup->Find("Upgrade") : nullptr;
    ToolsUI::SetFunctionTextView(popup ? popup->Find("Function") : nullptr, m_Texts.functionTitle,
                                 Text(m_Texts.functionDesc), FunctionTextState::Empty);
    ToolsUI::SetUpgradeView(*list, upgrade, m_Texts.upgradeTitle, Text(m_Texts.upgradeDesc), m_Texts.counter);
    // Has to follow SetUpgradeView, so that the rows it leaves in the list are the ones placed.
    LayoutRows(upgrade, 8);
}

GameDevilsEyeView::GameDevilsEyeView()
    : UpgradeInfoView({TextType::GongNengJieShao, TextType::Config14, TextType::EWaiJiaCheng, TextType::Config36,
                       TextType::UpgradeNumDevilsDye}) {
    // Set in the constructor, ahead of HostedPanel::Awake, which takes the headline from this
    // catalogue row.
    gameID = 9501;
}

const UpgradeList* GameDevilsEyeView::List() {
    SmallGameManager* games = Games();
    Model = games ? &games->DevilsEye : nullptr;
    return Model ? &Model->GetUpgrade() : nullptr;
}

GameNewsView::GameNewsView()
    : UpgradeInfoView({TextType::JiChuGongNeng, TextType::News1, TextType::GongNengJieShao, TextType::News2,
                       TextType::UpgradeNumNews}) {
    gameID = 9018;
    // Makes Body() resolve to the child "View", so the popup is searched there and Show activates
    // that child.
    body = "View";
}

const UpgradeList* GameNewsView::List() {
    SmallGameManager* games = Games();
    Model = games ? &games->News : nullptr;
    return Model ? &Model->GetUpgrade() : nullptr;
}

// ---- Positive energy ---------------------------------------------------------------

void GamePositiveEnergyView::Awake() {
    // Must precede HostedPanel::Awake, which reads it for the headline.
    gameID = 10005;
    if (SmallGameManager* games = Games()) Model = &games->PositiveEnergy;
    HostedPanel::Awake();
    ToolsManager::OnClickAddListener(Owner().Find("Popup/Buttons/Button1"), [] { OpenCommunityLink(); },
                                     AudioClipType::Empty);
}

// ---- Magic coins ---------------------------------------------------------------------

void GameMagicCoinView::Awake() {
    // Emptied so that the shared Awake does not write a headline from it; the fixed title follows
    // below.
    headline = "";
    if (SmallGameManager* games = Games()) Model = &games->MinMagicCoin;
    HostedPanel::Awake();
    m_MagicCoin = Owner().Find("Popup/MagicCoin");
    SetText(&Owner(), "Popup/Headline/Text", "糖果乐园");
    m_CoinsBar3 = m_MagicCoin ? m_MagicCoin->Find("CoinsBar3") : nullptr;
    ToolsManager::OnClickAddListener(Owner().Find("Popup/ButtonMagicBook"), TextType::WPText16,
                                     [this] { CallBakcMagicBook(); }, AudioClipType::ButtonClick);
}

void GameMagicCoinView::Update() {
    const UserControl* control = UserControl::Instance;
    // Redraws once per unit of the game clock: a refresh at 12 sets the mark to 13, and calls
    // return early until the clock gets there.
    if (!control || UpdataTimer > static_cast<float>(control->m_CurrentTimer)) return;
    UpdataTimer = static_cast<float>(control->m_CurrentTimer + 1);
    Refresh();
}

// Total coins follow 1e12 * s cubed, and the bar spans the stretch between two whole values of s.
// For s = 2.5, k is 2: progress is 1e12 * (15.625 - 8) = 7.625e12 and target is 1e12 * (27 - 8) =
// 1.9e13.
void GameMagicCoinView::MagicCoinProgress(double s, double& progress, double& target) {
    const double k = std::floor(s);
    progress = std::floor(1e12 * (s * s * s - k * k * k));
    target = std::floor(1e12 * ((k + 1) * (k + 1) * (k + 1) - k * k * k));
}

void GameMagicCoinView::Refresh() {
    UserControl* control = UserControl::Instance;
    // Update can run before these exist, so nothing is drawn until the player data, the panel part
    // and the texts are all there.
    if (!control || !control->m_SData || !m_MagicCoin || !GameConfig::Instance) return;
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    const SavedData& player = *control->m_SData;
    const double round = control->GetCoins(CoinType::MagicCoinRound);
    SetText(m_MagicCoin, "Coin/Reward/Text", ToolsManager::NumFormat(round));
    SetText(m_MagicCoin, "Coin/Reward/Text1", Text(TextType::Text26));
    SetText(m_MagicCoin, "Text", Text(TextType::Config64));
    SetText(m_MagicCoin, "Text22", Text(TextType::Config66));
    SetText(m_MagicCoin, "Text23",
            texts.GetText(TextType::Config73, std::string_view(ToolsManager::NumFormat(player.MagicCoinCurrent)),
                          std::string_view(ToolsManager::NumFormat(round))));
    SetText(m_MagicCoin, "Text24",
            texts.GetText(TextType::Config74, std::string_view(ToolsManager::NumFormat(player.MagicCoinHistory / 100 + 1)),
                          std::string_view(ToolsManager::NumFormat(round / 100))));
    SetText(m_MagicCoin, "Text3",
            texts.GetText(TextType::WPText102, std::string_view(ToolsManager::SecondToHour2(player.MagicArrayNumUpTimer))));
    double progress = 0;
    double target = 0;
    MagicCoinProgress(control->GetSumMagicCoin(), progress, target);
    ToolsUI::SetBar(m_CoinsBar3, progress, target,
                    ToolsManager::NumFormat(progress) + " / " + ToolsManager::NumFormat(target));
}

void GameMagicCoinView::CallBakcMagicBook() {
    Views().ShowFullView(FullViewType::InheritsView, true);
}

// ---- Spin wheel -----------------------------------------------------------------------

void GameSpinWheelView::Awake() {
    // Calls just the label step of HostedPanel, not its Awake, so no headline is set and the close
    // button is bound here.
    HostedPanel::LocaliseLabels(Owner());
    m_SpinWheel = Owner().Find("Popup/SpinWheel");
    ToolsManager::OnClickAddListener(Owner().Find("Popup/Close Button"), [this] { Close(); }, AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(Owner().Find("Popup/Button"), [this] { Spin(); }, AudioClipType::ButtonClick);
}

void GameSpinWheelView::Spin() {
    // Presses during a turn are ignored, so two rotations never compete for the wheel.
    if (!m_SpinWheel || m_Spinning) return;
    m_Spinning = true;
    wf::RectTransform& rect = m_SpinWheel->Transform();
    // Drops whole turns without changing the visible angle, -1700 becoming -260, so the value does
    // not grow with every spin and lose float precision.
    rect.rotation = std::fmod(rect.rotation, 360.0f);
    // Four full turns plus a random part, 1440 to 1800 degrees in all, so the wheel can stop at
    // any angle.
    const float turn = 360.0f * 4 + ToolsManager::GetRandom(0.0f, 360.0f);
    // The panel may be gone before the turn ends, so the callback goes through a handle and checks
    // it instead of using this.
    wf::Handle<GameSpinWheelView> self(this);
    wf::Tweens::Rotate(*m_SpinWheel, rect.rotation - turn, 3).SetEase(wf::Ease::OutCubic).OnComplete([self] {
        if (GameSpinWheelView* view = self.Get()) view->m_Spinning = false;
    });
}

void GameSpinWheelView::Close() {
    Views().CloseHostedView();
}

void GameSpinWheelView::OnDisable() {
    // Done on disabling rather than in Close, so it also covers a panel that is hidden by another
    // route.
    Views().CloseTips();
}
