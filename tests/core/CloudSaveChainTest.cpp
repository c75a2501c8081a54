// The cloud-save chain and its request client on their own: the session's
// hooks are recorded instead of a controller answering them.
#include "core/net/AppInfo.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "tests/core/LoopMembers.h"

namespace {

using wf::FakeReply;

class CloudSaveChainTest : public LoopMembers {
protected:
    // The data goes into the JSON unescaped, so it must not contain quotes or backslashes.
    static std::string Download(const std::string& data) {
        return "{\"ret\":\"OK\",\"value\":0,\"timestamp\":1700000000,\"dayOfYear\":318,\"data\":\"" + data + "\"}";
    }
    static std::string Account(const std::string& ret, int bottles) {
        return "{\"ret\":\"" + ret + "\",\"value\":0,\"timestamp\":1700000005,\"dayOfYear\":318,\"userInfo\":{"
               "\"MagicBottle\":" + std::to_string(bottles) + "}}";
    }
    std::string Url(const std::string& path) const { return std::string(kBase) + path; }
    void SetUp() override {
        LoopMembers::SetUp();
        // The quit flag belongs to the whole process, not to the fixture; clearing it before and
        // after keeps a quit in one test from showing in another.
        wf::Application::ClearQuit();
    }
    void TearDown() override {
        wf::Application::ClearQuit();
        LoopMembers::TearDown();
    }
};

TEST_F(CloudSaveChainTest, ANewPlayerIsInstalledThenTheAccountStartsTheSession) {
    // Starts with no player at all; the empty data in the download stands for an account without a
    // save.
    data_.reset();
    fake_->Reply(Url("/api/GetPlayerData.php"), FakeReply::Ok(Download("")));
    fake_->Reply(Url("/api/UserData.php?o=getinfo"), FakeReply::Ok(Account("OK", 12)));
    cloud_.GetPlayerData();
    // The first step delivers the download and the second the account reply, which is why started_
    // is checked after both.
    runner_.Step();
    ASSERT_EQ(installed_.size(), 1u);
    EXPECT_EQ(data_, installed_[0]);
    EXPECT_EQ(started_, 0) << "the session waits for the account reply";
    runner_.Step();
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(account_.MagicBottle, 12);
    // The time comes from the account reply, five seconds later than the one in the download.
    EXPECT_EQ(clock_.Times, 1700000005);
    EXPECT_EQ(Sent("getinfo"), 1u);
    // Later addresses are signed with the balance the account reply brought.
    EXPECT_NE(requests_.GetUrl(AppInfo::INFO_URL(), "0").find("&e=12"), std::string::npos);
}

// A reply that is not a plain "OK" with a readable text stops the chain:
// nothing installed, nothing more asked, so no upload can replace the server's copy.
TEST_F(CloudSaveChainTest, AnUnusableDownloadInstallsNothing) {
    // In turn: no connection, a body that is not JSON, an error code, and an OK without the data
    // field.
    const FakeReply replies[] = {
        FakeReply::Fail("Couldn't connect to server"),
        FakeReply::Ok("<html>busy</html>"),
        FakeReply::Ok("{\"ret\":\"error_db\",\"data\":\"\"}"),
        FakeReply::Ok("{\"ret\":\"OK\"}"),
    };
    for (const FakeReply& reply : replies) {
        fake_->ClearRequests();
        fake_->Reply(Url("/api/GetPlayerData.php"), reply);
        cloud_.GetPlayerData();
        runner_.Step(2);
        // One request is the download itself; a second would mean the chain went on to the
        // account.
        EXPECT_EQ(fake_->Requests().size(), 1u) << reply.body;
    }
    EXPECT_TRUE(installed_.empty());
    EXPECT_EQ(started_, 0);
}

TEST_F(CloudSaveChainTest, ADeletionWaitsForTheUploadOnItsWayAndAFailureTakesTheStateBack) {
    data_->IsGameState = GameState::DelReStartGame;
    // The delay keeps the upload in flight while the deletion is requested.
    fake_->Reply(Url("/api/SetPlayerData.php"), FakeReply::Ok("{}").After(0.5));
    fake_->Reply(Url("/api/UserData.php?o=clearuser"), FakeReply::Ok("{\"ret\":\"error_db\"}"));
    cloud_.SetPlayerData("{}", ExitGameType::Empty);
    EXPECT_EQ(requests_.UploadsInFlight(), 1);
    cloud_.BeginDelete(GameState::StartGame);
    EXPECT_TRUE(cloud_.DataDeleted());
    cloud_.DelGameData();
    // Two steps are too short for the half second, so the deletion must still be waiting; the six
    // further steps let the upload finish and the deletion go out and fail.
    runner_.Step(2);
    EXPECT_EQ(Sent("clearuser"), 0u);
    runner_.Step(6);
    EXPECT_EQ(requests_.UploadsInFlight(), 0);
    EXPECT_EQ(Sent("clearuser"), 1u);
    EXPECT_FALSE(cloud_.DataDeleted());
    // The failure puts back the state that was handed to BeginDelete, not the DelReStartGame set
    // at the top.
    EXPECT_EQ(data_->IsGameState, GameState::StartGame);
    const std::string failed = hub_->m_TextConfig.GetText(TextType::Config62);
    EXPECT_TRUE(views_.Has("ShowInformation", "InformationErrorTitle," + failed + ",2"));
    EXPECT_FALSE(wf::Application::QuitRequested());
}

}  // namespace
