// The main screen's frame drawn offscreen: the currency bar at the top, the
// bottom bar, and over them a toast and a dialog on the dimmed backdrop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "FrameFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"

namespace {

bool Near(wf::Color a, wf::Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
wf::Color Hex(const char* text) { return *wf::Color::FromHex(text); }

class FrameScreenshot : public FrameFixture {};

TEST_F(FrameScreenshot, TheFrameWithAToastAndADialog) {
    auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
    ASSERT_TRUE(renderer);
    wf::Presenter presenter(runner_->GetEngine(), *renderer);
    auto at = [&](float x, float y) {
        wf::Vec2 p = renderer->CanvasToPixels({x, y});
        return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    player_->Coins[CoinType::GoldenCoin] = 123456789;
    control_->m_UData.MagicBottle = 250;
    player_->BuildingStatisticsDatas.Find(1001)->Q = 2;
    UIControl::Find<BaseBarView>(ViewType::BaseBarView)->ChangeCoin(0);
    tips_->ShowBuildingQuality(nullptr, 1001);
    tips_->ShowInformation(TextType::InformationTitle, "恭喜您，获得金币：1,000", 2);
    Step();
    presenter.DrawFrame();
    const std::string file = (std::filesystem::current_path() / "frame_toast_dialog.png").string();
    ASSERT_TRUE(renderer->SavePng(file));
    std::printf("frame screenshot: %s\n", file.c_str());
    (void)at; (void)Near; (void)Hex;
    const char* env = std::getenv("WF_SHOTS");
    if (env) {
        auto shot = [&](const char* name) { Step(); presenter.DrawFrame(); renderer->SavePng(std::string("/tmp/i21/") + name + ".png"); };
        tips_->Close(); player_->MagicCoinHistory = 200; player_->Coins[CoinType::MagicCoinRound] = 30; tips_->ShowSeeDesc(nullptr); shot("seedesc");
        tips_->Close(); tips_->ShowDevilsEyeDouble("恭喜获得", nullptr, 1500, true, nullptr); shot("devilseye");
        tips_->Close(); tips_->ShowLetter(nullptr); shot("letter");
        tips_->Close(); tips_->ShowConfirm2("确定要离线吗？", "离线", "取消", 0, nullptr, 0); shot("confirm2");
        tips_->Close(); tips_->ShowConfirmCoin("购买", "花费魔法糖果", 30, nullptr, 0); shot("confirmcoin");
        tips_->Close(); tips_->ShowInformation2(TextType::InformationTitle, "第二种提示", 2); for (int i=0;i<3;++i) tips_->ShowInformation(TextType::InformationErrorTitle, "操作过于频繁请稍后再试！", 2); shot("toasts");
    }
}

}  // namespace
