// The activity list and a hosted panel as the player sees them, rendered
// offscreen into the build folder: the list's entries in their grid on the
// panel colour, and a hosted frame over the dimmed backdrop with its pink
// close button. Then every screen of the main scene, one picture each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "TestOutput.h"
#include "core/state/FunType.h"
#include "engine/Resources.h"
#include "engine/render/Layout.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/ScrollList.h"
#include "panels/FullView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"

namespace {

bool Near(wf::Color a, wf::Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

wf::Color Hex(const char* text) { return *wf::Color::FromHex(text); }

class MiniGameScreens : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        renderer_ = wf::SdlRenderer::CreateOffscreen(360, 640);
        ASSERT_TRUE(renderer_);
        presenter_ = std::make_unique<wf::Presenter>(runner_.GetEngine(), *renderer_);
        for (auto& [id, node] : Player().InheritDatas) node.S = InfoState::B;
        StartGames();
    }
    // The colour at a canvas point (origin lower-left).
    wf::Color At(float x, float y) {
        wf::Vec2 p = renderer_->CanvasToPixels({x, y});
        return renderer_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The colour inside the object at `path`, `inset` canvas units in from its lower-left corner.
    wf::Color Inside(const std::string& path, wf::Vec2 inset) {
        wf::Vec2 corners[4];
        wf::layout::CanvasCorners(*runner_.Find(path), corners);
        return At(corners[0].x + inset.x, corners[0].y + inset.y);
    }
    // The same from the upper-right corner, inwards.
    wf::Color InsideTopRight(const std::string& path, wf::Vec2 inset) {
        wf::Vec2 corners[4];
        wf::layout::CanvasCorners(*runner_.Find(path), corners);
        return At(corners[2].x - inset.x, corners[2].y - inset.y);
    }
    void Save(const char* name) {
        runner_.Step();
        presenter_->DrawFrame();
        const std::string file = wf::test::OutputFile(name);
        ASSERT_TRUE(renderer_->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
    }

    std::unique_ptr<wf::SdlRenderer> renderer_;
    std::unique_ptr<wf::Presenter> presenter_;
};

TEST_F(MiniGameScreens, TheActivityListShowsItsEntriesInAGrid) {
    Activity().Show(true);
    Save("activity_list.png");
    const std::string view = "Canvas/UIControl/ActivityView/View";
    EXPECT_TRUE(Near(Inside(view + "/Popup", {12, 40}), Hex("#2A1A4A"))) << "the panel";
    EXPECT_TRUE(Near(InsideTopRight(view + "/Popup/Headline", {40, 30}), Hex("#1B1030"))) << "the headline pill";
    // The first row's cards, on the card colour at their foot; the list between them.
    for (const char* id : {"9003", "9004", "9005", "9006"}) {
        EXPECT_TRUE(Near(Inside(std::string(kList) + "/" + id, {12, 4}), Hex("#2A1A4A"))) << id;
    }
    EXPECT_TRUE(Near(Inside(std::string(kList) + "/9004", {-5, 80}), Hex("#1B1030"))) << "the gap between cards";
}

TEST_F(MiniGameScreens, AHostedPanelIsATitledFrameOverADimmedBackdrop) {
    Host().ShowView(FunType::GameEaster);
    Save("hosted_panel.png");
    const std::string panel = std::string(kHost) + "/GameEaster";
    const wf::Color background = wf::Presenter::kBackground;
    const wf::Color dimmed{background.r * 0.45f, background.g * 0.45f, background.b * 0.45f, 1};
    EXPECT_TRUE(Near(InsideTopRight(panel + "/Popup", {320, -40}), dimmed)) << "black at 55% above the frame";
    EXPECT_TRUE(Near(Inside(panel + "/Popup", {12, 60}), Hex("#2A1A4A"))) << "the frame";
    EXPECT_TRUE(Near(InsideTopRight(panel + "/Popup/Close Button", {36, 12}), Hex("#FF6FB1"))) << "the close button";
}

// ---- Every screen ----------------------------------------------------------------
// Every panel and dialog of the main scene, opened as a player opens it: each
// bottom-bar button clicked, the buildings shop after purchases, each hosted
// panel shown in the host, each full-screen view, each dialog
// and toast of the dialog layer. Each must open. The pictures go to
// test-output/screens, or to $WF_SCREENS_DIR (scripts/screens puts them in
// build/screens and makes a contact sheet of them).

namespace fs = std::filesystem;

class Screens : public MiniGameScreens {
protected:
    void SetUp() override {
        MiniGameScreens::SetUp();
        // Some money, so prices and bars show as in play.
        Player().Coins[CoinType::GoldenCoin] = 123456789;
        control_->m_UData.MagicBottle = 250;
        const char* dir = std::getenv("WF_SCREENS_DIR");
        folder_ = dir && *dir ? fs::path(dir) : fs::path(wf::test::OutputFile("screens"));
        fs::create_directories(folder_);
    }

    // Draws the frame after `frames` steps into "<name>.png".
    void SaveScreen(const std::string& name, int frames = 3) {
        runner_.Step(frames);
        presenter_->DrawFrame();
        EXPECT_TRUE(renderer_->SavePng((folder_ / (name + ".png")).string())) << name;
        ++saved_;
    }
    TipsView& Tips() { return *UIControl::Find<TipsView>(ViewType::TipsView); }

    fs::path folder_;
    int saved_ = 0;
};

TEST_F(Screens, EveryPanelAndDialogOpens) {
    SaveScreen("01-main", 120);

    // The bottom bar's buttons, each opening its system panel's view.
    const std::string buttons = "Canvas/UIControl/ButtonBarView/View/Buttons";
    const std::pair<const char*, const char*> bar[] = {
        {"ButtonBuildings", "BuildingsView"},   {"ButtonSettings", "SettingsView"},
        {"ButtonBuffs", "BuffsView"},           {"ButtonAchievements", "AchievementsView"},
        {"ButtonActivity", "ActivityView"},     {"ButtonChest", "ChestView"},
        {"ButtonStatistics", "StatisticsView"}, {"ButtonTroublemaker", "TroublemakerView"},
    };
    for (const auto& [button, panel] : bar) {
        ASSERT_TRUE(events_.Click(buttons + "/" + button)) << button;
        SaveScreen(std::string("02-bar-") + panel);
        EXPECT_TRUE(Shown(std::string("Canvas/UIControl/") + panel + "/View")) << button << " opens nothing";
    }
    UIControl::Instance->ViewShow(ViewType::SystemViewEnd);

    // The buildings shop after a round of purchases: every affordable row's buy button pressed, over and over.
    ASSERT_TRUE(events_.Click(buttons + "/ButtonBuildings"));
    auto* rows = runner_.Find("Canvas/UIControl/BuildingsView/View/Vertical Scroll View")->GetComponent<wf::ScrollList>();
    for (int round = 0; round < 12; ++round) {
        for (const auto& [index, row] : rows->ShownRows()) {
            wf::GameObject* buy = row->Find("ButtonTr");
            const wf::Vec2 at = wf::EventSystem::CentreOf(*buy);
            if (!buy->GetComponent<wf::Button>()->IsInteractable() || events_.Raycast(at) != buy) continue;
            events_.PointerDown(at);
            events_.PointerUp(at);
            runner_.Step();
        }
    }
    EXPECT_GT(Player().BuildingDatas.Find(1001)->L, 1) << "the buy buttons bought nothing";
    SaveScreen("02-shop-BuildingsView-played", 120);
    UIControl::Instance->ViewShow(ViewType::SystemViewEnd);

    // Each hosted panel the host has a template for.
    std::vector<std::string> hosted;
    for (const auto& entry : fs::directory_iterator(wf::Resources::Root() + "/UIPrefabs/SmallGameView")) {
        // The offline panel opens with the time away, at the main scene's start (its own tests draw it).
        if (entry.path().stem() != "GameOffLineView") hosted.push_back(entry.path().stem().string());
    }
    std::sort(hosted.begin(), hosted.end());
    for (const std::string& name : hosted) {
        auto type = ParseEnum<FunType>(name);
        ASSERT_TRUE(type) << name << " has a template but no panel type";
        Host().ShowView(*type);
        EXPECT_TRUE(Shown(std::string(kHost) + "/" + name)) << name << " does not open";
        SaveScreen("03-hosted-" + name);
        Host().Close();
    }

    // The full-screen views: the rebirth tree and the two catalogues.
    FullView& full = *UIControl::Find<FullView>(ViewType::FullView);
    for (FullViewType type : {FullViewType::InheritsView, FullViewType::ShowAchieviementsView, FullViewType::ShowBuffsView}) {
        const std::string name = NameOf(type);
        full.ShowView(type, true);
        SaveScreen("05-full-" + name);
        EXPECT_TRUE(Shown("Canvas/UIControl/FullView/" + name)) << name << " does not open";
        full.Close();
    }

    // The dialog layer: every dialog, then the two toasts.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"SeeDesc", [&] { Tips().ShowSeeDesc(nullptr); }},
        {"BuildingQuality", [&] { Tips().ShowBuildingQuality(nullptr, 1001); }},
        {"DevilsEye", [&] { Tips().ShowDevilsEyeDouble("金币雨", nullptr, 1000, true, nullptr); }},
        {"Letter", [&] { Tips().ShowLetter(nullptr); }},
        {"Confirm2", [&] { Tips().ShowConfirm2("确认", "确定", "取消", 1, nullptr, 0); }},
        {"Confirm", [&] { Tips().ShowConfirm("确认", "确定要这样做吗？", nullptr, 0); }},
        {"ConfirmAD", [&] { Tips().ShowConfirmAD("双倍奖励", "看一段视频，奖励翻倍。", "观看", "算了", nullptr, 0); }},
        {"ConfirmCoin", [&] { Tips().ShowConfirmCoin("购买", "花费魔法瓶购买？", 50, nullptr, 0); }},
        {"ConfirmInformation", [&] { Tips().ShowConfirmInformation("提示", "魔法瓶不够了。"); }},
        {"Information", [&] { Tips().ShowInformation(TextType::InformationTitle, "恭喜您，获得金币：1,000", 2); }},
        {"Information2", [&] { Tips().ShowInformation2(TextType::InformationTitle, "恭喜您，获得金币：1,000", 2); }},
    };
    for (const auto& [name, show] : dialogs) {
        show();
        SaveScreen(std::string("04-dialog-") + name, 2);
        const bool toast = std::string(name).starts_with("Information");
        EXPECT_TRUE(toast ? Tips().Toasts().size() == 1 : Shown(std::string("Canvas/UIControl/TipsView/") + name))
            << name << " does not open";
        Tips().Close();
        runner_.Step(180);  // toasts run out
    }
    std::printf("%d screens in %s\n", saved_, folder_.c_str());
}

}  // namespace
