/*
 * Runs the start-up chain of clock, save download and account fetch against scripted replies, then
 * checks the requests sent, the log lines and the letter shown. Replies are scripted before
 * Open(), because UserControl sends its first request as it wakes, and Step() then lets the
 * replies arrive and the chain move on. One group of tests follows starts that reach a session, a
 * table of cases covers the ways a start stops, and the rest look at the letter's buttons, the
 * clock, the timeout and the logging of failures.
 */
#include <string>

#include "CaseNames.h"
#include "NetChainFixture.h"
#include "core/net/AppInfo.h"
#include "core/net/RequestUrl.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"

namespace {

using wf::FakeReply;

class NetChain : public NetChainFixture {};

TEST_F(NetChain, StartUpCreatesANewPlayerFetchesTheAccountAndStartsTheSession) {
    // The 12 bottles travel in the account reply: they are read back from m_UData and later appear
    // as e=12 in newly built addresses. The 7 accumulated days are fixed in AccountReply.
    StartNewPlayer(12);
    EXPECT_TRUE(log_.Has("服务端没有存储数据"));
    EXPECT_EQ(control_->m_UData.MagicBottle, 12);
    EXPECT_EQ(control_->m_UData.AccumulatedDays, 7);
    EXPECT_EQ(control_->m_EffectDataValue.size(), 41u);
    EXPECT_EQ(control_->m_SData->IsGameState, GameState::Empty);
    EXPECT_FALSE(screen_->IsLetterShown());
    // The account reply moved the clock to its own time and day.
    EXPECT_EQ(control_->m_Timestamp.Times, 1700000005);
    EXPECT_EQ(control_->m_Timestamp.DayOfYear, 318);

    // Order and form: clock (unsigned), download, account fetch; the device id signs them.
    const auto& sent = fake_->Requests();
    // Stops the test on a wrong count, since the lines below index the list up to 2.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].url, std::string(kBase) + "/api/timestamp.php?b=" + wf::Application::Version());
    EXPECT_EQ(Param(1, "o"), "json");
    EXPECT_EQ(Param(2, "o"), "getinfo");
    const std::string id = settings_.Store().GetString("TQGUID");
    // The prefix "Android_" is 8 characters long and 32 lower-case hex digits follow. The digit
    // search starts at index 8, because the prefix's own letters would fail it.
    EXPECT_EQ(id.size(), 8u + 32u);
    EXPECT_EQ(id.rfind("Android_", 0), 0u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 8), std::string::npos);
    EXPECT_TRUE(log_.Has("New:" + id));
    EXPECT_EQ(screen_->VersionLine(), "Version:" + wf::Application::Version() + "\n" + id);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(Param(i, "id"), id);
        EXPECT_EQ(Param(i, "v"), "0");
        EXPECT_EQ(Param(i, "e"), "0");  // no account reply yet
        // The signature is computed again from the time each request itself carries, so the check
        // does not depend on the moment of signing.
        EXPECT_EQ(Param(i, "s"), RequestUrl::Sign(std::stoi(Param(i, "t")), AppInfo::SignPieces(), id, "0"));
    }
    // Signed before the clock reply: the seconds since start. After it: server time.
    EXPECT_LT(std::stoi(Param(1, "t")), 10);
    // This is the clock reply's 1700000000 and not the account reply's 1700000005, which had not
    // arrived when the request was signed.
    EXPECT_EQ(Param(2, "t"), "1700000000");

    // Later addresses carry the balance now, and the same id on a second read.
    EXPECT_EQ(control_->GetGUID(), id);
    EXPECT_NE(control_->GetUrl(AppInfo::INFO_URL(), "0").find("&e=12"), std::string::npos);
}

TEST_F(NetChain, AStoredStateIsLoadedAndRepaired) {
    SavedData stored;
    stored.UserName = "Morgana";
    stored.MagicArrayNum = 4;
    // A state other than Empty is stored on purpose, so that the last check shows the start
    // resetting it.
    stored.IsGameState = GameState::StartGame;
    const std::string text = ToolsJson::SaveJsonFile2(stored);
    std::string escaped;
    // Download() pastes its argument into a JSON string unchanged, so the quotes must be escaped
    // first. Nothing else is escaped, so the saved text must not contain backslashes.
    for (char c : text) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    fake_->Reply(std::string(kBase) + "/api/GetPlayerData.php", FakeReply::Ok(Download(escaped)));
    fake_->Reply(std::string(kBase) + "/api/UserData.php?o=getinfo",
                 FakeReply::Ok(AccountReply("OK", 0, 1700000100, 318, 3)));
    // No clock reply is scripted here: the session is expected to become ready without one.
    Open();
    Step(4);
    ASSERT_TRUE(control_->m_SData);
    EXPECT_TRUE(log_.Has("服务端有存储数据"));
    EXPECT_EQ(control_->m_SData->MagicArrayNum, 4);
    EXPECT_EQ(control_->m_SData->Chests.size(), 5u);  // repaired by CheckData
    EXPECT_TRUE(control_->IsSessionReady());
    EXPECT_EQ(control_->m_SData->IsGameState, GameState::Empty);
}

// Every way the start-up stops: which letter, what is logged, whether a
// player exists and whether the account fetch went out.
struct StopCase : wf::test::NamedCase {
    FakeReply download;
    FakeReply account;  // used only when the download passes
    // Letter 1 stands for a failed or refused request or a reply that is not JSON, at the download
    // or at the account fetch. Letter 2 stands for a download answered OK whose data is absent or
    // cannot be loaded.
    int letter;
    // Matched as a part of a log line, so a case may give just the start of a long message.
    const char* logged;
    bool player;
};

class StartUpStops : public NetChainFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StartUpStops, ShowTheirLetterAndCreateNothing) {
    const StopCase& c = GetParam();
    // Answers the addresses without a script of their own, here the clock request.
    fake_->SetUnscripted(FakeReply::Ok("1700000000,318"));
    fake_->Reply(std::string(kBase) + "/api/GetPlayerData.php", c.download);
    fake_->Reply(std::string(kBase) + "/api/UserData.php?o=getinfo", c.account);
    Open();
    Step(5);
    EXPECT_TRUE(screen_->IsLetterShown());
    EXPECT_EQ(screen_->ErrorCode(), std::to_string(c.letter));
    EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
    EXPECT_EQ(control_->m_SData != nullptr, c.player);
    EXPECT_FALSE(control_->IsSessionReady());
    // A player exists once the download has passed, and the account fetch follows from that, so
    // one flag decides both expectations.
    EXPECT_EQ(Sent("/api/UserData.php", "getinfo"), c.player ? 1u : 0u);
    // Nothing more happens on that screen: no retry, no upload.
    Step(30);
    // The count covers the whole run, so 1 is the first attempt itself and the 3 seconds just
    // stepped added none.
    EXPECT_EQ(Sent("/api/GetPlayerData.php"), 1u);
    EXPECT_EQ(Sent("/api/SetPlayerData.php"), 0u);
}

// Empty data in an OK reply means a new player, which lets the account cases get past the
// download.
const std::string kEmptyDownload = NetChainFixture::Download("");

// Absent or null data is refused with letter 2, unlike the empty text of a new player. The two
// number cases do not fit an int member: 1.5 has a fraction and 3000000000 lies above 2147483647.
INSTANTIATE_TEST_SUITE_P(
    NetChain, StartUpStops,
    ::testing::Values(
        StopCase{"NoConnection", FakeReply::Fail("Couldn't connect to server"), {}, 1,
                 "error:Couldn't connect to server,0,", false},
        StopCase{"ErrorStatus", FakeReply::Status(500, "{}"), {}, 1, "error:HTTP/1.1 500 Internal Server Error,500,",
                 false},
        StopCase{"NotJson", FakeReply::Ok("<html>busy</html>"), {}, 1, "str:<html>busy</html>", false},
        StopCase{"RetNotOK", FakeReply::Ok("{\"ret\":\"error_db\",\"data\":\"\"}"), {}, 1, "ret:error_db", false},
        StopCase{"DataAbsent", FakeReply::Ok("{\"ret\":\"OK\"}"), {}, 2, "服务端有存储数据，但是版本不兼容！", false},
        StopCase{"DataNull", FakeReply::Ok("{\"ret\":\"OK\",\"data\":null}"), {}, 2,
                 "服务端有存储数据，但是版本不兼容！", false},
        StopCase{"DataUnreadable", FakeReply::Ok(NetChainFixture::Download("{\\\"IsGameState\\\":\\\"Flying\\\"}")), {},
                 2, "Player Data Load Error:", false},
        StopCase{"FractionInAnInteger", FakeReply::Ok(NetChainFixture::Download("{\\\"MagicArrayNum\\\":1.5}")), {}, 2,
                 "服务端有存储数据，但是版本不兼容！", false},
        StopCase{"IntegerOutOfRange", FakeReply::Ok(NetChainFixture::Download("{\\\"MagicArrayNum\\\":3000000000}")),
                 {}, 2, "服务端有存储数据，但是版本不兼容！", false},
        StopCase{"AccountFails", FakeReply::Ok(kEmptyDownload), FakeReply::Fail("timeout"), 1, "ret:False,timeout", true},
        StopCase{"AccountNotJson", FakeReply::Ok(kEmptyDownload), FakeReply::Ok("nope"), 1, "ret:True,nope", true},
        StopCase{"AccountRefused", FakeReply::Ok(kEmptyDownload),
                 FakeReply::Ok(NetChainFixture::AccountReply("error_x", 0, 1700000200, 5, 9)), 1,
                 "ret:True,{\"ret\":\"error_x\"", true}),
    wf::test::CaseName());

TEST_F(NetChain, TheLetterShowsItsCodeAndItsButtonsAct) {
    fake_->SetUnscripted(FakeReply::Fail("Couldn't connect to server"));
    Open();
    Step(3);
    ASSERT_TRUE(screen_->IsLetterShown());
    EXPECT_EQ(screen_->ErrorCode(), "1");
    StartGameControl::Texts texts = screen_->LetterTexts();
    EXPECT_EQ(texts.title, "错误提示");
    EXPECT_EQ(texts.message, config_->m_TextConfig.GetText(TextType::Config62));
    EXPECT_EQ(texts.del, "删除存档");
    screen_->ShowLetter(2);  // a second letter replaces the code
    EXPECT_TRUE(screen_->IsLetterShown());
    EXPECT_EQ(screen_->ErrorCode(), "2");
    EXPECT_EQ(screen_->LetterTexts().message, "");

    // No community link configured: nothing opens, a warning says so.
    screen_->ButtonPlay1();
    EXPECT_TRUE(log_.Contains("the community link cannot be opened"));
    // Deleting with the server out of reach: no quit, the settings stay, the letter stays.
    screen_->ButtonPlay2();
    // Counted before any frame is stepped, so the request must go out within the click itself. The
    // two frames after it let the failure come back.
    EXPECT_EQ(Sent("/api/UserData.php", "clearuser"), 1u);
    Step(2);
    EXPECT_FALSE(wf::Application::QuitRequested());
    EXPECT_TRUE(settings_.Store().HasKey("TQGUID"));
    EXPECT_TRUE(screen_->IsLetterShown());
    // Pressed last, because the quit request it makes would spoil the check above that none was
    // made.
    screen_->ButtonPlay();
    EXPECT_TRUE(wf::Application::QuitRequested());
}

TEST_F(NetChain, ARefusedAccountReplyStillMovesTheClock) {
    fake_->Reply(std::string(kBase) + "/api/GetPlayerData.php", FakeReply::Ok(Download("")));
    fake_->Reply(std::string(kBase) + "/api/UserData.php?o=getinfo",
                 FakeReply::Ok(AccountReply("error_x", 0, 1700000200, 5, 9)));
    fake_->SetUnscripted(FakeReply::Ok("1700000000,318"));
    Open();
    Step(4);
    // The clock reply said 1700000000 and day 318, so these values can only come from the refused
    // account reply.
    EXPECT_EQ(control_->m_Timestamp.Times, 1700000200);
    EXPECT_EQ(control_->m_Timestamp.DayOfYear, 5);
    EXPECT_EQ(control_->m_UData.MagicBottle, 0);  // not replaced
}

TEST_F(NetChain, ADeadServerTimesOutIntoLetterOne) {
    settings_.Store().SetString("RequestTimeout", "5");
    fake_->SetUnscripted(FakeReply::Never());
    Open();
    // Frames last 0.1 s, so 45 of them stay below the 5 s limit and the next 10 bring the total to
    // 5.5 s, past it.
    Step(45);  // 4.5 s
    EXPECT_FALSE(screen_->IsLetterShown());
    Step(10);
    EXPECT_TRUE(screen_->IsLetterShown());
    EXPECT_EQ(screen_->ErrorCode(), "1");
    EXPECT_TRUE(log_.Contains("error:Operation timed out after 5000 milliseconds"));
}

TEST_F(NetChain, GetRequestReportsFailureBeforeItsLogLineAndHidesTheSignature) {
    Open();
    fake_->ClearRequests();
    // Built once and used for the script, the call and the log check, because the exact match
    // covers the time and signature inside the address.
    const std::string url = control_->GetUrl(AppInfo::INFO_URL(), "0");
    fake_->ReplyExact(url, FakeReply::Status(404, "gone"));
    std::vector<std::string> heard;
    control_->SendGet(url, [&](bool ret, const std::string& str, int value) {
        heard.push_back(std::string(ret ? "T" : "F") + "," + str + "," + std::to_string(value));
        EXPECT_FALSE(log_.Contains("error:HTTP/1.1 404"));  // the callback comes first
    }, 77);
    fake_->ReplyAlways(std::string(kBase) + "/api/check_anti.php", FakeReply::Fail("refused"));
    control_->SendGet(std::string(kBase) + "/api/check_anti.php?b=1", CallbackFun5{}, 0);  // no callback: still logged
    Step(2);
    // The 77 given to SendGet comes back unchanged as the callback's last argument. The single
    // entry also shows that the callback ran once.
    EXPECT_EQ(heard, (std::vector<std::string>{"F,HTTP/1.1 404 Not Found,77"}));
    // Skips the 3 characters of "&s=" and takes the 40 of the signature, which no error line may
    // contain.
    const std::string s = url.substr(url.find("&s=") + 3, 40);
    EXPECT_TRUE(log_.Has("error:HTTP/1.1 404 Not Found,404," + RequestUrl::Redacted(url)));
    for (const wf::LogLine& line : log_.Lines())  // the fake client's own warnings aside
        if (line.text.rfind("error:", 0) == 0) {
            EXPECT_EQ(line.text.find(s), std::string::npos) << line.text;
        }
    // A failure without an HTTP answer is logged with status 0, where the one above carries 404.
    // This address has no signature, so it appears whole.
    EXPECT_TRUE(log_.Has("error:refused,0," + std::string(kBase) + "/api/check_anti.php?b=1"));
}

}  // namespace
