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
    EXPECT_TRUE(Near(At(40, 700), Hex("#2A1A4A"))) << "the panel";
    EXPECT_TRUE(Near(At(360, 740), Hex("#1B1030"))) << "the headline pill";
    // The first row of entry cards, left to right: 9003 ... 9006, each on the card colour at its foot.
    for (float x : {116.0f, 276.0f, 436.0f, 596.0f}) EXPECT_FALSE(Near(At(x, 600), Hex("#1B1030"))) << x;
}

TEST_F(MiniGameScreens, AHostedPanelIsATitledFrameOverADimmedBackdrop) {
    Host().ShowView(FunType::GameEaster);
    Save("hosted_panel.png");
    const wf::Color background = wf::Presenter::kBackground;
    const wf::Color dimmed{background.r * 0.45f, background.g * 0.45f, background.b * 0.45f, 1};
    EXPECT_TRUE(Near(At(16, 1264), dimmed)) << "black at 55% over the background";
    EXPECT_TRUE(Near(At(60, 640), Hex("#2A1A4A"))) << "the frame";
    EXPECT_TRUE(Near(At(360 + 312 - 24 - 60, 640 + 400 - 24 - 12), Hex("#FF6FB1"))) << "the close button";
}

}  // namespace
