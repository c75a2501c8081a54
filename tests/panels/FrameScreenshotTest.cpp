// The game's Main scene drawn offscreen with a toast and a dialog open: the
// currency bar and the bottom bar under the dimmed backdrop, the quality
// dialog with its pink price button, and the toast pill above it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "FrameFixture.h"
#include "TestOutput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"

namespace {

bool Near(wf::Color a, wf::Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
wf::Color Hex(const char* text) { return *wf::Color::FromHex(text); }
wf::Color Dimmed(wf::Color c) { return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 1}; }

class FrameScreenshot : public FrameFixture {
protected:
    // The game's own Main scene in place of the test frame.
    void LoadMain() {
        runner_->GetEngine().LoadScene("Main");
        Step(2);
        ASSERT_EQ(runner_->GetEngine().SceneName(), "Main");
        tips_ = UIControl::Find<TipsView>(ViewType::TipsView);
        ASSERT_NE(tips_, nullptr);
    }
};

TEST_F(FrameScreenshot, MainWithAToastAndADialog) {
    player_->Coins[CoinType::GoldenCoin] = 123456789;
    control_->m_UData.MagicBottle = 250;
    player_->BuildingStatisticsDatas.Find(1001)->Q = 2;
    LoadMain();
    tips_->ShowBuildingQuality(nullptr, 1001);
    tips_->ShowInformation(TextType::InformationTitle, "恭喜您，获得金币：1,000", 2);
    Step();

    // The key widgets are there and shown.
    for (const char* path :
         {"BaseBarView/View/Coin/GameObject/Coins1/Text", "BaseBarView/View/News",
          "ButtonBarView/View/Buttons/ButtonBuildings", "ButtonBarView/View/Buttons/ButtonTroublemaker",
          "TipsView/ButtonBG", "TipsView/BuildingQuality/Buttons/Play"}) {
        EXPECT_TRUE(Shown(std::string("Canvas/UIControl/") + path)) << path;
    }
    EXPECT_EQ(TextOf("Canvas/UIControl/BaseBarView/View/Coin/GameObject/Coins1/Text"),
              ToolsManager::NumFormat(123456789));
    EXPECT_EQ(TextOf("Canvas/UIControl/BaseBarView/View/Coin/GameObject/Coins2/Text"), "250");
    EXPECT_EQ(TextOf("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonChest/Text"), "宝箱");
    ASSERT_EQ(tips_->Toasts().size(), 1u);

    auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
    ASSERT_TRUE(renderer);
    wf::Presenter presenter(runner_->GetEngine(), *renderer);
    presenter.DrawFrame();
    const std::string file = wf::test::OutputFile("main_toast_dialog.png");
    ASSERT_TRUE(renderer->SavePng(file));
    std::printf("main screenshot: %s\n", file.c_str());

    // Canvas units, origin at the lower left.
    auto at = [&](float x, float y) {
        wf::Vec2 p = renderer->CanvasToPixels({x, y});
        return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const wf::Color panel = Hex("#2A1A4A");
    EXPECT_TRUE(Near(at(12, 1240), Dimmed(panel))) << "the currency bar under the backdrop";
    EXPECT_TRUE(Near(at(360, 4), Dimmed(panel))) << "the bottom bar under the backdrop";
    EXPECT_TRUE(Near(at(360 - 136 + 60, 640 - 236), Hex("#FF6FB1"))) << "the price button";
    EXPECT_TRUE(Near(at(360 + 136 + 100, 640 - 236 + 30), Hex("#4B3378"))) << "the cancel button";
    EXPECT_TRUE(Near(at(360, 640 + 380 + 30 - 16), panel)) << "the toast's pill between its lines";
    EXPECT_TRUE(Near(at(70, 640), panel)) << "the dialog's panel";
}

}  // namespace
