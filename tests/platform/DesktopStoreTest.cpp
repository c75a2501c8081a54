// The desktop store stand-in: answers arrive on a later frame, the account is
// made once and kept, a logout ends the cached sign-in, and the kit answers
// what its setting asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NetSettings.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "platform/DesktopStore.h"

namespace {

// Each test calls the store, lets the runner make one step and then reads the answer, since
// nothing arrives during the call itself. The account and the kit's setting live in settings_,
// which tests write to directly to put the store into a state. Addresses the store wants to open
// go to the callback below and end up in opened_, so no browser is involved.
class DesktopStoreTest : public ::testing::Test {
protected:
    NetSettings settings_;
    wf::HeadlessRunner runner_{0.1};
    // The callback's true counts as a page that was opened and becomes the value of the update
    // request. It writes to opened_, which is declared later, so it may run only once the fixture
    // is complete.
    wf::DesktopStore store_{[this](std::string_view url) {
        opened_.emplace_back(url);
        return true;
    }};
    std::vector<std::string> opened_;
    wf::LogCapture log_;
};

TEST_F(DesktopStoreTest, TheCachedSignInFollowsTheMarkAndEndsWithLogout) {
    auto none = store_.GetCachedAccessToken();
    EXPECT_FALSE(none->Done()) << "answers come on a later frame";
    runner_.Step();
    ASSERT_TRUE(none->Done());
    // Without a stored sign-in the request still finishes, but as a failure.
    EXPECT_FALSE(none->Ok());

    // The id contains a slash and a plus sign to show that it comes back unchanged in the profile.
    settings_.Store().SetString(wf::DesktopStore::kOpenIdKey, "a/b+c");
    settings_.Store().SetString(wf::DesktopStore::kNameKey, "Mia");
    settings_.Store().SetString(wf::DesktopStore::kSignedInKey, "1");
    auto token = store_.GetCachedAccessToken();
    auto profile = store_.FetchProfile();
    runner_.Step();
    ASSERT_TRUE(token->Ok());
    EXPECT_EQ(token->Value().size(), 40u);
    ASSERT_TRUE(profile->Ok());
    EXPECT_EQ(profile->Value().openId, "a/b+c");
    EXPECT_EQ(profile->Value().name, "Mia");
    // Goes through the stored values one by one, so the token would be found under whatever key it
    // had been saved.
    for (const auto& [key, value] : settings_.Store().Values())
        EXPECT_NE(value, token->Value()) << "the token is never stored: " << key;

    // Logout ends the sign-in only: the next request fails while the stored id is still there.
    store_.Logout();
    auto after = store_.GetCachedAccessToken();
    runner_.Step();
    EXPECT_FALSE(after->Ok());
    EXPECT_EQ(settings_.Store().GetString(wf::DesktopStore::kOpenIdKey), "a/b+c") << "the account stays";
}

TEST_F(DesktopStoreTest, TheKitAnswersItsSetting) {
    std::vector<std::pair<int, std::string>> heard;
    store_.SetupKit({}, [&](int code, const std::string& message) { heard.emplace_back(code, message); });
    // The empty setting, 777 and x all end in 500, but only the last two are logged as unknown,
    // hence the count of 2 below. An empty setting is the silent default.
    for (const char* setting : {"", "9002", "1030", "1050", "80002", "500", "777", "x"}) {
        // The setting is overwritten before each start and no step is made in between. The eight
        // different requests still get their own answers, so the setting is read at the call and
        // not at delivery.
        settings_.Store().SetString(wf::DesktopStore::kKitResultKey, setting);
        store_.StartKit("player", false);
    }
    EXPECT_TRUE(heard.empty());
    // One step delivers the waiting answers, in the order of the calls.
    runner_.Step();
    const std::vector<std::pair<int, std::string>> expected{{500, "play allowed"},
                                                            {9002, "real-name verification stopped"},
                                                            {1030, "outside the allowed play hours"},
                                                            {1050, "play time used up for today"},
                                                            {80002, "login cancelled"},
                                                            {500, "play allowed"},
                                                            {500, "play allowed"},
                                                            {500, "play allowed"}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(log_.Count("DesktopStore: DesktopKitResult is not one of 500, 9002, 1030, 1050, 80002; answering 500"), 2u);
}

TEST_F(DesktopStoreTest, TheUpdatePageOpensTheWebAddress) {
    auto opened = store_.OpenUpdatePage("123456", "https://store.example/wrenfell");
    // An empty address finishes as a failure and never reaches the callback, so opened_ holds one
    // entry.
    auto missing = store_.OpenUpdatePage("123456", "");
    runner_.Step();
    ASSERT_TRUE(opened->Ok());
    EXPECT_TRUE(opened->Value());
    EXPECT_EQ(opened_, std::vector<std::string>{"https://store.example/wrenfell"});
    ASSERT_TRUE(missing->Done());
    EXPECT_FALSE(missing->Ok());
}

TEST_F(DesktopStoreTest, AStoreGoneBeforeItsAnswerAnswersNothing) {
    bool heard = false;
    {
        wf::DesktopStore brief;
        brief.SetupKit({}, [&](int, const std::string&) { heard = true; });
        // The answer is still waiting when the block ends and the store is destroyed. The step
        // afterwards must drop it instead of calling the listener.
        brief.StartKit("player", false);
    }
    runner_.Step();
    EXPECT_FALSE(heard);
}

}  // namespace
