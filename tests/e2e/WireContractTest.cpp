// The web API as the game builds its requests and as the server routes them:
// every endpoint template the client fills in, signed with the client's own
// signer, reaches a route of the server that accepts it, and the replies decode
// into the client's records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/net/AppInfo.h"
#include "core/net/RequestUrl.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/http/UrlEncode.h"
#include "server/Routes.h"
#include "server/ServerHarness.h"
#include "wire/Endpoints.h"
#include "wire/Replies.h"

namespace {

using wf::server::HttpReply;
using wf::server::HttpRequest;

// The client's signer in Send and the server's Signature take these same pieces; if the two sides
// differed, the server could not match the signature.
const std::array<std::string, 3> kPieces{"aB3dE", "f9h", "ijklmnopqrstuvwx12"};

struct Call {
    const char* name;
    // Called inside Send, so the endpoint template is read when the request is made and not when
    // the table is built.
    std::function<std::string()> url;
    const char* value;
    bool post;
};

class WireContractTest : public ::testing::Test {
protected:
    // Signs the URL as the client would, strips the base address and hands the rest straight to
    // the routes, so no socket is involved. It returns a value, which rules out ASSERT macros
    // here; a wrong base is reported by EXPECT and the call goes on.
    HttpReply Send(const Call& call) {
        std::string url = RequestUrl::Build(call.url(), "player-1", call.value, clock_.now, "1.0.0", 0, kPieces);
        std::string base = AppInfo::BaseAddress();
        // rfind with position 0 can match only at the start, so 0 means the URL begins with the
        // base. The substr below depends on that.
        EXPECT_EQ(url.rfind(base, 0), 0u) << url;
        HttpRequest req;
        req.method = call.post ? "POST" : "GET";
        req.SetTarget(url.substr(base.size()));
        if (call.post) {
            req.contentType = "application/x-www-form-urlencoded";
            // The JSON has to be escaped to survive as a form value: {"Version":1} travels as
            // %7B%22Version%22%3A1%7D.
            req.body = std::string(wire::kSaveField) + "=" + wf::UrlEncode("{\"Version\":1}");
        }
        return routes_.Handle(req);
    }

    // Declaration order matters: the storage opens a file inside dir_, and the routes are built
    // from the storage and the clock.
    wf::server::test::TempDir dir_;
    wf::server::test::FakeClock clock_;
    wf::server::SqliteStorage storage_{dir_.path + "/wire.db"};
    wf::server::Routes routes_{storage_, wf::server::Signature(kPieces), clock_,
                               [] { return wf::server::VersionRecord(); }, [](std::string_view) {}};
};

TEST_F(WireContractTest, EveryClientEndpointReachesAServerRouteThatAcceptsIt) {
    const Call calls[] = {
        {"check_anti", AppInfo::CHECK_ANTI_URL, "", false},
        {"timestamp", AppInfo::SERVER_TIMESTAMP_URL, "", false},
        {"getinfo", AppInfo::INFO_URL, "0", false},
        {"delcurrency", AppInfo::DEL_CURRENCY_URL, "0", false},
        {"deluser", AppInfo::DEL_USER_URL, "0", false},
        {"clearuser", AppInfo::CLEAR_USER_URL, "0", false},
        {"submit_check", AppInfo::SUBMIT_CHECK_URL, "NOSUCHCODE", false},
        {"upload", AppInfo::SET_PLAYER_DATA_URL, "0", true},
        {"download", AppInfo::GET_PLAYER_DATA_URL, "0", false},
    };
    for (const Call& call : calls) {
        HttpReply reply = Send(call);
        EXPECT_EQ(reply.status, 200) << call.name << ": " << reply.body;
        // Checked besides the status, because a reply with status 200 could still carry an error_
        // entry in its JSON.
        EXPECT_EQ(reply.body.find("\"error_"), std::string::npos) << call.name << ": " << reply.body;
    }
}

// Each test gets a new fixture with its own database, so getinfo is this player's first request
// and FirstStartTimer must equal the fake clock.
TEST_F(WireContractTest, RepliesDecodeIntoTheClientsRecords) {
    auto info = ToolsJson::JsonDecode<RetInfo>(Send({"getinfo", AppInfo::INFO_URL, "0", false}).body);
    ASSERT_TRUE(info && info->userInfo);
    EXPECT_EQ(info->ret, wire::kOk);
    EXPECT_EQ(info->timestamp, clock_.now);
    EXPECT_EQ(info->userInfo->FirstStartTimer, clock_.now);

    // The upload has to come first, since the new database holds no save to download.
    ASSERT_EQ(Send({"upload", AppInfo::SET_PLAYER_DATA_URL, "0", true}).status, 200);
    auto data = ToolsJson::JsonDecode<RetData>(Send({"download", AppInfo::GET_PLAYER_DATA_URL, "0", false}).body);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ret, wire::kOk);
    EXPECT_EQ(data->data, "{\"Version\":1}");

    auto gift = ToolsJson::JsonDecode<RetInfoSubmitCheck>(
        Send({"submit_check", AppInfo::SUBMIT_CHECK_URL, "NOSUCHCODE", false}).body);
    ASSERT_TRUE(gift);
    // An unknown code is refused through ret inside a normal reply; the test above expects status
    // 200 for the same request.
    EXPECT_EQ(gift->ret, wire::kGiftUnknown);
}

}  // namespace
