// The widget fillers on small panels: an event's upgrade list over the row
// kinds and owned or not-owned states (missing rows and achievement entries
// included), cost and close buttons, the state block, bars, stars, the pop of
// a changing amount, and a mini-game panel made from its template.
#include <gtest/gtest.h>

#include <string>

#include "SoundFixture.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// One subtree for each kind of filler. Item under List is the inactive row that the upgrade rows
// are made from, and its "Art/Template" sprite shows later whether a row was given a picture of
// its own. Cost holds two Reward blocks with the same child names: SetButton and SetButtonOpen
// fill the one directly below it, SetButtonClose the one under Num. Renaming a node here breaks
// the fillers' lookups as well as the paths in the tests.
constexpr const char* kWidgets = R"json(
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Upgrade", "children": [
      {"name": "Title", "components": [{"type": "Text"}]},
      {"name": "Desc", "components": [{"type": "Text"}]},
      {"name": "View", "children": [
        {"name": "List", "children": [
          {"name": "Item", "active": false, "components": [{"type": "Image"}, {"type": "Toggle"}],
           "children": [{"name": "Background", "components": [{"type": "Image", "fields": {"sprite": "Art/Template"}}]}]}]},
        {"name": "Text", "components": [{"type": "Text"}]},
        {"name": "Num", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}]},
    {"name": "Cost", "components": [{"type": "Image"}, {"type": "Button"}], "children": [
      {"name": "Text", "components": [{"type": "Text"}]},
      {"name": "Num", "children": [{"name": "Reward", "children": [
        {"name": "Text", "components": [{"type": "Text"}]}, {"name": "Image", "components": [{"type": "Image"}]}]}]},
      {"name": "Reward", "children": [
        {"name": "Text", "components": [{"type": "Text"}]}, {"name": "Image", "components": [{"type": "Image"}]}]}]},
    {"name": "Block", "children": [
      {"name": "Title", "components": [{"type": "Text"}], "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "Desc", "components": [{"type": "Text"}]},
      {"name": "StateNot", "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "StateStart", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
    {"name": "Bar", "children": [
      {"name": "Mask", "children": [{"name": "Bar (Color)", "components": [{"type": "Image"}]}]},
      {"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Stars", "children": [
      {"name": "Star1", "components": [{"type": "Image"}]}, {"name": "Star2", "components": [{"type": "Image"}]},
      {"name": "Star3", "components": [{"type": "Image"}]}, {"name": "Star4", "components": [{"type": "Image"}]},
      {"name": "Star5", "components": [{"type": "Image"}]}]},
    {"name": "Amount", "components": [{"type": "Text"}]}
  ]})json";

// Loads the widgets beside the sound scene and gives the tests short readers for them. TextAt,
// SpriteAt and CostButton use what At finds without testing it for null, so a wrong path crashes
// instead of failing an expectation; test At itself first where an object may be missing.
class ToolsUITest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        Player().Init();
        Player().CheckData();
        // The two JSON pieces become sibling roots of one scene through the comma, so neither may
        // begin or end with a comma. The player's data is filled in before the scene loads.
        LoadScene(std::string(kFeelControl) + "," + kWidgets);
    }
    wf::GameObject* At(const std::string& path) { return runner_->Find("Canvas/" + path); }
    std::string TextAt(const std::string& path) { return At(path)->GetComponent<wf::Text>()->GetText(); }
    std::string SpriteAt(const std::string& path) { return At(path)->GetComponent<wf::Image>()->sprite; }
    // Expected words and pictures are read from the configuration, so a changed translation or
    // icon path does not break the tests. Icon dereferences the answer and so needs a key the
    // catalogue knows.
    std::string Text(TextType type) { return hub_->m_TextConfig.GetText(type); }
    std::string Icon(const char* key) { return *hub_->m_IconConfig.GetIconsByKey(key); }
    wf::Button* CostButton() { return At("Cost")->GetComponent<wf::Button>(); }
};

// owned tells whether the row should show the entry's own icon and description, and logged whether
// choosing the row should leave a log line. The two differ: 6202 is neither owned nor logged,
// being a known recipe the player has not bought.
struct UpgradeCase {
    int id;
    UpgradeType type;
    InfoState state;  // given to the player's record, where there is one
    bool owned;
    bool logged;
};

TEST_F(ToolsUITest, TheUpgradeListShowsEachEntryByItsKindAndState) {
    // 999 and 998 have no row or record, and 6203 is a kind the list has no picture for. These
    // three fall back to the template's look and are logged, while the known but unowned 6202 and
    // 7105 fall back silently.
    const UpgradeCase cases[] = {
        {6201, UpgradeType::Buff, InfoState::B, true, false},
        {6202, UpgradeType::Buff, InfoState::U, false, false},
        {7104, UpgradeType::Inherit, InfoState::B, true, false},
        {7105, UpgradeType::Inherit, InfoState::N, false, false},
        {999, UpgradeType::Buff, InfoState::B, false, true},
        {998, UpgradeType::Inherit, InfoState::B, false, true},
        {6203, UpgradeType::Achievement, InfoState::B, false, true},
    };
    UpgradeList dic;
    for (const UpgradeCase& c : cases) {
        dic.Insert(c.id, c.type);
        // States go into the player's records before the fill, which reads them. The null test
        // lets 999 and 998 pass through the same loop without a record.
        if (c.type == UpgradeType::Buff && control_->GetBuffDatasByID(c.id)) control_->GetBuffDatasByID(c.id)->S = c.state;
        if (c.type == UpgradeType::Inherit && control_->GetInheritDatasByID(c.id)) control_->GetInheritDatasByID(c.id)->S = c.state;
    }
    ToolsUI::SetUpgradeView(dic, At("Upgrade"), TextType::GuanBi, "Drops", TextType::UpgradeNumChristmas1);
    EXPECT_EQ(TextAt("Upgrade/Title"), Text(TextType::GuanBi));
    EXPECT_EQ(TextAt("Upgrade/Desc"), "Drops");
    // Two of seven: 6201 and 7104 count as owned. The B given for 999, 998 and 6203 is not written
    // to any record, so it adds nothing.
    EXPECT_EQ(TextAt("Upgrade/View/Num/Text"), hub_->m_TextConfig.GetText(TextType::UpgradeNumChristmas1, 2, 7));
    EXPECT_EQ(Playing(FeelManagerType::ClickAudioSource1), "ButtonClick") << "the first row came on with its sound";
    // The entries share one description label, and the fill leaves the first row switched on, so
    // the label starts with the text of 6201.
    EXPECT_EQ(TextAt("Upgrade/View/Text"), hub_->m_BuffsConfig.GetBuffInfosByID(6201)->GetDesc());

    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string row = "Upgrade/View/List/" + std::to_string(c.id);
        ASSERT_NE(At(row), nullptr);
        EXPECT_TRUE(At(row)->ActiveSelf());
        // What a row shows when its entry is not owned: the template's sprite untouched, and the
        // Config4 text once the row is chosen.
        std::string icon = "Art/Template", desc = Text(TextType::Config4);
        if (c.owned && c.type == UpgradeType::Buff) {
            icon = hub_->m_BuffsConfig.GetBuffInfosByID(c.id)->Icon;
            desc = hub_->m_BuffsConfig.GetBuffInfosByID(c.id)->GetDesc();
        } else if (c.owned) {
            icon = hub_->m_InheritsConfig.GetInheritInfosByID(c.id)->Icon;
            desc = hub_->m_InheritsConfig.GetInheritInfosByID(c.id)->GetDesc();
        }
        EXPECT_EQ(SpriteAt(row + "/Background"), icon);
        auto* toggle = At(row)->GetComponent<wf::Toggle>();
        // Off first, so that switching on is a real change even for a row that is already on. The
        // change makes the row write its description into the shared label, and the log line
        // checked below is expected from it.
        toggle->SetIsOn(false);
        toggle->SetIsOn(true);
        EXPECT_EQ(TextAt("Upgrade/View/Text"), desc);
        EXPECT_EQ(log_.Has("SetUpgradeView:" + std::to_string(c.id) + "," + NameOf(c.type)), c.logged);
    }

    // A second fill reuses the rows and leaves the toggles alone.
    const size_t rows = At("Upgrade/View/List")->ChildCount();
    auto* first = At("Upgrade/View/List/6201")->GetComponent<wf::Toggle>();
    // Switched off without notifying, so nothing else reacts. If the second fill chose the first
    // row again, the toggle would be back on below.
    first->SetIsOnWithoutNotify(false);
    // Now 6202 is owned too, so the second fill has to replace its template sprite in the existing
    // row and raise the count from 2 to 3, while the number of children stays the same.
    control_->GetBuffDatasByID(6202)->S = InfoState::B;
    ToolsUI::SetUpgradeView(dic, At("Upgrade"), TextType::GuanBi, "Drops", TextType::UpgradeNumChristmas1);
    EXPECT_EQ(At("Upgrade/View/List")->ChildCount(), rows);
    EXPECT_FALSE(first->IsOn());
    EXPECT_EQ(SpriteAt("Upgrade/View/List/6202/Background"), hub_->m_BuffsConfig.GetBuffInfosByID(6202)->Icon);
    EXPECT_EQ(TextAt("Upgrade/View/Num/Text"), hub_->m_TextConfig.GetText(TextType::UpgradeNumChristmas1, 3, 7));
}

// amount stays empty for a button that hides its label, and is then not compared.
struct ButtonCase {
    ButtonType type;
    double value;
    const char* icon;
    bool amountShown;
    std::string amount;
};

TEST_F(ToolsUITest, CostAndRewardButtonsShowTheirCurrencyAndSignedAmount) {
    // Positive values get a plus sign in front. A negative one keeps the minus that NumFormat
    // writes, so -10 has no added sign.
    const ButtonCase cases[] = {
        {ButtonType::Video, 0, "Video", false, ""},
        {ButtonType::RedPotion3, -10, "RedSkullWrappedCandy", true, ToolsManager::NumFormat(-10)},
        {ButtonType::GoldenCoin, 1500, "Coin1", true, "+" + ToolsManager::NumFormat(1500)},
        {ButtonType::HalloweenCandy, 2.5e9, "HalloweenCandy", true, "+" + ToolsManager::NumFormat(2.5e9)},
    };
    control_->m_UData.MagicBottle = 3;
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.icon);
        // Hidden before each call, so the check after it proves that SetButton turns the picture
        // on. The same widget serves the whole table: the label hidden by the Video case has to
        // come back for the next one.
        At("Cost/Reward/Image")->SetActive(false);
        ToolsUI::SetButton(At("Cost"), c.type, c.value);
        EXPECT_TRUE(At("Cost/Reward/Image")->ActiveSelf());
        EXPECT_EQ(SpriteAt("Cost/Reward/Image"), Icon(c.icon));
        EXPECT_EQ(At("Cost/Reward/Text")->ActiveSelf(), c.amountShown);
        if (c.amountShown) {
            EXPECT_EQ(TextAt("Cost/Reward/Text"), c.amount);
        }
        EXPECT_TRUE(CostButton()->interactable) << "whatever the player holds";
    }
}

TEST_F(ToolsUITest, PricesTurnRedAboveWhatThePlayerHolds) {
    // The red form is the NumHong text with the formatted price put into it, so the colour sits in
    // the string and not in the label's own colour field.
    const std::string red = hub_->m_TextConfig.GetText(TextType::NumHong, ToolsManager::NumFormat(50));
    At("Cost")->SetActive(false);
    // The arguments are price, then holdings. Holding 49 against a price of 50 gives red, and
    // holding exactly 50 gives the plain number, so the price counts as met when both are equal.
    // The button was hidden above because this call must also show it.
    ToolsUI::SetButtonOpen(At("Cost"), 50, 49, "Coin1");
    EXPECT_TRUE(At("Cost")->ActiveSelf());
    EXPECT_EQ(TextAt("Cost/Reward/Text"), red);
    EXPECT_EQ(SpriteAt("Cost/Reward/Image"), Icon("Coin1"));
    ToolsUI::SetButtonOpen(At("Cost"), 50, 50, "Coin1");
    EXPECT_EQ(TextAt("Cost/Reward/Text"), ToolsManager::NumFormat(50));

    // Unlike SetButtonOpen, this one takes a sprite path and not an icon key, fills the block
    // under Num, and also locks the button while the price is not met. The second call, with 60
    // held, has to unlock it again.
    ToolsUI::SetButtonClose(At("Cost"), 50, 49, "Art/Common/Coin1");
    EXPECT_FALSE(CostButton()->interactable);
    EXPECT_EQ(TextAt("Cost/Num/Reward/Text"), red);
    EXPECT_EQ(TextAt("Cost/Text"), Text(TextType::GuanBi));
    EXPECT_EQ(SpriteAt("Cost/Num/Reward/Image"), "Art/Common/Coin1");
    ToolsUI::SetButtonClose(At("Cost"), 50, 60, "Art/Common/Coin1");
    EXPECT_TRUE(CostButton()->interactable);
    EXPECT_EQ(TextAt("Cost/Num/Reward/Text"), ToolsManager::NumFormat(50));

    // For a button closed by something other than a price: the given text takes the place of the
    // caption that SetButtonClose wrote.
    ToolsUI::SetButtonCloseNotCoin(At("Cost"), TextType::Config4);
    EXPECT_EQ(TextAt("Cost/Text"), Text(TextType::Config4));
    ToolsUI::SetButtonInteractable(At("Cost"), false);
    EXPECT_FALSE(CostButton()->interactable);
}

TEST_F(ToolsUITest, AnIconNameGivesTheButtonAllItsPictures) {
    // This overload sets the picture of the button's own Image, not the one in Reward, and
    // switches the button to swapping sprites.
    ToolsUI::SetButton(At("Cost"), "Coin1");
    wf::Button* b = CostButton();
    EXPECT_EQ(SpriteAt("Cost"), Icon("Coin1"));
    EXPECT_EQ(b->transition, wf::Transition::SpriteSwap);
    EXPECT_EQ(b->selectedSprite, Icon("Coin1"));
    EXPECT_TRUE(log_.Contains("Coin1Hover")) << "missing pictures are the catalogue's to report";
    // A marker: a call that did the work again would set SpriteSwap back. ColorTint surviving
    // shows that the call returns early when the picture is already the right one.
    b->transition = wf::Transition::ColorTint;
    ToolsUI::SetButton(At("Cost"), "Coin1");
    EXPECT_EQ(b->transition, wf::Transition::ColorTint) << "already showing it: nothing changes";
}

TEST_F(ToolsUITest, TheStateBlockShowsOneStateAndAlwaysItsLabels) {
    struct Case {
        int state;
        bool notShown, startShown;
    };
    // The order of the cases matters, since the block keeps its state between them. A value of 5
    // changes neither part: after 0 both stay hidden, and after 1 StateNot stays shown.
    for (Case c : {Case{2, false, true}, Case{1, true, false}, Case{0, false, false}, Case{5, false, false},
                   Case{1, true, false}, Case{5, true, false}}) {
        SCOPED_TRACE(c.state);
        // Emptied in each pass, so the label must be written again even when its part is hidden,
        // as with state 0.
        At("Block/StateNot/Text")->GetComponent<wf::Text>()->SetText("");
        ToolsUI::SetFunctionTextView(At("Block"), TextType::GuanBi, "desc", static_cast<FunctionTextState>(c.state));
        EXPECT_EQ(At("Block/StateNot")->ActiveSelf(), c.notShown);
        EXPECT_EQ(At("Block/StateStart")->ActiveSelf(), c.startShown);
        EXPECT_EQ(TextAt("Block/StateNot/Text"), Text(TextType::Text24));
        EXPECT_EQ(TextAt("Block/StateStart/Text"), Text(TextType::Text25));
        EXPECT_EQ(TextAt("Block/Title"), Text(TextType::GuanBi));
        EXPECT_EQ(TextAt("Block/Desc"), "desc");
    }
    // The overload without a state writes to the Text below Title, not to Title itself as the
    // longer one does.
    ToolsUI::SetFunctionTextView(At("Block"), "only the title");
    EXPECT_EQ(TextAt("Block/Title/Text"), "only the title");
}

TEST_F(ToolsUITest, BarsScaleToTheirShareInAFifthOfASecond) {
    struct Case {
        double cmax, max;
        float scale;
    };
    wf::GameObject* fill = At("Bar/Mask/Bar (Color)");
    // The share is held between 0 and 1: 150 of 100 gives 1 and -5 of 100 gives 0. A maximum of 0
    // gives an empty bar where a plain division would give infinity.
    for (Case c : {Case{50, 100, 0.5f}, Case{150, 100, 1}, Case{5, 0, 0}, Case{-5, 100, 0}, Case{100, 100, 1}}) {
        SCOPED_TRACE(c.cmax);
        ToolsUI::SetBar(At("Bar"), c.cmax, c.max, "7/9");
        // Ten frames of 0.02 s make the 0.2 s of the scaling. Each case starts from the width the
        // last one left, so a shorter wait would read a value on the way.
        runner_->Step(10);
        EXPECT_NEAR(fill->Transform().localScale.x, c.scale, 1e-4);
        EXPECT_FLOAT_EQ(fill->Transform().localScale.y, 1);
    }
    EXPECT_EQ(TextAt("Bar/Text"), "7/9");
}

TEST_F(ToolsUITest, StarsAreYellowUpToTheirCount) {
    const std::string yellow = Icon("StarYellow"), grey = Icon("StarGrey");
    // 3 gives three yellow stars and two grey, and 7 is more than there are, so all five turn
    // yellow. 0 hides the stars that the earlier passes had shown, and their sprites are then not
    // checked.
    for (int idx : {3, 7, 0}) {
        SCOPED_TRACE(idx);
        ToolsUI::SetStars2(At("Stars"), idx);
        for (int i = 1; i <= 5; ++i) {
            const std::string star = "Stars/Star" + std::to_string(i);
            EXPECT_EQ(At(star)->ActiveSelf(), idx != 0);
            if (idx != 0) {
                EXPECT_EQ(SpriteAt(star), i <= idx ? yellow : grey);
            }
        }
    }
    // Boss is a root of its own, so its stars are found through the runner and not with At.
    // SetStars1 works on SpriteRenderer where SetStars2 works on Image, and has to manage with
    // only two stars present.
    LoadScene(R"({"name": "Boss", "children": [{"name": "Star1", "components": [{"type": "SpriteRenderer"}]},
                                               {"name": "Star2", "components": [{"type": "SpriteRenderer"}]}]})");
    ToolsUI::SetStars1(runner_->Find("Boss"), 1);
    EXPECT_EQ(runner_->Find("Boss/Star1")->GetComponent<wf::SpriteRenderer>()->sprite, yellow);
    EXPECT_EQ(runner_->Find("Boss/Star2")->GetComponent<wf::SpriteRenderer>()->sprite, grey);
}

TEST_F(ToolsUITest, AChangingAmountPopsFromTheOldAmountToTheNewInBold) {
    wf::Text* amount = At("Amount")->GetComponent<wf::Text>();
    ToolsUI::ChangeTextNum(amount, 1500, 0);
    EXPECT_EQ(amount->GetText(), ToolsManager::NumFormat(1500)) << "no change: plain, no tags";

    // The second argument is the new amount and the third the change, so the old amount is worked
    // out: 1500 - 500 = 1000. That is shown first, with the change behind it.
    ToolsUI::ChangeTextNum(amount, 1500, 500);
    EXPECT_EQ(amount->GetText(), "<b>" + ToolsManager::NumFormat(1000) + "<color=#45FF00> +" +
                                     ToolsManager::NumFormat(500) + "</color></b>");
    EXPECT_FLOAT_EQ(At("Amount")->Transform().localScale.x, 0);
    // The scale starts at 0 and reaches its peak of 1.2 after these 25 frames.
    runner_->Step(25);  // 0.5 s
    EXPECT_NEAR(At("Amount")->Transform().localScale.x, 1.2f, 1e-4);
    // 70 frames so far, or 1.4 s, which is just before the end. Six more make 1.52 s, when the
    // scale is back at 1 and the text is the new amount alone.
    runner_->Step(45);
    EXPECT_NE(amount->GetText(), "<b>" + ToolsManager::NumFormat(1500) + "</b>") << "still popping";
    runner_->Step(6);  // past 1.5 s
    EXPECT_FLOAT_EQ(At("Amount")->Transform().localScale.x, 1);
    EXPECT_EQ(amount->GetText(), "<b>" + ToolsManager::NumFormat(1500) + "</b>");

    // A loss counts back the same way: 1000 - (-500) = 1500 is shown first. The minus comes from
    // NumFormat, so no sign is added, and the tag has another colour than for a gain.
    ToolsUI::ChangeTextNum(amount, 1000, -500);
    EXPECT_EQ(amount->GetText(), "<b>" + ToolsManager::NumFormat(1500) + "<color=#FF000D> " +
                                     ToolsManager::NumFormat(-500) + "</color></b>");
}

TEST_F(ToolsUITest, AMiniGamePanelIsMadeOnceFromItsTemplateAndStartsHidden) {
    // Templates are looked up below this root, so it has to be set before the first
    // GetTransformFind.
    wf::Resources::SetRoot(std::string(WF_TEST_DIR) + "/core/resources");
    wf::GameObject* host = At("Upgrade");
    wf::GameObject* panel = ToolsUI::GetTransformFind(host, "GameSpinWheel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Parent(), host);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_NE(panel->Find(wf::ObjectPath("Close Button")), nullptr);
    // The second lookup comes a frame later and must return the same pointer: an inactive panel
    // still counts as found, and no second copy is made.
    runner_->Step();
    EXPECT_EQ(ToolsUI::GetTransformFind(host, "GameSpinWheel"), panel);
    EXPECT_EQ(ToolsUI::GetTransformFind(host, "View"), At("Upgrade/View")) << "a child of that name comes first";
    // With neither a child nor a template of that name the answer is null, and the log names the
    // path that was tried. Callers have to test for null.
    EXPECT_EQ(ToolsUI::GetTransformFind(host, "GameNothing"), nullptr);
    EXPECT_TRUE(log_.Has("ResourcesLoadPrefabs url:UIPrefabs/SmallGameView/GameNothing"));
}

}  // namespace
