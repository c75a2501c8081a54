/*
 * Draws and drives the panels of parties and costume balls, and registers them as components.
 * Awake finds the parts and wires the two buttons; enabling a panel subscribes it to the event bus
 * and draws it, and disabling it ends the subscription. Button taps and the events that matter all
 * end in Show, which asks the festival, its recipes and the player's gold afresh each time. The
 * festival is reached through the virtual hooks that the panel classes fill in.
 */
#include "minigames/GameFestivalsPanels.h"

#include <algorithm>
#include <string>

#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

namespace {

std::string Text(TextType type) { return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : ""; }

// Sets the collection's rows in lines under "View/List", as many to a line as
// the list is wide, each line centred (the row template is skipped).
void ArrangeRecipes(wf::GameObject* upgrade) {
    // A missing part ends the layout quietly. The template is needed even though it is not placed,
    // because its size is the cell size.
    wf::GameObject* list = upgrade ? upgrade->Find("View/List") : nullptr;
    wf::GameObject* item = list ? list->Find("Item") : nullptr;
    if (!item) return;
    constexpr float kSpacing = 8;
    const wf::Vec2 cell = item->Transform().sizeDelta;
    const float width = list->Transform().sizeDelta.x;
    // The spacing added to the width makes up for the last cell, which needs no gap after it: a
    // list 400 wide with cells of 92 gives 408 / 100, so 4 columns. A list narrower than one cell
    // still gets 1, which keeps the divisions by columns valid.
    const int columns = std::max(1, static_cast<int>((width + kSpacing) / (cell.x + kSpacing)));
    const int rows = static_cast<int>(list->ChildCount()) - 1;
    int i = 0;
    for (size_t c = 0; c < list->ChildCount(); ++c) {
        wf::GameObject* row = list->Child(c);
        // i counts placed rows and c counts children, so the template leaves no gap wherever it
        // stands.
        if (row == item) continue;
        // In whole-number division i / columns * columns is the index of the line's first row.
        // With 6 rows in 4 columns, i = 5 gives 6 - 4 = 2 rows in its line; they use 192 of the
        // 400, so this row lands at x = 104 + 100 = 204.
        const int inLine = std::min(columns, rows - i / columns * columns);
        const float used = inLine * (cell.x + kSpacing) - kSpacing;
        const float x = (width - used) / 2 + (i % columns) * (cell.x + kSpacing);
        row->Transform().anchoredPosition = {x, -(i / columns) * (cell.y + kSpacing)};
        ++i;
    }
}

}  // namespace

void FestivalPanel::Awake() {
    // The id is stored before the base Awake sets up the headline; without a festival gameID keeps
    // its value.
    if (SmallGame* festival = Festival()) gameID = festival->GameID;
    HostedPanel::Awake();  // the headline and the close button
    wf::GameObject& root = Owner();
    Upgrade = root.Find("Upgrade");
    Function = root.Find("Function");
    ButtonPlay = root.Find("Buttons/ButtonPlay");
    ButtonQuit = root.Find("Buttons/ButtonQuit");
    ToolsManager::OnClickAddListener(ButtonPlay, [this] { CallBakcButtonOpen(); }, AudioClipType::ButtonClick);
    ToolsManager::OnClickAddListener(ButtonQuit, [this] { CallBakcButtonClose(); }, AudioClipType::ButtonClick);
    // A party's quit label is set once here, because Show merely switches that button on; a ball's
    // label is set by Show itself.
    if (m_Shape == FestivalShape::Party && ButtonQuit) {
        if (wf::GameObject* label = ButtonQuit->Find("Text")) {
            if (wf::Text* text = label->GetComponent<wf::Text>()) text->SetText(Text(TextType::JieshuJieRi));
        }
    }
}

void FestivalPanel::OnEnable() {
    m_Listen = wf::EventBus::Shared().SubscribeAll([this](std::string_view name) { OnGameEvent(name); });
    Show();
}

// A hidden panel does not redraw; OnEnable draws it anew, which catches up on what it missed.
void FestivalPanel::OnDisable() { m_Listen.Reset(); }

void FestivalPanel::OnGameEvent(std::string_view name) {
    if (name == "BuffsStateBuy" || (m_Shape == FestivalShape::Party && name == "GoldenCoinChange")) Show();
}

void FestivalPanel::CallBakcButtonOpen() {
    // No result is looked at: Show asks FestivalIsOpen again, so the buttons follow the festival's
    // state whatever the opening did.
    OpenFestival();
    Show();
}

void FestivalPanel::CallBakcButtonClose() {
    CloseFestival();
    Show();
}

void FestivalPanel::Show() {
    SmallGame* festival = Festival();
    const UpgradeList* recipes = Recipes();
    UserControl* control = UserControl::Instance;
    if (!festival || !recipes || !control) return;
    const bool ball = m_Shape == FestivalShape::Ball;
    ToolsUI::SetUpgradeView(*recipes, Upgrade, TextType::KaiQiXiaoGuo, Text(m_Texts.collection), m_Texts.counter);
    // Comes after SetUpgradeView, because the layout counts the rows present at this moment.
    ArrangeRecipes(Upgrade);
    // Both buttons go first, so that the branch taken below leaves one of them showing.
    if (ButtonPlay) ButtonPlay->SetActive(false);
    if (ButtonQuit) ButtonQuit->SetActive(false);
    const double gold = control->GetCoins(CoinType::GoldenCoin);
    // What the festival's opening charges: a costume ball costs ten parties.
    const double price = ball ? 10 * festival->GetOpenCoin() : festival->GetOpenCoin();
    const bool open = FestivalIsOpen();
    ToolsUI::SetFunctionTextView(Function, ball ? TextType::WuHuiGuiZe : TextType::JieRiGuiZe, Text(m_Texts.rules),
                                 open ? FunctionTextState::StateStart : FunctionTextState::StateNot);
    if (!open) {
        // The price must stay equal to what OpenFestival charges: the factor ten above repeats the
        // one in BallFestival::Opened. With an opening price of 50, a party shows 50 and a ball
        // 500.
        ToolsUI::SetButtonOpen(ButtonPlay, price, gold, "Coin1");
    } else if (ball) {
        ToolsUI::SetButtonCloseNotCoin(ButtonQuit, TextType::JieshuJieRi);
    } else if (ButtonQuit) {
        ButtonQuit->SetActive(true);
    }
}

// Components are registered by string, so a new panel class needs its own line here, and renaming
// a class does not change its registered name by itself.
void RegisterFestivalPanels() {
    using wf::ComponentRegistry;
    ComponentRegistry::Register<GameEasterView>("GameEasterView");
    ComponentRegistry::Register<GameHalloweenView>("GameHalloweenView");
    ComponentRegistry::Register<GameValentinesDayView>("GameValentinesDayView");
    ComponentRegistry::Register<GameBusinessFestivalView>("GameBusinessFestivalView");
    ComponentRegistry::Register<GameLaborDayView>("GameLaborDayView");
    ComponentRegistry::Register<GameChildrenDayView>("GameChildrenDayView");
    ComponentRegistry::Register<GameDuanFestivalView>("GameDuanFestivalView");
    ComponentRegistry::Register<GamePumpkinCakeView>("GamePumpkinCakeView");
    ComponentRegistry::Register<GameFestival10012View>("GameFestival10012View");
    ComponentRegistry::Register<GameFestival10013View>("GameFestival10013View");
    ComponentRegistry::Register<GameFestival10016View>("GameFestival10016View");
    ComponentRegistry::Register<GameFestival10017View>("GameFestival10017View");
    ComponentRegistry::Register<GameFestival10018View>("GameFestival10018View");
    ComponentRegistry::Register<GameFestival10019View>("GameFestival10019View");
    ComponentRegistry::Register<GameFestival10020View>("GameFestival10020View");
    ComponentRegistry::Register<GameFestival10021View>("GameFestival10021View");
    ComponentRegistry::Register<GameFestival10022View>("GameFestival10022View");
    ComponentRegistry::Register<GameFestival10023View>("GameFestival10023View");
    ComponentRegistry::Register<GameFestival10024View>("GameFestival10024View");
    ComponentRegistry::Register<GameFestival10025View>("GameFestival10025View");
    ComponentRegistry::Register<GameFestival10026View>("GameFestival10026View");
    ComponentRegistry::Register<GameFestival10027View>("GameFestival10027View");
    ComponentRegistry::Register<GameFestival10028View>("GameFestival10028View");
    ComponentRegistry::Register<GameFestival10029View>("GameFestival10029View");
    ComponentRegistry::Register<GameFestival10030View>("GameFestival10030View");
    ComponentRegistry::Register<GameFestival10031View>("GameFestival10031View");
    ComponentRegistry::Register<GameFestival10032View>("GameFestival10032View");
}
