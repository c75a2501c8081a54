// The rebirth tree panel in the game's full-screen frame: the tree built from
// the catalogue with its anchors, lines and node states, selection, buying,
// and the start and finish of a rebirth by clicks, with the frame held while
// the rebirth is under way and the round's magic coins credited once.
#include <gtest/gtest.h>

#include <cstdio>

#include "FrameFixture.h"
#include "TestOutput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presenter.h"
#include "panels/FullView.h"
#include "panels/ContentPan.h"
#include "panels/InheritsView.h"

namespace {

// Drives the panel through the frame's own ShowView and through clicks. Player data is set before
// Open, or followed by UpdateInherits, because the panel paints what it finds at those moments.
class InheritsViewTest : public FrameFixture {
protected:
    // The frame can be looked up only after the base SetUp has built the panels.
    void SetUp() override {
        FrameFixture::SetUp();
        frame_ = UIControl::Find<FullView>(ViewType::FullView);
        ASSERT_NE(frame_, nullptr);
    }
    // The step after ShowView gives the panel a frame to build itself before it is searched for.
    // view_ is null until this has run, so a test must call Open before using it.
    void Open() {
        frame_->ShowView(FullViewType::InheritsView, true);
        Step();
        wf::GameObject* panel = Find(kPanel);
        view_ = panel ? panel->GetComponent<InheritsView>() : nullptr;
        ASSERT_NE(view_, nullptr);
    }
    // Each node's anchor is named by its id under Obj. An empty path gives the anchor itself, a
    // longer one something below it, such as "Item/BG1".
    static std::string Node(int id, const std::string& path = "") {
        return std::string(kPanel) + "/View/ScrollViewConversation/Viewport/Content/Image/Obj/" + std::to_string(id) +
               (path.empty() ? "" : "/" + path);
    }
    static std::string View(const std::string& path) { return std::string(kPanel) + "/View/" + path; }
    // A missing object or image gives a text naming the path, so a failed comparison shows what
    // was not found instead of crashing.
    std::string SpriteOf(const std::string& path) const {
        wf::GameObject* object = Find(path);
        wf::Image* image = object ? object->GetComponent<wf::Image>() : nullptr;
        return image ? image->sprite : "<no image at " + path + ">";
    }
    // Expected sprites are looked up by key in the icon table, so the tests hold no asset paths. A
    // key without an entry is returned as it is.
    static std::string IconPath(const char* key) {
        const std::string* path = GameConfig::Instance->m_IconConfig.GetIconsByKey(key);
        return path ? *path : key;
    }
    // The selection marker, wherever it is.
    wf::GameObject* Marker(int id) const { return Find(Node(id, "Item/Click/ButtonItemClick")); }
    // Starts a rebirth through the start button and the dialog's confirm.
    void StartRebirth() {
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on,
        // and its next checks fail too.
        ASSERT_TRUE(Click(View("ButtonStart")));
        ASSERT_TRUE(Shown(Tips("SeeDesc")));
        ASSERT_TRUE(Click(Tips("SeeDesc/Buttons/Play")));
    }
    // The marker must already be on this node, so it has to be selected first. The click's result
    // is not tested, since some callers expect the tap to change nothing; the step lets the panel
    // react.
    void ClickMarker(int id) {
        ASSERT_NE(Marker(id), nullptr);
        events_->Click(Node(id, "Item/Click/ButtonItemClick"));
        Step();
    }

    static constexpr const char* kPanel = "Canvas/UIControl/FullView/InheritsView";
    FullView* frame_ = nullptr;
    InheritsView* view_ = nullptr;
};

TEST_F(InheritsViewTest, TheTreeIsBuiltFromTheCatalogueWithItsLinesAndStates) {
    // Enough for the root, which costs 1, but far below the 999 of node 7002, so both the
    // affordable and the unaffordable look can be checked.
    player_->MagicCoinCurrent = 5;
    Open();
    EXPECT_EQ(view_->m_InheritsViewState, InheritsViewState::Select);
    const auto& rows = GameConfig::Instance->m_InheritsConfig.GetInheritInfos();
    ASSERT_EQ(rows.size(), 304u);
    // Counting and comparing totals at the end gives one failure with a number instead of one for
    // each of the 304 rows.
    int lines = 0, missing = 0, needs = 0;
    for (const auto& [id, info] : rows) {
        if (!Find(Node(id, "Item/BG1")) || !Shown(Node(id, "Item/Icon"))) ++missing;
        // The root is left out of the line count, though its own item has been checked just above.
        if (id == 7001) continue;
        for (int need : info.NeedID) {
            ++needs;
            // A line is named after the node and its prerequisite: a row 7002 that needs 7001 has
            // the line "7002_7001".
            const std::string name = std::to_string(id) + "_" + std::to_string(need);
            if (Find(std::string(kPanel) + "/View/ScrollViewConversation/Viewport/Content/Image/Obj/" + name)) ++lines;
        }
    }
    EXPECT_EQ(missing, 0) << "every node has its item under its anchor";
    EXPECT_EQ(lines, needs) << "one line per prerequisite";
    // The root is the larger template; the anchor's own image is off.
    EXPECT_EQ(Find(Node(7001, "Item"))->Transform().sizeDelta.x, 150);
    // Other nodes use the smaller template, 110 across against the root's 150.
    EXPECT_EQ(Find(Node(7002, "Item"))->Transform().sizeDelta.x, 110);
    EXPECT_FALSE(Find(Node(7002))->GetComponent<wf::Image>()->Enabled());
    // Lines are drawn behind the nodes.
    EXPECT_NE(Find(Node(7122))->Parent()->Child(0)->Name().find('_'), std::string::npos);

    // States: the root unlocked and affordable, the rest locked.
    EXPECT_EQ(SpriteOf(Node(7001, "Item/BG1")), IconPath("Unlocked"));
    EXPECT_EQ(SpriteOf(Node(7002, "Item/BG1")), IconPath("NotUnlocked"));
    // States are written straight into the player's data, which spends no coins and repaints
    // nothing, hence the UpdateInherits call below.
    player_->InheritDatas.Find(7001)->S = InfoState::B;
    player_->InheritDatas.Find(7002)->S = InfoState::U;  // 999 coins: not affordable
    view_->UpdateInherits();
    EXPECT_EQ(SpriteOf(Node(7001, "Item/BG1")), IconPath("Buy"));
    EXPECT_EQ(SpriteOf(Node(7002, "Item/BG1")), IconPath("UnlockedNotBuy"));
    // The 5 coins are unspent because no purchase took place, and the count is 1 because 7001 is
    // the one node set to B.
    EXPECT_EQ(TextOf(View("ButtonStart/MagicCoin/Reward/Text")), "<color=#892818>5</color>（魔法数量 1 / 304）");
}

TEST_F(InheritsViewTest, BrowsingSelectsAnyNodeAndBuysNothing) {
    player_->MagicCoinCurrent = 5;
    // Two finished rounds make the current one the third, which is the number the title must show.
    player_->MagicArrayNum = 2;
    Open();
    EXPECT_EQ(TextOf(View("BaseBar/MagicLevel")), "第3次糖果乐园进行中");
    EXPECT_EQ(TextOf(View("ButtonStart/Text")), "启动糖果乐园");
    EXPECT_EQ(TextOf(View("Desc/Text")), "请先启动糖果乐园再购买魔法");
    ASSERT_NE(Marker(7001), nullptr) << "the root is selected at first";
    EXPECT_EQ(Marker(7001)->Transform().sizeDelta.x, 200);
    EXPECT_EQ(TextOf(View("Infomation/Name/Text")), "糖果猫酱");
    EXPECT_EQ(TextOf(View("Infomation/Coin/Reward/Text")), "X1");
    EXPECT_TRUE(Shown(Node(7001, "Item/Click/ButtonItemClick/Icon")));
    EXPECT_EQ(SpriteOf(Node(7001, "Item/Click/ButtonItemClick/Icon")), IconPath("Unlocked"));
    // This part of the marker stays off while browsing; the rebirth test expects it on for the
    // same node.
    EXPECT_FALSE(Shown(Node(7001, "Item/Click/ButtonItemClick/Image")));

    // The marker of an affordable unlocked node does nothing while browsing.
    ClickMarker(7001);
    // The root costs 1 and 5 coins are at hand, so neither price nor lock explains the refusal:
    // the Select state does.
    EXPECT_EQ(player_->InheritDatas.Find(7001)->S, InfoState::U);
    EXPECT_EQ(player_->MagicCoinCurrent, 5);

    // A locked node can be selected and read, once panned into view.
    Find(View("ScrollViewConversation/Viewport"))->GetComponent<ContentPan>()->Focus(*Find(Node(7538)));
    Step();
    // The click goes through the event system at the node's place on screen, which is why the tree
    // had to be panned and stepped first.
    ASSERT_TRUE(Click(Node(7538, "Item/BG1")));
    Step();
    EXPECT_EQ(Marker(7001), nullptr) << "one marker at a time";
    ASSERT_NE(Marker(7538), nullptr);
    // The marker is resized for the node it moves to: 145 on an ordinary node, 200 on the root.
    EXPECT_EQ(Marker(7538)->Transform().sizeDelta.x, 145);
    EXPECT_EQ(SpriteOf(Node(7538, "Item/Click/ButtonItemClick/Icon")), IconPath("NotUnlocked"));
    EXPECT_EQ(TextOf(View("Infomation/Name/Text")), GameConfig::Instance->m_InheritsConfig.GetInheritInfosByID(7538)->GetName());

    // ButtonBuy while browsing only tells the player to start first.
    wf::LogCapture log;
    // Called directly to reach the panel's own check without the marker in between. The log must
    // be capturing before this call, and the message is matched with its 2 second duration.
    view_->ButtonBuy(7001);
    EXPECT_TRUE(log.Has("ShowInformation:ConfigText1,请先启动糖果乐园,2.000000"));
    EXPECT_EQ(player_->InheritDatas.Find(7001)->S, InfoState::U);

    // Closing hides the frame.
    ASSERT_TRUE(Click(View("ButtonX")));
    EXPECT_FALSE(Shown(kPanel));
    // The panel object outlives the closing, so view_ may still be read; its state is back to
    // Empty.
    EXPECT_EQ(view_->m_InheritsViewState, InheritsViewState::Empty);
}

TEST_F(InheritsViewTest, ARebirthCreditsTheRoundOnceBuysNodesAndEndsWithTheRoot) {
    // Three different amounts keep the sums apart: current coins go from 2 to 2 + 40 = 42, the
    // history from 10 to 10 + 40 = 50.
    player_->Coins[CoinType::MagicCoinRound] = 40;
    player_->MagicCoinHistory = 10;
    player_->MagicCoinCurrent = 2;
    // Set to running so that the change to StopGame at the start of the rebirth can be seen.
    player_->IsGameState = GameState::StartGame;
    Open();
    StartRebirth();
    EXPECT_EQ(view_->m_InheritsViewState, InheritsViewState::FormalStart);
    EXPECT_EQ(player_->IsGameState, GameState::StopGame);
    EXPECT_EQ(player_->MagicCoinCurrent, 42);
    EXPECT_EQ(player_->MagicCoinHistory, 50);
    EXPECT_EQ(TextOf(View("ButtonStart/Text")), "转生");
    // The title already counts the round to come: MagicArrayNum reaches 1 only at the finish, yet
    // the start names round 2.
    EXPECT_EQ(TextOf(View("BaseBar/MagicLevel")), "第2次糖果乐园启动中");
    EXPECT_EQ(TextOf(View("Desc/Text")), "选中魔法，再次点击完成购买");
    EXPECT_FALSE(Shown(View("ButtonX")));
    // A second confirmation credits nothing more.
    view_->FunStart(CallbackType::Confirm, 0);
    // The round's 40 coins are still in the player's data, so a repeated credit would show here as
    // 82.
    EXPECT_EQ(player_->MagicCoinCurrent, 42);

    // The frame is held: no closing, no other panel.
    view_->Close();
    // These methods are called directly because the close button is hidden by now; the hold must
    // lie in the panels and not just in the missing button.
    frame_->Close();
    frame_->ShowView(FullViewType::NoviceGuideEndView, true);
    Step();
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_FALSE(Shown("Canvas/UIControl/FullView/NoviceGuideEndView"));

    // Finishing needs the root.
    {
        wf::LogCapture log;
        // The same button now asks to finish. With the root not yet bought it gives a message
        // naming the root, and the confirmation dialog stays closed.
        ASSERT_TRUE(Click(View("ButtonStart")));
        EXPECT_TRUE(log.Has("ShowInformation:InformationErrorTitle,此次转升您至少要解锁：糖果猫酱,2.000000"));
    }
    EXPECT_FALSE(Shown(Tips("Confirm2")));

    // Select, then tap again to buy; the children open.
    EXPECT_TRUE(Shown(Node(7001, "Item/Click/ButtonItemClick/Image")));
    // The root is selected from the start, so one tap on its marker buys it: 42 - 1 = 41.
    ClickMarker(7001);
    EXPECT_EQ(player_->InheritDatas.Find(7001)->S, InfoState::B);
    EXPECT_EQ(player_->MagicCoinCurrent, 41);
    EXPECT_TRUE(Shown(View("Infomation/Image"))) << "the bought tag";
    // These nodes must open through the purchase itself, with no further call from the test.
    for (int child : {7002, 7010, 7038, 7085, 7105, 7112, 7538}) {
        EXPECT_EQ(player_->InheritDatas.Find(child)->S, InfoState::U) << child;
    }
    EXPECT_EQ(SpriteOf(Node(7010, "Item/BG1")), IconPath("Unlocked"));
    EXPECT_EQ(SpriteOf(Node(7002, "Item/BG1")), IconPath("UnlockedNotBuy")) << "999 is above 41";
    // Any other node takes two taps: the first on the node brings the marker there, the second on
    // the marker buys, leaving 41 - 1 = 40.
    ASSERT_TRUE(Click(Node(7010, "Item/BG1")));
    Step();
    ClickMarker(7010);
    EXPECT_EQ(player_->InheritDatas.Find(7010)->S, InfoState::B);
    EXPECT_EQ(player_->MagicCoinCurrent, 40);
    // A node that is not unlocked cannot be bought.
    view_->ButtonBuy(7003);
    // 7003 is still locked, and calling ButtonBuy directly must not get past that.
    EXPECT_EQ(player_->InheritDatas.Find(7003)->S, InfoState::N);

    // The finish: a confirmation, then the round's reset.
    ASSERT_TRUE(Click(View("ButtonStart")));
    ASSERT_TRUE(Shown(Tips("Confirm2")));
    EXPECT_EQ(TextOf(Tips("Confirm2/Text1")), "你准备好重新回归了吗？");
    // Confirming reloads the scene and may destroy the panel, which would leave view_ dangling.
    // The handle turns null in that case, so the state is read only while the panel still exists.
    wf::Handle<wf::Component> view(view_);
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    if (view) {
        EXPECT_EQ(view_->m_InheritsViewState, InheritsViewState::FormalEnd);
    }
    // After this step the old frame_ and view_ must not be used; the checks below read player_,
    // which the fixture keeps alive by shared ownership.
    Step();
    EXPECT_EQ(runner_->GetEngine().SceneName(), "Main") << "the main scene reloads";
    EXPECT_EQ(player_->MagicArrayNum, 1);
    EXPECT_EQ(player_->IsGameState, GameState::StartGame) << "the reloaded scene plays the new round at once";
    EXPECT_EQ(player_->Coins[CoinType::MagicCoinRound], 0);
    // 2 + 40 credited, less 1 for the root and 1 for 7010; a second credit at the finish would
    // show here.
    EXPECT_EQ(player_->MagicCoinCurrent, 40) << "the credit happened once, at the start";
    EXPECT_EQ(player_->InheritDatas.Find(7010)->S, InfoState::B) << "nodes stay bought";
}

TEST_F(InheritsViewTest, CancellingTheStartChangesNothing) {
    // With 3 coins waiting, a credit given on opening the dialog instead of on confirming would
    // leave MagicCoinCurrent at 3.
    player_->Coins[CoinType::MagicCoinRound] = 3;
    Open();
    ASSERT_TRUE(Click(View("ButtonStart")));
    ASSERT_TRUE(Click(Tips("SeeDesc/Buttons/Quit")));
    EXPECT_EQ(view_->m_InheritsViewState, InheritsViewState::Select);
    EXPECT_EQ(player_->MagicCoinCurrent, 0);
    EXPECT_TRUE(Shown(View("ButtonX")));
}

TEST_F(InheritsViewTest, DraggingMovesTheTreeWithinItsWindow) {
    Open();
    wf::GameObject* content = Find(View("ScrollViewConversation/Viewport/Content"));
    const wf::Vec2 start = content->Transform().anchoredPosition;
    // 200 units to the left and 200 up. The content follows the pointer, so x falls and y grows;
    // the exact distance is not checked, as the edge may cut it short.
    events_->Drag({360, 700}, {160, 900});
    Step();
    const wf::Vec2 moved = content->Transform().anchoredPosition;
    EXPECT_LT(moved.x, start.x);
    EXPECT_GT(moved.y, start.y);
    // Far beyond the edge it stops at the edge.
    auto* pan = Find(View("ScrollViewConversation/Viewport"))->GetComponent<ContentPan>();
    pan->MoveBy({100000, -100000});
    // Sideways the content is centred, so it can move half of its extra width either way: 1600 in
    // a window of 600 would give 500. Vertically the downward limit is 0.
    const float spare = (content->Transform().sizeDelta.x - Find(View("ScrollViewConversation/Viewport"))->LocalRect().width) / 2;
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.x, spare);
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.y, 0);
    // A drag that starts on a node selects nothing.
    ASSERT_NE(Marker(7001), nullptr);
}

TEST_F(InheritsViewTest, Screenshot) {
    // Above 999, so nodes at that price are drawn as affordable once they are unlocked.
    player_->MagicCoinCurrent = 1200;
    for (int id : {7001, 7010, 7038}) player_->InheritDatas.Find(id)->S = InfoState::B;
    // Writing the states directly skips the purchase that opens the children, so the unlock check
    // is run here, before the panel is built.
    GameConfig::Instance->m_InheritsConfig.CheckInheritUlocked();
    Open();
    auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
    ASSERT_TRUE(renderer);
    wf::Presenter presenter(runner_->GetEngine(), *renderer);
    // Draws the state Open left without another step. No pixels are compared; the test passes once
    // the picture is saved, and the picture is meant to be looked at.
    presenter.DrawFrame();
    const std::string file = wf::test::OutputFile("inherits_tree.png");
    ASSERT_TRUE(renderer->SavePng(file));
    std::printf("rebirth tree: %s\n", file.c_str());
}

}  // namespace
