// The settings panel against the real server, by clicks: a gift code redeemed
// once, the deletion and the logout each failing while the server is out of
// reach (an error toast, the game goes on) and succeeding when it answers.
#include <memory>
#include <string>

#include "MainSceneFixture.h"
#include "engine/Settings.h"
#include "server/Storage.h"

namespace {

// The whole toast line as the log records it: title, text and seconds shown, joined by commas.
// Both failure tests wait for this exact text, so a change to the wording or the duration makes
// them time out.
constexpr const char* kError = "ShowInformation:InformationErrorTitle,网络连接失败，请检查网络后重试,2.000000";

class SettingsEndToEnd : public MainSceneFixture {
protected:
    // A failed ASSERT here returns from this helper only. The calling test is marked failed but
    // runs on to its next step.
    void OpenSettings() {
        ASSERT_TRUE(Click("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonSettings"));
        ASSERT_TRUE(Shown(std::string(kSettingsRows) + "Volume"));
    }
    // Each press looks the button up again by the same path, so one loop serves a chain of
    // questions: the deletion takes three presses, the logout one. It stops at the first press
    // that cannot be made.
    bool Confirm(int presses) {
        for (int i = 0; i < presses; ++i) {
            if (!Click("Canvas/UIControl/TipsView/Confirm2/Buttons/Play")) return false;
        }
        return true;
    }
    // Requests go to a port nobody listens on, or back to the server.
    void ServerOutOfReach(bool away) { settings_.Store().SetInt("ServerPort", away ? 1 : server_.port); }
};

TEST_F(SettingsEndToEnd, AGiftCodeIsRedeemedOnce) {
    UploadSave([](SavedData&) {});
    ASSERT_TRUE(server_.storage->AddGift({"WELCOME", wf::server::GiftType::MagicBottle, 50, std::nullopt, std::nullopt}));
    StartPlaying();
    OpenSettings();
    UserControl& control = *UserControl::Instance;
    // The code is stored without the spaces typed around it here, so the redemption also shows
    // that they do not matter.
    ASSERT_TRUE(EnterSetting("CDK", " WELCOME "));
    ASSERT_TRUE(StepUntil([&] { return control.m_UData.MagicBottle == 50; }));
    EXPECT_TRUE(log_.Has("ShowInformation:InformationTitle,恭喜您，获得魔法糖果：50个,2.000000"));
    // Past the throttle, the same code again: refused, nothing more.
    runner_->Step(40);
    ASSERT_TRUE(TapSetting("CDK/InputField/ButtonCheck"));
    // The refusal has to arrive before the balances are compared: they already read 50 from the
    // first redemption, so an earlier check would pass without testing anything.
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("礼包码已兑换"); }));
    EXPECT_EQ(server_.Balance(), 50);
    EXPECT_EQ(control.m_UData.MagicBottle, 50);
}

TEST_F(SettingsEndToEnd, DeletionFailsOutOfReachAndThenDeletes) {
    UploadSave([](SavedData& saved) { saved.Coins[CoinType::GoldenCoin] = 777; });
    StartPlaying();
    OpenSettings();
    UserControl& control = *UserControl::Instance;
    // Only now, since StartPlaying needs the server to reach the main screen.
    ServerOutOfReach(true);
    ASSERT_TRUE(TapSetting("ButtonDel/Button"));
    ASSERT_TRUE(Confirm(3));
    ASSERT_TRUE(StepUntil([&] { return log_.Has(kError); }));
    EXPECT_FALSE(wf::Application::QuitRequested());
    EXPECT_EQ(control.m_SData->IsGameState, GameState::StartGame) << "the game goes on";
    EXPECT_FALSE(server_.Stored().empty());

    ServerOutOfReach(false);
    // The failed attempt leaves nothing half confirmed to resume: the button and all three presses
    // are gone through again.
    ASSERT_TRUE(TapSetting("ButtonDel/Button"));
    ASSERT_TRUE(Confirm(3));
    ASSERT_TRUE(StepUntil([&] { return wf::Application::QuitRequested(); }));
    EXPECT_EQ(server_.Stored(), "") << "the server holds nothing for the player";
    EXPECT_EQ(settings_.Store().GetString("TQGUID"), "") << "the device forgets the player";
}

TEST_F(SettingsEndToEnd, LogoutFailsOutOfReachAndThenSavesAndSignsOut) {
    UploadSave([](SavedData&) {});
    // Set before the start, so that the game comes up with it and the failed logout has a state to
    // leave unchanged.
    settings_.Store().SetString("LoginState", "LoginOK");
    StartPlaying();
    OpenSettings();
    UserControl& control = *UserControl::Instance;
    // Changed in memory only, after the upload above. The server can hold 4242 at the end only if
    // the game saved after this line.
    control.m_SData->Coins[CoinType::GoldenCoin] = 4242;
    ServerOutOfReach(true);
    ASSERT_TRUE(TapSetting("ButtonLogout/Button"));
    ASSERT_TRUE(Confirm(1));
    ASSERT_TRUE(StepUntil([&] { return log_.Has(kError); }));
    EXPECT_FALSE(wf::Application::QuitRequested());
    EXPECT_EQ(settings_.Store().GetString("LoginState"), "LoginOK") << "still signed in";

    ServerOutOfReach(false);
    ASSERT_TRUE(TapSetting("ButtonLogout/Button"));
    ASSERT_TRUE(Confirm(1));
    ASSERT_TRUE(StepUntil([&] { return wf::Application::QuitRequested(); }));
    EXPECT_EQ(settings_.Store().GetString("LoginState"), "");
    std::unique_ptr<SavedData> stored = ToolsJson::LoadJsonFile3<SavedData>(server_.Stored());
    // Stops the test here if the stored text gave no save, before the pointer is used.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Coins[CoinType::GoldenCoin], 4242) << "the last state was saved first";
}

}  // namespace
