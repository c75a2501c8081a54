// The fight as the player sees it, rendered offscreen into the build folder:
// a boss level with three balls charging (one full, showing its gem), a burst
// in flight and the trail of a stroke being drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "FightFixture.h"
#include "TestOutput.h"
#include "engine/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"

namespace {

bool Near(wf::Color a, wf::Color b, float tolerance = 0.04f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

class FightScreenshot : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        renderer_ = wf::SdlRenderer::CreateOffscreen(720, 1280);
        ASSERT_TRUE(renderer_);
    }
    wf::Color At(float x, float y) {
        wf::Vec2 p = renderer_->CanvasToPixels({x, y});
        return renderer_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Draws the frame as it stands (frames before were stepped without drawing).
    void Save(const char* name) {
        wf::Presenter presenter(runner_.GetEngine(), *renderer_);
        presenter.DrawFrame();
        const std::string file = wf::test::OutputFile(name);
        ASSERT_TRUE(renderer_->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
    }

    std::unique_ptr<wf::SdlRenderer> renderer_;
};

TEST_F(FightScreenshot, ABossFightWithChargingBallsAndAStrokeBeingDrawn) {
    wf::Random::Shared().Seed(24);  // the same critical rolls and number paths every run
    for (int id : {2001, 2002, 2003}) Unlock(id);
    Own(7574);
    LoadMain();
    Challenge().L = 20;
    StartFight();
    Attacker(2001).M = 150;
    Attacker(2002).M = 60;
    Run(1.0);
    ASSERT_TRUE(events_.Click(std::string(kRow) + "0"));
    Run(0.7);
    const float y = 0.45f * static_cast<float>(wf::Screen::Height());
    events_.PointerDown(wf::Screen::ScreenToCanvas({150, y}));
    for (int i = 1; i <= 8; ++i) {
        events_.PointerMove(wf::Screen::ScreenToCanvas({150 + 50.0f * i, y + 30.0f * (i % 2)}));
        runner_.Step(1, kFrame);
    }
    Save("fight_boss.png");
    EXPECT_TRUE(Near(At(84, 968), *wf::Color::FromHex("#FF5A5A"))) << "the countdown pill";
    EXPECT_FALSE(Near(At(72, 690), *wf::Color::FromHex("#1B1030"))) << "the hero's card";
}

}  // namespace
