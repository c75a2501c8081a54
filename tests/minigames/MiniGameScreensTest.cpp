// The activity list and a hosted panel as the player sees them, rendered
// offscreen into the build folder: the list's entries in their grid on the
// panel colour, and a hosted frame over the dimmed backdrop with its pink
// close button.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "MainSceneFixture.h"
#include "engine/render/Layout.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"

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
        const std::string file = (std::filesystem::current_path() / name).string();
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

}  // namespace
