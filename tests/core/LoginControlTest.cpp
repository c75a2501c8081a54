// The Login scene as the game loads it: the version decision and the update
// panel, silent and interactive sign-in through the desktop store, the kit's
// answers, the identity the rest of the game reads, and the device id.
#include <gtest/gtest.h>

#include <algorithm>

#include "LoginFixture.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/net/UtilsManager.h"
#include "core/state/CheckAntiInfo.h"
#include "engine/ui/InputField.h"

namespace {

using wf::FakeReply;

// A pair of versions and whether the second must count as an update of the first.
struct VersionCase {
    const char* current;
    const char* newest;
    bool update;
};

// Parts are compared as numbers and not as text, so 10 is above 3. An unreadable or empty newest
// version means no update, and the very long parts would not fit into a 64-bit integer, so a
// change to plain integer parsing would break those cases.
TEST(CheckAntiInfoVersions, ComparedPartByPart) {
    const VersionCase cases[] = {
        {"1.2.3", "1.2.10", true},
        {"1.2.3", "1.2.3", false},
        {"1.2.10", "1.2.3", false},
        {"1.2.100", "1.3.0", true},     // a weighted sum would call these equal
        {"1.2.3", "1.2.3.4", false},    // the fourth part is ignored ...
        {"1.2.3.9", "1.2.4.x", true},   // ... whatever it holds
        {"1.2", "1.2.0", false},        // missing parts are 0
        {"1.2", "1.2.1", true},
        {"1", "01.0.0", false},         // leading zeros
        {"1.2.3", "", false},           // no version known
        {"1.2.3", "1.2.beta", false},   // not a number among the first three
        {"1.2.3", "1..4", false},
        {"1.2.3", " 1.3.0", false},
        {"dev", "1.0.0", false},
        {"1.2.3", "1.2.99999999999999999999999", true},  // no overflow
        {"99999999999999999999.0.0", "99999999999999999998.9.9", false},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(CheckAntiInfo::IsNewer(c.current, c.newest), c.update) << c.current << " -> " << c.newest;
}

class LoginScene : public LoginFixture {};

// What the server's flag must lead to: whether the player may continue without updating, and which
// line is logged.
struct FlagCase {
    int flag;
    bool continueShown;
    const char* line;
};

TEST_F(LoginScene, ANewerVersionShowsTheUpdatePanelByItsFlag) {
    // Only flag 1 forces the update and hides Play1, the button to go on. Flag 2 behaves like 0.
    // The logged lines say "not forced" or "forced" and then give the installed and the newest
    // version.
    const FlagCase cases[] = {{0, true, "有最新版本不强制更新：0.1.0->0.2.0"},
                              {1, false, "有最新版本强制更新：0.1.0->0.2.0"},
                              {2, true, "有最新版本不强制更新：0.1.0->0.2.0"}};
    // All the expected texts below start from this version, so the test stops here if the
    // program's own version has changed.
    ASSERT_EQ(wf::Application::Version(), "0.1.0");
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.flag);
        OpenLogin(Record(c.flag, "0.2.0", "https://store.example/wrenfell"));
        // A few frames for the version request to be answered and the panel to be set up.
        Step(3);
        EXPECT_TRUE(log_.Has(c.line));
        EXPECT_TRUE(Active("Canvas/UpdateVersion"));
        EXPECT_EQ(Active("Canvas/UpdateVersion/Buttons/Play1"), c.continueShown);
        EXPECT_TRUE(Active("Canvas/UpdateVersion/Buttons/Play2"));
        EXPECT_FALSE(store_->IsSetUp()) << "the flow waits for the player";
        EXPECT_EQ(TextOf("Canvas/UpdateVersion/Versions"), "当前版本 0.1.0，最新版本 0.2.0");
    }
    // The update button opens the store page's address; the panel stays.
    ASSERT_TRUE(Click("Canvas/UpdateVersion/Buttons/Play2"));
    Step(2);
    EXPECT_EQ(opened_, std::vector<std::string>{"https://store.example/wrenfell"});
    EXPECT_TRUE(log_.Has("isSuccess:True"));
    EXPECT_TRUE(Active("Canvas/UpdateVersion"));
}

TEST_F(LoginScene, ContinueSetsUpTheStoreAndSignsIn) {
    // 0.1.5 is newer than the installed 0.1.0, and flag 0 leaves the button to go on visible. The
    // store is set up only after that button is pressed.
    OpenLogin(Record(0, "0.1.5"));
    Step(3);
    ASSERT_TRUE(Click("Canvas/UpdateVersion/Buttons/Play1"));
    Step(2);
    EXPECT_TRUE(store_->IsSetUp());
    EXPECT_TRUE(Active("Canvas/ButtonPlay")) << "nobody signed in yet";
    EXPECT_TRUE(Active("Canvas/UpdateVersion")) << "the panel stays";
}

TEST_F(LoginScene, AnUpdateWithoutAnAddressLogsTheStoresMessage) {
    // The record is made without an address. Pressing the update button then opens nothing, and
    // the store's message goes to the log.
    OpenLogin(Record(1, "9.0.0"));
    Step(3);
    ASSERT_TRUE(Click("Canvas/UpdateVersion/Buttons/Play2"));
    Step(2);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(log_.Has("encounter message:no web address for the update"));
}

// A server reply that must not lead to the update panel, with the line the version decision logs
// for it.
struct NoUpdateCase {
    const char* name;
    FakeReply reply;
    const char* line;
};

class LoginWithoutUpdate : public LoginFixture, public ::testing::WithParamInterface<NoUpdateCase> {};

// Runs once for each reply in the list below. Even a failed or unreadable version check must let
// the player go on to the sign-in.
TEST_P(LoginWithoutUpdate, GoesStraightToSignIn) {
    OpenLogin(GetParam().reply);
    Step(3);
    EXPECT_TRUE(log_.Has(GetParam().line));
    EXPECT_FALSE(Active("Canvas/UpdateVersion"));
    EXPECT_TRUE(store_->IsSetUp());
    // Not signed in: the sign-in button with the store's label waits for the player.
    EXPECT_TRUE(Active("Canvas/ButtonPlay"));
    EXPECT_EQ(TextOf("Canvas/ButtonPlay/Text"), "游戏中心登录");
    EXPECT_TRUE(log_.Has("当前未登录:0:no player is signed in"));
    // The identity until sign-in: the device id and the game's title.
    EXPECT_EQ(LoginControl::Instance->OpenID, settings_.Store().GetString("TQGUID"));
    EXPECT_EQ(LoginControl::Instance->UserName, "Wrenfell");
}

// Older and NotANumber carry the forcing flag 1, which shows that the flag matters only once the
// version is newer. NoReply and Unreadable know no version, so nothing follows the arrow in their
// lines.
INSTANTIATE_TEST_SUITE_P(
    LoginScene, LoginWithoutUpdate,
    ::testing::Values(NoUpdateCase{"Equal", LoginFixture::Record(0, "0.1.0"), "无版本更新：0.1.0->0.1.0"},
                      NoUpdateCase{"Older", LoginFixture::Record(1, "0.0.9"), "无版本更新：0.1.0->0.0.9"},
                      NoUpdateCase{"NoReply", FakeReply::Fail("Couldn't connect to server"), "无版本更新：0.1.0->"},
                      NoUpdateCase{"Unreadable", FakeReply::Ok("<html>"), "无版本更新：0.1.0->"},
                      NoUpdateCase{"NotANumber", LoginFixture::Record(1, "next"), "无版本更新：0.1.0->next"}),
    [](const ::testing::TestParamInfo<NoUpdateCase>& info) { return std::string(info.param.name); });

TEST_F(LoginScene, AFailedVersionCheckLogsBeforeGoingOn) {
    OpenLogin(FakeReply::Fail("Couldn't connect to server"));
    Step(3);
    // The order is part of the check: the error text, then the decision with an empty newest
    // version, and last the line with the address that was asked.
    EXPECT_EQ(LinesWith({"str:", "无版本更新", "error:"}),
              (std::vector<std::string>{"str:Couldn't connect to server", "无版本更新：0.1.0->",
                                        "error:Couldn't connect to server,0,http://h:83/api/check_anti.php?b=0.1.0"}));
}

// Follows a stored account through the whole sign-in without a click and compares the identity
// each receiver gets.
TEST_F(LoginScene, ACachedSignInIsSilentAndReachesStartGame) {
    SignedInBefore("ab/cd+ef/gh", "Mia \"the\" Witch");
    OpenLogin(Record(0, "0.1.0"));
    Step(8);
    EXPECT_EQ(Engine().SceneName(), "StartGame");
    EXPECT_EQ(store_->Dialog(), nullptr) << "no dialog for a cached sign-in";
    ASSERT_NE(LoginControl::Instance, nullptr) << "the identity outlives the scene";
    // Each slash in the id becomes 1, and each double quote in the name becomes a vertical bar;
    // the plus sign stays. The rest of the game and the kit work with this changed form.
    EXPECT_EQ(LoginControl::Instance->OpenID, "ab1cd+ef1gh");
    EXPECT_EQ(LoginControl::Instance->UserName, "Mia |the| Witch");
    // The analytics receive the id and the name as the store holds them, before the replacement,
    // so the two forms must not be mixed up.
    EXPECT_EQ(store_->AnalyticsUserId(), "ab/cd+ef/gh");
    EXPECT_EQ(store_->AnalyticsUserName(), "Mia \"the\" Witch");
    EXPECT_EQ(store_->KitStarts(), std::vector<std::string>{"ab1cd+ef1gh"});
    EXPECT_EQ(store_->EnterGameCount(), 1);
    EXPECT_EQ(settings_.Store().GetString("LoginState"), "LoginOK");
    // The rest of the game reads the signed-in identity.
    ASSERT_NE(UserControl::Instance, nullptr);
    EXPECT_EQ(UserControl::Instance->GetGUID(), "ab1cd+ef1gh");
    EXPECT_EQ(UserControl::Instance->GetUserName(), "Mia |the| Witch");
    EXPECT_TRUE(log_.Has("已登录"));
    // The sign-in writes neither the profile's values nor the token to the log
    // (the StartGame requests that follow carry the id in their addresses).
    for (const wf::LogLine& line : log_.Lines()) {
        // rfind with position 0 tests for a prefix. The search ends at the line that lets the
        // player in, because the id may appear in the addresses logged after it.
        if (line.text.rfind("code: 500", 0) == 0) break;
        // The id is looked for both as stored and with the slashes replaced, since either form
        // would reveal it.
        EXPECT_EQ(line.text.find("ab/cd"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("ab1cd"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Witch"), std::string::npos) << line.text;
    }
}

// Goes through the dialog twice: a cancel must leave no account and bring the button back, and the
// second attempt must create the account and reach StartGame.
TEST_F(LoginScene, TheSignInDialogCancelsAndSignsIn) {
    OpenLogin(Record(0, "0.1.0"));
    Step(3);
    ASSERT_TRUE(Click("Canvas/ButtonPlay"));
    Step();
    ASSERT_NE(store_->Dialog(), nullptr);
    ASSERT_TRUE(Click("DesktopSignIn/Panel/Cancel"));
    Step(2);
    EXPECT_EQ(LinesWith({"encounter exception", "登录取消"}),
              (std::vector<std::string>{"encounter exception:80002 message:login cancelled", "登录取消"}));
    EXPECT_TRUE(Active("Canvas/ButtonPlay")) << "the player can try again";
    EXPECT_FALSE(settings_.Store().HasKey(wf::DesktopStore::kOpenIdKey)) << "no account for a cancel";

    ASSERT_TRUE(Click("Canvas/ButtonPlay"));
    Step();
    wf::InputField* name = runner_->Find("DesktopSignIn/Panel/Name")->GetComponent<wf::InputField>();
    // The click may land or be refused by the button. The check fails only if it lands and closes
    // the dialog, so both ways of holding back an empty name pass.
    EXPECT_FALSE(Click("DesktopSignIn/Panel/Confirm") && store_->Dialog() == nullptr) << "no name, no sign-in";
    ASSERT_TRUE(Click("DesktopSignIn/Panel/Name"));
    // The field keeps the spaces as typed; they are removed on confirming, so the name is stored
    // as "Mia".
    events_->TextInput("  Mia  ");
    EXPECT_EQ(name->GetText(), "  Mia  ");
    ASSERT_TRUE(Click("DesktopSignIn/Panel/Confirm"));
    Step(6);
    EXPECT_EQ(Engine().SceneName(), "StartGame");
    // The id is new on every run, so only its length of 24 is fixed. It may contain slashes, and
    // the expected identity is made from it with the same replacement the sign-in uses.
    const std::string openId = settings_.Store().GetString(wf::DesktopStore::kOpenIdKey);
    ASSERT_EQ(openId.size(), 24u);
    std::string expected = openId;
    std::replace(expected.begin(), expected.end(), '/', '1');
    EXPECT_EQ(LoginControl::Instance->OpenID, expected);
    EXPECT_EQ(LoginControl::Instance->UserName, "Mia");
    EXPECT_EQ(settings_.Store().GetString(wf::DesktopStore::kNameKey), "Mia");
}

// An answer of the kit by its code, with the log lines it must leave in that order.
struct KitCase {
    const char* name;
    int code;
    std::vector<std::string> lines;
};

class KitAnswers : public LoginFixture, public ::testing::WithParamInterface<KitCase> {};

TEST_P(KitAnswers, OnlyPlayAllowedLetsThePlayerIn) {
    const KitCase& c = GetParam();
    // The desktop store takes the kit's answer from this setting, so it has to be written before
    // the scene signs the player in.
    settings_.Store().SetInt(wf::DesktopStore::kKitResultKey, c.code);
    SignedInBefore("kit-player", "Kit");
    OpenLogin(Record(0, "0.1.0"));
    Step(8);
    // A refusal logs a short line with the code and then the full one with the message. The code
    // 500 logs only the full line.
    EXPECT_EQ(LinesWith({"code:", "code: "}), c.lines);
    // Only 500 records the sign-in and changes the scene. After the other codes LoginState stays
    // empty and the Login scene remains.
    const bool allowed = c.code == 500;
    EXPECT_EQ(Engine().SceneName(), allowed ? "StartGame" : "Login");
    EXPECT_EQ(settings_.Store().GetString("LoginState"), allowed ? "LoginOK" : "");
    if (!allowed) {
        EXPECT_FALSE(Active("Canvas/ButtonPlay")) << "the scene stays with the sign-in button hidden";
        EXPECT_FALSE(LoginControl::Instance->IsAntiAddictionUIKit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LoginScene, KitAnswers,
    ::testing::Values(KitCase{"PlayAllowed", 500, {"code: 500 error Message: play allowed"}},
                      KitCase{"OutsideHours", 1030, {"code:1030", "code: 1030 error Message: outside the allowed play hours"}},
                      KitCase{"TimeUsedUp", 1050, {"code:1050", "code: 1050 error Message: play time used up for today"}},
                      KitCase{"LoginCancelled", 80002, {"code:80002", "code: 80002 error Message: login cancelled"}}),
    [](const ::testing::TestParamInfo<KitCase>& info) { return std::string(info.param.name); });

// Code 9002 differs from the refusals above: the button comes back, now labelled as real-name
// verification, and the player can try as often as needed.
TEST_F(LoginScene, AStoppedVerificationOffersItAgainUntilTheKitLetsThePlayerIn) {
    settings_.Store().SetInt(wf::DesktopStore::kKitResultKey, 9002);
    SignedInBefore("kit-player", "Kit");
    OpenLogin(Record(0, "0.1.0"));
    Step(8);
    ASSERT_TRUE(Active("Canvas/ButtonPlay"));
    EXPECT_EQ(TextOf("Canvas/ButtonPlay/Text"), "实名认证");
    // Stopped a second time: the same button again.
    ASSERT_TRUE(Click("Canvas/ButtonPlay"));
    Step(2);
    ASSERT_TRUE(Active("Canvas/ButtonPlay"));
    EXPECT_EQ(TextOf("Canvas/ButtonPlay/Text"), "实名认证");
    EXPECT_EQ(store_->Dialog(), nullptr) << "the button starts the kit, not the sign-in";
    // From here on the kit answers with 500, so the next press of the same button ends in
    // StartGame.
    settings_.Store().SetInt(wf::DesktopStore::kKitResultKey, 500);
    ASSERT_TRUE(Click("Canvas/ButtonPlay"));
    Step(2);
    EXPECT_EQ(Engine().SceneName(), "StartGame");
    // One start from the silent sign-in and two from the button, each with the same id.
    EXPECT_EQ(store_->KitStarts(), (std::vector<std::string>{"kit-player", "kit-player", "kit-player"}));
    EXPECT_EQ(LinesWith({"code: "}), (std::vector<std::string>{"code: 9002 error Message: real-name verification stopped",
                                                              "code: 9002 error Message: real-name verification stopped",
                                                              "code: 500 error Message: play allowed"}));
}

TEST_F(LoginScene, ARepeatedPlayAllowedLoadsStartGameOnce) {
    SignedInBefore("kit-player", "Kit");
    OpenLogin(Record(0, "0.1.0"));
    Step(8);
    ASSERT_EQ(Engine().SceneName(), "StartGame");
    ASSERT_EQ(store_->EnterGameCount(), 1);
    // Called directly to play the part of a late second answer. LoginControl outlives its scene,
    // so such an answer can still reach it after StartGame is loaded.
    LoginControl::Instance->OnKitResult(500, "play allowed");
    Step(2);
    EXPECT_EQ(store_->EnterGameCount(), 1);
    // The second answer is noted as ignored before its ordinary line is written, and the enter
    // count stays at 1, so the scene is not loaded again.
    EXPECT_EQ(LinesWith({"ignored", "code: 500"}),
              (std::vector<std::string>{"code: 500 error Message: play allowed",
                                        "LoginControl: the kit let the player in again; ignored",
                                        "code: 500 error Message: play allowed"}));
}

TEST_F(LoginScene, TheDeviceIdIsMadeOnceAndKeptThroughLogout) {
    const std::string id = UtilsManager::GetGUID();
    // "Android_" has 8 characters, and 32 lower-case hexadecimal digits follow it. The prefix is
    // the same on the desktop.
    ASSERT_EQ(id.size(), 8u + 32u);
    EXPECT_EQ(id.rfind("Android_", 0), 0u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 8), std::string::npos);
    // The id is logged only when it is made. The second call below returns the stored one and adds
    // no line.
    EXPECT_EQ(LinesWith({"New:"}), std::vector<std::string>{"New:" + id});
    EXPECT_EQ(UtilsManager::GetGUID(), id);
    EXPECT_EQ(log_.Count("New:" + id), 1u);

    // Forgetting the player keeps the store's own account and the configuration.
    SignedInBefore("kept/id", "Kept");
    settings_.Store().SetString(AppInfo::kStoreClientTokenKey, "client-token");
    settings_.Store().SetString("LoginState", "LoginOK");
    // Logging out ends the sign-in, and the next call removes the player's settings. The device id
    // and LoginState disappear, while the store's open id and the client token remain.
    store_->Logout();
    AppInfo::DeletePlayerSettings();
    EXPECT_FALSE(settings_.Store().HasKey("TQGUID"));
    EXPECT_FALSE(settings_.Store().HasKey("LoginState"));
    EXPECT_FALSE(store_->IsSignedIn());
    EXPECT_EQ(settings_.Store().GetString(wf::DesktopStore::kOpenIdKey), "kept/id");
    EXPECT_EQ(settings_.Store().GetString(AppInfo::kStoreClientTokenKey), "client-token");
    // The stored id was removed with the player's settings, so this call makes a new one.
    EXPECT_NE(UtilsManager::GetGUID(), id);
}

}  // namespace
