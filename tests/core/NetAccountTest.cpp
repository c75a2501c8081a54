/*
 * Drives the controller's account requests against scripted HTTP replies: candy spending and
 * grants, gift codes, save uploads, deletion of the account and the decoding of replies. Typically
 * a test queues a reply for a URL, calls the controller, steps the engine so that the reply is
 * delivered, and then reads the balance, clock, settings, quit flag or captured log. Several
 * replies queued for one URL are used up in order. Rows of a case table share one player and one
 * log, so the loops reset what the next row depends on.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "NetChainFixture.h"
#include "core/net/AppInfo.h"
#include "core/tools/ToolsManager.h"
#include "platform/DesktopStore.h"

namespace {

using wf::FakeReply;

// After a sign-out or a confirmed deletion: the sign-in mark and the device id
// are gone, the server's address and the signature pieces are still there.
bool PlayerForgotten(const wf::Settings& store) {
    // False as soon as one condition fails, so a wipe that took the server address or signature
    // pieces along with the player would not count. For the same reason, false does not prove that
    // nothing was removed.
    return !store.HasKey("LoginState") && !store.HasKey("TQGUID") && AppInfo::BaseAddress() == "http://h:83" &&
           AppInfo::SignPieces() ==
               std::array<std::string, 3>{NetSettings::kPiece1, NetSettings::kPiece2, NetSettings::kPiece3};
}

// The level of the first captured line that reads exactly `text`.
std::optional<wf::LogLevel> LevelOf(const wf::LogCapture& log, const std::string& text) {
    // Only the first match counts, so a test that repeats a message clears the log between rows.
    // If no line matches, the empty optional equals no level and the caller's EXPECT_EQ fails.
    for (const wf::LogLine& line : log.Lines())
        if (line.text == text) return line.level;
    return std::nullopt;
}

// Starts each test with a player holding 10 magic candies. The traffic and log lines of that start
// are dropped, so Param(0, ...) means the test's own first request and a missing toast really
// means none was shown.
class NetAccount : public NetChainFixture {
protected:
    void SetUp() override {
        NetChainFixture::SetUp();
        StartNewPlayer(10);
        fake_->ClearRequests();
        log_.Clear();
    }
    std::string Op(const std::string& op) const { return std::string(kBase) + "/api/UserData.php?o=" + op; }
    // `seconds` is compared as logged text with six decimals, so one second has to be written
    // "1.000000".
    bool Toast(const std::string& title, const std::string& text, const std::string& seconds) const {
        return log_.Has("ShowInformation:" + title + "," + text + "," + seconds);
    }
    // Completions heard by a DelCurrency caller.
    std::vector<std::string> heard_;
    // Plays the part of a caller that spends or grants candy. GetCurrency decodes the reply and
    // yields a value only when the server accepted; the amount is then passed on for logging and
    // the toast. heard_ keeps outcome and amount, for example "granted -10", so both the order and
    // the number of completions can be checked. The lambda holds `this`, so it must not outlive
    // the fixture.
    CallbackFun5 Completion() {
        return [this](bool ret, const std::string& str, int value) {
            std::optional<RetInfo> reply = control_->GetCurrency(ret, str, true);
            heard_.push_back((reply ? "granted " : "refused ") + std::to_string(value));
            if (reply && value != 0) control_->CallbackSubmitCheckMagicBottle(ret, str, value);
        };
    }
};

TEST_F(NetAccount, DelCurrencyRefusesZeroAndOverspendingWithoutARequest) {
    EXPECT_FALSE(control_->DelCurrency(Completion(), 0));
    EXPECT_TRUE(log_.Has("magicBottle:0"));
    // One more than the balance of 10. The next test spends exactly 10, which is allowed, so the
    // two together fix the limit.
    EXPECT_FALSE(control_->DelCurrency(Completion(), -11));
    EXPECT_TRUE(Toast("InformationErrorTitle", "抱歉，您没有足够的魔法糖果", "1.000000"));
    // Gives a request or completion put off to a later frame the chance to appear before the lists
    // are checked for being empty.
    Step(2);
    EXPECT_TRUE(fake_->Requests().empty());
    EXPECT_TRUE(heard_.empty());
}

TEST_F(NetAccount, DelCurrencySendsTheSignedChangeAndOnlyTheServerMovesTheBalance) {
    // The last argument is the balance the server reports. The player ends up with that 0 once the
    // reply has been handled.
    fake_->Reply(Op("delcurrency"), FakeReply::Ok(AccountReply("OK", -10, 1700000300, 318, 0)));
    ASSERT_TRUE(control_->DelCurrency(Completion(), -10));  // exactly the balance
    EXPECT_EQ(control_->m_UData.MagicBottle, 10);            // untouched until the reply
    ASSERT_EQ(fake_->Requests().size(), 1u);
    EXPECT_EQ(Param(0, "o"), "delcurrency");
    EXPECT_EQ(Param(0, "v"), "-10");
    EXPECT_EQ(Param(0, "e"), "10");
    Step(2);
    // The completion receives the signed amount that was asked for, and it runs exactly once.
    EXPECT_EQ(heard_, (std::vector<std::string>{"granted -10"}));
    EXPECT_EQ(control_->m_UData.MagicBottle, 0);
    EXPECT_TRUE(log_.Has("ChangeMagicBottle:-10"));
    EXPECT_FALSE(log_.Contains("ShowInformation:InformationTitle"));  // a spend is not announced

    // A grant (positive value) is announced for 2 seconds.
    fake_->Reply(Op("delcurrency"), FakeReply::Ok(AccountReply("OK", 10, 1700000300, 318, 10)));
    ASSERT_TRUE(control_->DelCurrency(Completion(), 10));
    Step(2);
    EXPECT_TRUE(Toast("InformationTitle", "恭喜您，获得魔法糖果：10个", "2.000000"));
    EXPECT_EQ(control_->m_UData.MagicBottle, 10);
}

TEST_F(NetAccount, AFailedOrRefusedDelCurrencyGrantsNothing) {
    // Three ways to fail, handed out in this order to the three calls below: no transport, a
    // decodable refusal and broken JSON. The refusal carries a balance of 3, which must not
    // replace the player's 10.
    fake_->Reply(Op("delcurrency"), FakeReply::Fail("Connection reset"));
    fake_->Reply(Op("delcurrency"), FakeReply::Ok(AccountReply("error_balance", 0, 1700000400, 319, 3)));
    fake_->Reply(Op("delcurrency"), FakeReply::Ok("{broken"));
    ASSERT_TRUE(control_->DelCurrency(Completion(), -5));
    ASSERT_TRUE(control_->DelCurrency(Completion(), -6));
    ASSERT_TRUE(control_->DelCurrency(Completion(), -7));
    Step(2);
    EXPECT_EQ(heard_, (std::vector<std::string>{"refused -5", "refused -6", "refused -7"}));
    EXPECT_EQ(control_->m_UData.MagicBottle, 10);
    EXPECT_FALSE(log_.Contains("ChangeMagicBottle"));
    EXPECT_EQ(control_->m_Timestamp.Times, 1700000400);  // the refusal still decoded: the clock follows
}

// Gift-code replies: what the player sees and what changes.
TEST_F(NetAccount, GiftCodeRepliesGrantOnlySoundAmounts) {
    // Closes the JSON object that the bottle rows leave open and adds the account values. Its 25
    // is the starting 10 plus the 15 granted, so a row ending at 25 has taken the server's
    // balance.
    const std::string bottles = ",\"userInfo\":{\"MagicBottle\":25,\"AccumulatedDays\":7}}";
    struct Case {
        const char* name;
        std::string reply;
        std::string toast;  // "" for none
        int bottlesAfter;
        bool badAmount;
        double gold = 0;  // gold added
    };
    // An amount that is not a finite, non-negative number in range is logged as bad and changes
    // nothing. "3e9" exceeds the int maximum of 2147483647, so the balance stays 10 although that
    // reply also carries 25. "0.9" is a valid amount cut to 0: nothing is announced, yet the
    // account values still apply and the balance becomes 25.
    const Case cases[] = {
        {"gold", R"({"ret":"OK","type":"Coin","id":"G1","value":"2500"})",
         "ShowInformation:InformationTitle,恭喜您，获得金币：" + ToolsManager::NumFormat(2500) + ",2.000000", 10, false,
         2500},
        {"bottles", R"({"ret":"OK","type":"MagicBottle","id":"B1","value":"15")" + bottles,
         "ShowInformation:InformationTitle,恭喜您，获得魔法糖果：15个,2.000000", 25, false},
        {"bottles truncated to 0", R"({"ret":"OK","type":"MagicBottle","id":"B1","value":"0.9")" + bottles, "", 25,
         false},
        {"unknown type", R"({"ret":"OK","type":"Hat","value":"5"})", "", 10, false},
        {"not found", R"({"ret":"submit_check_not"})", "ShowInformation:InformationErrorTitle,礼包码不存在,2.000000", 10,
         false},
        {"redeemed", R"({"ret":"submit_check_user_ok"})", "ShowInformation:InformationErrorTitle,礼包码已兑换,2.000000",
         10, false},
        {"expired", R"({"ret":"submit_check_user_times"})",
         "ShowInformation:InformationErrorTitle,礼包码已过期,2.000000", 10, false},
        {"other error", R"({"ret":"error_sign"})", "ShowInformation:InformationErrorTitle,未知错误,2.000000", 10, false},
        {"gold NaN", R"({"ret":"OK","type":"Coin","value":"NaN"})", "", 10, true},
        {"gold infinite", R"({"ret":"OK","type":"Coin","value":"inf"})", "", 10, true},
        {"gold overflow", R"({"ret":"OK","type":"Coin","value":"1e999"})", "", 10, true},
        {"gold negative", R"({"ret":"OK","type":"Coin","value":"-2500"})", "", 10, true},
        {"gold not a number", R"({"ret":"OK","type":"Coin","value":"lots"})", "", 10, true},
        {"gold empty", R"({"ret":"OK","type":"Coin","value":""})", "", 10, true},
        {"bottles beyond an int", R"({"ret":"OK","type":"MagicBottle","value":"3e9")" + bottles, "", 10, true},
        {"bottles NaN", R"({"ret":"OK","type":"MagicBottle","value":"nan")" + bottles, "", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is put back for each row because a bottle row leaves it at 25. Gold is not
        // put back, so it is measured as a difference from goldBefore.
        control_->m_UData.MagicBottle = 10;
        log_.Clear();
        const double goldBefore = control_->GetCoins(CoinType::GoldenCoin);
        fake_->Reply(Op("submit_check"), FakeReply::Ok(c.reply));
        control_->GetSubmitCheck("GIFT 2024");
        Step(2);
        EXPECT_EQ(control_->GetCoins(CoinType::GoldenCoin) - goldBefore, c.gold);
        // Requests pile up over the rows, so the newest one is read. The code has a space in it to
        // show that it reaches the server whole.
        EXPECT_EQ(Param(fake_->Requests().size() - 1, "v"), "GIFT 2024");
        if (c.toast.empty()) {
            EXPECT_FALSE(log_.Contains("ShowInformation:"));
        } else {
            EXPECT_TRUE(log_.Has(c.toast));
        }
        EXPECT_EQ(control_->m_UData.MagicBottle, c.bottlesAfter);
        EXPECT_EQ(log_.Contains("bad amount"), c.badAmount);
        // True for the "bottles" row alone. The truncated row also ends at 25 but has no toast,
        // and must not report a change of 15.
        EXPECT_EQ(log_.Contains("ChangeMagicBottle:15"), c.bottlesAfter == 25 && !c.toast.empty());
    }
    // Transport and decoding failures are logged only.
    log_.Clear();
    // Both codes are sent before the engine steps, and the replies go out in order: "A" meets the
    // refused connection, "B" the HTML page.
    fake_->Reply(Op("submit_check"), FakeReply::Fail("Connection refused"));
    fake_->Reply(Op("submit_check"), FakeReply::Ok("<html>"));
    control_->GetSubmitCheck("A");
    control_->GetSubmitCheck("B");
    Step(2);
    EXPECT_TRUE(log_.Has("Connection refused"));
    EXPECT_TRUE(log_.Has("str:<html>"));
    EXPECT_FALSE(log_.Contains("ShowInformation:"));
}

TEST_F(NetAccount, OnlyAConfirmedDeletionClearsTheSettingsAndQuits) {
    // Written by hand so that there is a sign-in mark to lose. The failing rows must leave it and
    // the device id alone.
    settings_.Store().SetString("LoginState", "LoginOK");
    // No connection, an HTTP error status, a refusal by the server and an undecodable body: the
    // player sees the same message for all four, and the game keeps running.
    const FakeReply failures[] = {FakeReply::Fail("Couldn't connect to server"), FakeReply::Status(500, "{}"),
                                  FakeReply::Ok("{\"ret\":\"error_db\"}"), FakeReply::Ok("garbage")};
    for (const FakeReply& failure : failures) {
        log_.Clear();
        fake_->Reply(Op("clearuser"), failure);
        control_->DelGameData();
        Step(2);
        EXPECT_FALSE(wf::Application::QuitRequested());
        EXPECT_EQ(settings_.Store().GetString("LoginState"), "LoginOK");
        EXPECT_TRUE(settings_.Store().HasKey("TQGUID"));
        EXPECT_TRUE(log_.Has("ShowInformation:InformationErrorTitle," + config_->m_TextConfig.GetText(TextType::Config62) +
                             ",2.000000"));
    }

    // Turned on first so that the deletion can be seen turning it off. The two log lines checked
    // below record the value before and after, True and then False.
    wf::Application::SetRunInBackground(true);
    fake_->Reply(Op("clearuser"), FakeReply::Ok(AccountReply("OK", 0, 1700000500, 318, 0)));
    control_->DelGameData();
    Step(2);
    EXPECT_EQ(Param(fake_->Requests().size() - 1, "v"), "0");
    EXPECT_TRUE(wf::Application::QuitRequested());
    EXPECT_TRUE(PlayerForgotten(settings_.Store()));
    EXPECT_FALSE(wf::Application::RunInBackground());
    EXPECT_TRUE(log_.Has("Application.runInBackground1:True"));
    EXPECT_TRUE(log_.Has("Application.runInBackground2:False,Empty"));
}

TEST_F(NetAccount, UploadsPostTheTextAndExitOnlyAfterSuccess) {
    settings_.Store().SetString("LoginState", "LoginOK");
    const std::string setPath = std::string(kBase) + "/api/SetPlayerData.php";
    struct Case {
        ExitGameType type;
        FakeReply reply;
        bool quits;
        bool cleared;
    };
    // Quitting needs a successful upload and a type other than Empty; clearing the player also
    // needs Logout. The clearing row stays last because LoginState is written once, before the
    // loop, so a later row could find the player already forgotten.
    const Case cases[] = {
        {ExitGameType::Offline, FakeReply::Fail("Couldn't connect to server"), false, false},
        {ExitGameType::Logout, FakeReply::Status(403, "{}"), false, false},
        {ExitGameType::Empty, FakeReply::Ok("{}"), false, false},
        {ExitGameType::Offline, FakeReply::Ok("{}"), true, false},
        {ExitGameType::Logout, FakeReply::Ok("{}"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.type));
        // The quit flag belongs to the application rather than to a row, so a quit from one row
        // would otherwise still be set in the next.
        wf::Application::ClearQuit();
        settings_.Store().SetString(wf::DesktopStore::kSignedInKey, "1");  // signed in through the store
        fake_->Reply(setPath, c.reply);
        // The text contains quotes and an ampersand, characters that could split or alter a form
        // body. The check below expects it back unchanged as the single field "myField".
        control_->SetPlayerData("{\"A\":\"x&y\"}", c.type);
        Step(2);
        const wf::FakeRecord& post = fake_->Requests().back();
        EXPECT_EQ(post.method, wf::HttpMethod::Post);
        EXPECT_EQ(post.form, (wf::HttpForm{{"myField", "{\"A\":\"x&y\"}"}}));
        EXPECT_EQ(Param(fake_->Requests().size() - 1, "o"), "json");
        EXPECT_EQ(wf::Application::QuitRequested(), c.quits);
        EXPECT_EQ(PlayerForgotten(settings_.Store()), c.cleared);
        // Only a confirmed logout ends the store's sign-in.
        EXPECT_EQ(settings_.Store().HasKey(wf::DesktopStore::kSignedInKey), !c.cleared);
        EXPECT_EQ(AppInfo::BaseAddress(), "http://h:83");  // the configuration outlives the player
    }
    // The log is not cleared inside the loop, so the first row's line is still there. A failed
    // upload is logged at Info, whereas failed account replies and downloads are logged as errors.
    EXPECT_EQ(LevelOf(log_, "Couldn't connect to server"), wf::LogLevel::Info);
}

// Account replies: the clock follows every reply that decodes; the account
// values only an "OK" one that carries them.
TEST_F(NetAccount, AccountRepliesMoveTheClockWhenTheyDecodeAndReplaceTheValuesOnlyWhenOK) {
    struct Case {
        const char* name;
        bool ret;
        std::string str;
        bool result;
        bool clockMoves;
        int bottlesAfter;
        const char* logged;  // error-level line, nullptr for none
    };
    // Decoding and acceptance are separate steps. The refused reply moves the clock to 1700000600
    // but leaves the balance at 10 despite the 99 it carries. An "OK" without userInfo counts as a
    // success and still keeps the 10.
    const Case cases[] = {
        {"transport failure", false, "Connection reset", false, false, 10, "Connection reset"},
        {"not JSON", true, "<html>busy</html>", false, false, 10, "str:<html>busy</html>"},
        {"not an object", true, "[]", false, false, 10, "str:[]"},
        {"refused", true, AccountReply("error_x", 0, 1700000600, 200, 99), false, true, 10, nullptr},
        {"OK without userInfo", true, R"({"ret":"OK","value":0,"timestamp":1700000600,"dayOfYear":200})", true, true, 10,
         nullptr},
        {"OK", true, AccountReply("OK", 0, 1700000600, 200, 99), true, true, 99, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control_->m_UData.MagicBottle = 10;
        // Values that differ from those in the replies, so that a clock left alone (111 and day 9)
        // can be told from one that was set.
        control_->m_Timestamp.Set(111, 9);
        log_.Clear();
        EXPECT_EQ(control_->SetRetInfo(c.ret, c.str).has_value(), c.result);
        EXPECT_EQ(control_->m_Timestamp.Times, c.clockMoves ? 1700000600 : 111);
        EXPECT_EQ(control_->m_Timestamp.DayOfYear, c.clockMoves ? 200 : 9);
        EXPECT_EQ(control_->m_UData.MagicBottle, c.bottlesAfter);
        if (c.logged) {
            EXPECT_EQ(LevelOf(log_, c.logged), wf::LogLevel::Error);
        }
    }
}

TEST_F(NetAccount, GetRetPlayerDataGivesTheStoredTextOnlyForAnOKReply) {
    struct Case {
        const char* name;
        bool ret;
        std::string str;
        std::string data;
        const char* logged;  // error-level line, nullptr for none
    };
    // The first four rows all give an empty text, so a caller cannot tell a failure from an
    // account with nothing stored by the text alone. The refused row carries data on purpose, to
    // show that it is ignored. In the last row the quotes are escaped because the save travels as
    // a string inside the reply's JSON, and decoding removes the backslashes.
    const Case cases[] = {
        {"transport failure", false, "Couldn't connect to server", "", "Couldn't connect to server"},
        {"not JSON", true, "nope", "", "str:nope"},
        {"refused", true, R"({"ret":"error_db","data":"{\"A\":1}"})", "", nullptr},
        {"nothing stored", true, Download(""), "", nullptr},
        {"stored", true, Download(R"({\"A\":1})"), R"({"A":1})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        EXPECT_EQ(control_->GetRetPlayerData(c.ret, c.str), c.data);
        if (c.logged) {
            EXPECT_EQ(LevelOf(log_, c.logged), wf::LogLevel::Error);
        }
    }
    EXPECT_TRUE(fake_->Requests().empty());  // decoding alone sends nothing
}

// The gift-code error texts and the short-balance tip have one variant; the
// gold tip follows the player's language.
TEST_F(NetAccount, GiftCodeErrorsReadTheSameInEveryLanguage) {
    // Indexed by the SettingsLanguage values 0 to 2 that the loop goes through.
    const char* goldTexts[] = {"恭喜您，获得金币：", "恭喜您，獲得金幣：", "+ gold coins: "};
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        control_->m_SData->SettingsLanguage = language;
        log_.Clear();
        fake_->Reply(Op("submit_check"), FakeReply::Ok(R"({"ret":"submit_check_user_times"})"));
        fake_->Reply(Op("submit_check"), FakeReply::Ok(R"({"ret":"OK","type":"Coin","id":"G1","value":"2500"})"));
        control_->GetSubmitCheck("OLD");
        control_->GetSubmitCheck("NEW");
        // Still one short on every pass, since the gold gift leaves the balance at 10. It is
        // refused before anything is sent, so it does not use up one of the two queued replies.
        EXPECT_FALSE(control_->DelCurrency(Completion(), -11));
        Step(2);
        EXPECT_TRUE(Toast("InformationErrorTitle", "礼包码已过期", "2.000000"));
        EXPECT_TRUE(Toast("InformationErrorTitle", "抱歉，您没有足够的魔法糖果", "1.000000"));
        EXPECT_TRUE(Toast("InformationTitle", goldTexts[language] + ToolsManager::NumFormat(2500), "2.000000"));
    }
}

TEST_F(NetAccount, TheSupporterRequestTellsTheBarTheBalanceChange) {
    fake_->Reply(Op("deluser"), FakeReply::Ok(AccountReply("OK", 0, 1700000700, 318, 35)));
    fake_->Reply(Op("deluser"), FakeReply::Ok(AccountReply("error_x", 0, 1700000700, 318, 99)));
    // Both requests go out before either reply is handled. The accepted one brings the balance
    // from 10 to 35, a change of 25; the refused one names 99, which must not show up.
    control_->PhilanthropistReceive(25);
    control_->PhilanthropistReceive(5);
    ASSERT_EQ(fake_->Requests().size(), 2u);
    EXPECT_EQ(Param(0, "o"), "deluser");
    EXPECT_EQ(Param(0, "v"), "25");
    Step(2);
    EXPECT_EQ(control_->m_UData.MagicBottle, 35);
    EXPECT_TRUE(log_.Has("ChangeMagicBottle:25"));
    size_t changes = 0;
    // rfind with position 0 matches only at the start of the line, and each match adds 1 to the
    // count.
    for (const wf::LogLine& line : log_.Lines()) changes += line.text.rfind("ChangeMagicBottle:", 0) == 0;
    EXPECT_EQ(changes, 1u);  // the refused second reply changes nothing
}

// The letter's delete button where no player state could be loaded.
class NetLetterDelete : public NetChainFixture {};

TEST_F(NetLetterDelete, AConfirmedDeletionWithoutAPlayerStateClearsTheSettingsAndQuits) {
    // Answers the requests that have no reply of their own while the game opens. The player
    // download is scripted separately: it says "OK" but holds no data, which ends in error code 2
    // with no player state.
    fake_->SetUnscripted(FakeReply::Ok("1700000000,318"));
    fake_->Reply(std::string(kBase) + "/api/GetPlayerData.php", FakeReply::Ok(R"({"ret":"OK"})"));
    Open();
    Step(3);
    ASSERT_EQ(screen_->ErrorCode(), "2");
    // An ASSERT, because the rest of the test is about deleting without a state and would prove
    // nothing if one had been loaded.
    ASSERT_EQ(control_->m_SData, nullptr);
    EXPECT_EQ(LevelOf(log_, "服务端有存储数据，但是版本不兼容！"), wf::LogLevel::Error);

    settings_.Store().SetString("LoginState", "LoginOK");
    fake_->Reply(std::string(kBase) + "/api/UserData.php?o=clearuser",
                 FakeReply::Ok(R"({"ret":"OK","value":0,"timestamp":1700000000,"dayOfYear":318})"));
    control_->DelGameData();
    Step(2);
    EXPECT_TRUE(wf::Application::QuitRequested());
    EXPECT_TRUE(PlayerForgotten(settings_.Store()));
    // LevelOf compares whole lines, so nothing may follow the comma here. With a state loaded, the
    // earlier deletion test sees "Empty" in that place.
    EXPECT_EQ(LevelOf(log_, "Application.runInBackground2:False,"), wf::LogLevel::Error);  // no game state to name
}

}  // namespace
