/*
 * Draws a season's two upgrade lists, its buy bar and its open or quit button, and turns presses
 * into calls on that season. OnEnable and two bus events call Show, which reads the season and the
 * player's gold afresh, so no figures are kept between redraws. The season itself is reached
 * through virtual hooks that the derived class fills in. Opening and closing redraw at once, while
 * a level purchase leaves the redraw to the bus events.
 */
#include "minigames/GameDecorationView.h"

#include <cstdlib>

#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/InfoPanels.h"
#include "engine/ui/Toggle.h"
#include "tables/GameConfig.h"

namespace {

void SetText(wf::GameObject* go, const std::string& text) {
    // A missing object, or one without a Text component, is skipped, so a panel lacking a widget
    // still draws the rest.
    if (wf::Text* t = go ? go->GetComponent<wf::Text>() : nullptr) t->SetText(text);
}

void SetActive(wf::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

std::string Text(TextType type) { return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : ""; }

// Rewrites the description of the selected row: the row's own text was written
// when it was tapped, and the recipe may have been bought since.
void RefreshSelected(wf::GameObject* upgrade) {
    // Works on the list as SetUpgradeView left it, and changes nothing when no row is switched on.
    wf::GameObject* list = upgrade ? upgrade->Find("View/List") : nullptr;
    UserControl* control = UserControl::Instance;
    if (!list || !control || !GameConfig::Instance) return;
    for (size_t c = 0; c < list->ChildCount(); ++c) {
        wf::GameObject* row = list->Child(c);
        const wf::Toggle* toggle = row->GetComponent<wf::Toggle>();
        // Skips the template and the rows that are off; the first row found on is the selected one
        // and ends the search.
        if (row->Name() == "Item" || !toggle || !toggle->IsOn()) continue;
        // Rows are named by their buff id, so a row called "6001" gives id 6001. A name that is
        // not a number gives 0.
        const int id = std::atoi(row->Name().c_str());
        const BuffInfo* info = GameConfig::Instance->m_BuffsConfig.GetBuffInfosByID(id);
        // The real description appears only for a bought recipe; a recipe not yet bought, or an id
        // without table data, shows the Config4 text.
        SetText(upgrade->Find("View/Text"), info && control->CheckBuffBuy(id) ? info->GetDesc() : Text(TextType::Config4));
        return;
    }
}

}  // namespace

void DecorationView::Awake() {
    // Set ahead of the base Awake, so that the id is in place when the headline is made.
    if (TwoListSeason* season = Season()) gameID = season->GameID;
    HostedPanel::Awake();  // the headline and the close button
    wf::GameObject& root = Owner();
    Upgrade = root.Find("Popup/Upgrade");
    Upgrade2 = root.Find("Popup/Upgrade2");
    BarThinBlueBody = root.Find("Popup/BarThinBlue/GameObject");
    BarThinBlueEnd = root.Find("Popup/BarThinBlue/End");
    BarThinBlueEndText = root.Find("Popup/BarThinBlue/End/Text");
    BarThinBlueIcon = root.Find("Popup/BarThinBlue/GameObject/Icon");
    BarThinBlueName = root.Find("Popup/BarThinBlue/GameObject/Name");
    BarThinBlueDesc = root.Find("Popup/BarThinBlue/GameObject/Desc");
    BarThinBlueButton = root.Find("Popup/BarThinBlue/GameObject/ButtonOpen");
    ButtonPlay = root.Find("Popup/Buttons/ButtonPlay");
    ButtonQuit = root.Find("Popup/Buttons/ButtonQuit");
    ToolsManager::OnClickAddListener(BarThinBlueButton, [this] { CallBackBarThinBlueButton(); }, AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(ButtonPlay, [this] { CallBackButtonOpen(); }, AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(ButtonQuit, [this] { CallBackButtonClose(); }, AudioClipType::ButtonClick);
    SetText(ButtonQuit ? ButtonQuit->Find("Text") : nullptr, Text(TextType::JieshuJieRi));
}

void DecorationView::OnEnable() {
    // Takes in all bus events and leaves the choice to OnGameEvent; m_Listen holds the
    // subscription until OnDisable resets it.
    m_Listen = wf::EventBus::Shared().SubscribeAll([this](std::string_view name) { OnGameEvent(name); });
    Show();
}

void DecorationView::OnDisable() { m_Listen.Reset(); }

void DecorationView::OnGameEvent(std::string_view name) {
    if (name == "BuffsStateBuy" || name == "GoldenCoinChange") Show();
}

void DecorationView::CallBackBarThinBlueButton() { SeasonLevelUp(); }

void DecorationView::CallBackButtonOpen() {
    OpenSeason();
    // Runs whether or not the season opened: Show asks SeasonIsOpen() again, so a refused opening
    // keeps the play button.
    Show();
}

void DecorationView::CallBackButtonClose() {
    CloseSeason();
    Show();
}

void DecorationView::Show() {
    TwoListSeason* season = Season();
    UserControl* control = UserControl::Instance;
    // Also covers ShowBar, which uses the control without a test of its own.
    if (!season || !control) return;
    ToolsUI::SetUpgradeView(season->GetUpgrade1(), Upgrade, TextType::ZhiZuoNianCai, "", m_Texts.levelCounter);
    ToolsUI::SetUpgradeView(season->GetUpgrade2(), Upgrade2, TextType::EWaiJiaCheng, Text(m_Texts.dropDesc),
                            m_Texts.dropCounter);
    // Comes after both SetUpgradeView calls, since the layout and the selected description apply
    // to the rows those calls leave behind.
    for (wf::GameObject* list : {Upgrade, Upgrade2}) {
        UpgradeInfoView::LayoutRows(list, 8);
        RefreshSelected(list);
    }
    // Both buttons start hidden so that a change of state leaves no old one behind. An open season
    // then shows the quit button, and a closed one passes the play button to SetButtonOpen with
    // the price and the gold.
    SetActive(ButtonPlay, false);
    SetActive(ButtonQuit, false);
    const double gold = control->GetCoins(CoinType::GoldenCoin);
    ShowBar(*season, gold);
    const bool open = SeasonIsOpen();
    if (open) {
        SetActive(ButtonQuit, true);
    } else {
        ToolsUI::SetButtonOpen(ButtonPlay, season->GetOpenCoin(), gold, "Coin1");
    }
    if (Upgrade) {
        SetActive(Upgrade->Find("StateNot"), !open);
        SetActive(Upgrade->Find("StateStart"), open);
        SetText(Upgrade->Find("StateNot/Text"), Text(TextType::Text24));
        SetText(Upgrade->Find("StateStart/Text"), Text(TextType::Text25));
    }
}

void DecorationView::ShowBar(TwoListSeason& season, double gold) {
    UserControl* control = UserControl::Instance;
    const int id = season.GetUpgrade1NotBuy();
    const BuffData* record = control->GetBuffDatasByID(id);
    // No record for the next level means there is none left to buy, so the bar gives way to the
    // closing text.
    if (!record) {
        SetActive(BarThinBlueBody, false);
        SetText(BarThinBlueEndText, Text(m_Texts.complete));
        SetActive(BarThinBlueEnd, true);
        return;
    }
    // A recipe caught unlocked (during a purchase, or left so by a failed one)
    // is offered like a locked one, so the bar never shows the template's words.
    if (record->GetState() != InfoState::N && record->GetState() != InfoState::U) return;
    const GameConfig* config = GameConfig::Instance;
    const BuffInfo* info = config ? config->m_BuffsConfig.GetBuffInfosByID(id) : nullptr;
    // Without table data the bar stays as it was, because nothing has been changed up to this
    // point.
    if (!info) return;
    if (wf::Image* icon = BarThinBlueIcon ? BarThinBlueIcon->GetComponent<wf::Image>() : nullptr) icon->sprite = info->Icon;
    SetText(BarThinBlueName, info->GetName());
    SetText(BarThinBlueDesc, info->GetDesc());
    ToolsUI::SetButtonOpen(BarThinBlueButton, config->m_BuffsConfig.GetBuyCoin(id), gold, "Coin1");
    // The body is shown only after its icon, texts and price are filled in, and the end text is
    // hidden in the same pass.
    SetActive(BarThinBlueBody, true);
    SetActive(BarThinBlueEnd, false);
}
