/*
 * Checks URL encoding and two clients behind the HttpClient interface: a scripted fake, and the
 * curl client against a loopback server. Get and PostForm only start a request and return a shared
 * handle; Poll completes it and runs its callback, so results can be read only after polling. The
 * fake's time is moved by hand, while the real tests poll against a deadline with the server on
 * its own thread. Cancelling, or destroying the client, ends a request without a reply.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/CurlHttpClient.h"
#include "engine/http/FakeHttpClient.h"
#include "engine/http/HttpClient.h"
#include "engine/http/UrlEncode.h"

using namespace wf;

namespace {

TEST(UrlEncode, EncodesAndDecodesQueryValues) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // Each pair is checked in both directions. Letters, digits and - . _ ~ stay as they are, and
    // other bytes are escaped one by one, so the two characters of 魔法 become six escapes. The last
    // case gives its length because a C string would end at the zero byte.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"gift code", "gift%20code"},
        {"a+b=c&d?e/f#g%h", "a%2Bb%3Dc%26d%3Fe%2Ff%23g%25h"},
        {"魔法", "%E9%AD%94%E6%B3%95"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlEncode(c.plain), c.encoded);
        EXPECT_EQ(UrlDecode(c.encoded), c.plain);
    }
    // Decoding accepts lower-case hex and leaves what is not an escape alone.
    EXPECT_EQ(UrlDecode("%e9%ad%94"), "魔");
    EXPECT_EQ(UrlDecode("100%"), "100%");
    EXPECT_EQ(UrlDecode("%4"), "%4");
    // The bad escape is copied through and scanning goes on, so the valid %41 after it still
    // becomes A.
    EXPECT_EQ(UrlDecode("%zz%41"), "%zzA");
    // A plus sign is not read as a blank, which matches the encoder writing blanks as %20.
    EXPECT_EQ(UrlDecode("a+b"), "a+b");
}

TEST(FakeHttp, RepliesAsScriptedOnTheNextPollAndRecordsEveryRequest) {
    FakeHttpClient fake;
    // Reply matches the start of a URL, so the "?b=1.0" in the request does not matter. Two
    // replies for the same prefix are given out in the order they were scripted.
    fake.Reply("http://h/api/timestamp.php", FakeReply::Ok("1700000000,300"));
    fake.Reply("http://h/api/timestamp.php", FakeReply::Ok("1700000120,300"));
    fake.ReplyExact("http://h/api/UserData.php?o=getinfo", FakeReply::Status(404, "nope"));
    fake.ReplyAlways("http://h/api/SetPlayerData.php", FakeReply::Ok("saved"));

    std::vector<std::string> heard;
    auto note = [&](HttpRequest& r) { heard.push_back(r.Ok() ? r.Body() : r.Error()); };
    auto first = fake.Get("http://h/api/timestamp.php?b=1.0", note);
    auto second = fake.Get("http://h/api/timestamp.php?b=1.0", note);
    auto missing = fake.Get("http://h/api/UserData.php?o=getinfo", note);
    // The extra "&id=1" defeats ReplyExact, so the request ends with "No scripted reply" and
    // status 0.
    auto notExact = fake.Get("http://h/api/UserData.php?o=getinfo&id=1", note);
    auto upload1 = fake.PostForm("http://h/api/SetPlayerData.php?o=json", {{"myField", "{\"a\":1}"}, {"z", "2"}}, note);
    auto upload2 = fake.PostForm("http://h/api/SetPlayerData.php?o=json", {}, note);
    EXPECT_FALSE(first->Done());  // never finished inside the call that sent it
    EXPECT_EQ(fake.InFlight(), 6u);

    fake.Poll();
    // Callbacks run in the order of sending. For the 404 the error is the status line, and the
    // body stays available separately.
    EXPECT_EQ(heard, (std::vector<std::string>{"1700000000,300", "1700000120,300", "HTTP/1.1 404 Not Found",
                                               "No scripted reply", "saved", "saved"}));
    EXPECT_EQ(missing->Status(), 404);
    EXPECT_EQ(missing->Body(), "nope");  // an error reply keeps its body
    EXPECT_FALSE(notExact->Ok());
    EXPECT_EQ(notExact->Status(), 0);
    EXPECT_EQ(fake.InFlight(), 0u);

    ASSERT_EQ(fake.Requests().size(), 6u);
    // Requests are recorded in sending order, so index 4 is the first upload.
    const FakeRecord& post = fake.Requests()[4];
    EXPECT_EQ(post.method, HttpMethod::Post);
    EXPECT_EQ(post.url, "http://h/api/SetPlayerData.php?o=json");
    EXPECT_EQ(post.form, (HttpForm{{"myField", "{\"a\":1}"}, {"z", "2"}}));
    EXPECT_EQ(fake.Requests()[0].method, HttpMethod::Get);
    EXPECT_EQ(HttpClient::EncodeForm(post.form), "myField=%7B%22a%22%3A1%7D&z=2");
}

// With a limit of 5 s the clock stops at 3.9, 4.1 and 5.1: the slow reply is due at 4 and arrives
// by the second stop, and the silent request passes its limit by the third.
TEST(FakeHttp, SlowAndSilentRequestsTimeOutLikeALostConnection) {
    FakeHttpClient fake;
    fake.SetTimeout(5);
    fake.Reply("http://h/slow", FakeReply::Ok("late but in time").After(4));
    fake.Reply("http://h/silent", FakeReply::Never());
    fake.Reply("http://h/cancelled", FakeReply::Never());
    int calls = 0;
    auto slow = fake.Get("http://h/slow", [&](HttpRequest&) { ++calls; });
    auto silent = fake.Get("http://h/silent", [&](HttpRequest&) { ++calls; });
    auto cancelled = fake.Get("http://h/cancelled", [&](HttpRequest&) { ++calls; });

    fake.Advance(3.9);
    fake.Poll();
    EXPECT_FALSE(slow->Done());
    fake.Advance(0.2);
    fake.Poll();
    EXPECT_TRUE(slow->Ok());
    EXPECT_FALSE(silent->Done());

    cancelled->Cancel();
    // Cancelling takes effect at once, without a Poll.
    EXPECT_TRUE(cancelled->Done());
    EXPECT_TRUE(cancelled->Cancelled());
    EXPECT_FALSE(cancelled->Ok());

    fake.Advance(1.0);
    fake.Poll();
    EXPECT_TRUE(silent->Done());
    EXPECT_FALSE(silent->Ok());
    EXPECT_EQ(silent->Status(), 0);
    EXPECT_NE(silent->Error().find("timed out"), std::string::npos);
    EXPECT_EQ(calls, 2);  // a cancelled request's callback never runs

    // Without a limit a silent request waits for ever; an injected clock drives it too.
    double clock = 0;
    // From here the fake reads this variable instead of the time built up by Advance.
    fake.SetClock([&] { return clock; });
    fake.SetTimeout(0);
    fake.Reply("http://h/silent", FakeReply::Never());
    auto forever = fake.Get("http://h/silent");
    clock = 1e6;
    fake.Poll();
    EXPECT_FALSE(forever->Done());
}

TEST(FakeHttp, CallbacksMaySendAndCancelDuringPollAndTheSharedClientCanBeSwapped) {
    auto fake = std::make_shared<FakeHttpClient>();
    // The shared client is process-wide; the previous one is kept so that it can be put back at
    // the end.
    std::shared_ptr<HttpClient> previous = HttpClient::SetShared(fake);
    EXPECT_EQ(&HttpClient::Shared(), fake.get());

    fake->ReplyAlways("http://h/", FakeReply::Ok("ok"));
    // Captured by reference and filled in later: victim is assigned only after first has been
    // sent, which works because no callback runs before the Poll.
    HttpRequestPtr followUp, victim;
    auto first = HttpClient::Shared().Get("http://h/first", [&](HttpRequest&) {
        followUp = HttpClient::Shared().Get("http://h/follow-up");
        victim->Cancel();  // finishes in this same Poll otherwise
    });
    victim = HttpClient::Shared().Get("http://h/victim", [](HttpRequest&) { FAIL() << "cancelled"; });
    HttpClient::PollShared();
    EXPECT_TRUE(first->Ok());
    EXPECT_TRUE(victim->Cancelled());
    ASSERT_TRUE(followUp);
    EXPECT_FALSE(followUp->Done());  // sent during the Poll: finishes on the next one
    HttpClient::PollShared();
    EXPECT_TRUE(followUp->Ok());

    // Requests still in flight when the client goes end cancelled, not dangling.
    auto orphan = fake->Get("http://h/orphan");
    // The shared slot and the local pointer both hold the fake, so both must let go before it is
    // destroyed.
    HttpClient::SetShared(previous);
    fake.reset();
    EXPECT_TRUE(orphan->Cancelled());
    // The handle outlives its client, and cancelling it again must do nothing.
    orphan->Cancel();
}

// A loopback server on an ephemeral port, for the real client.
class RealHttp : public ::testing::Test {
protected:
    // The handlers are registered and the port is bound before the server thread starts, so Url is
    // valid as soon as this returns.
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello there", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        // Echoes the content type, the raw body and the decoded fields, so a test can check both
        // the encoding sent and what a server reads from it.
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "\n" + req.body + "\n" +
                                req.get_param_value("myField") + "|" + req.get_param_value("code"),
                            "text/plain");
        });
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Holds the reply until TearDown or for 10 s, far beyond the client limit used below.
            // The predicate covers a release that came before the wait began, as well as spurious
            // wake-ups.
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.set_content("too late", "text/plain");
        });
        // The system picks a free port, so parallel runs do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the accept loop runs.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Blocked /silent handlers are released first; otherwise stopping and joining could wait for
    // their 10 s to run out. The flag is set under the mutex so that a handler about to wait
    // cannot miss it.
    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Polls like the main loop until every request is done (or a generous limit passes).
    static void PollUntilDone(HttpClient& client, const std::vector<HttpRequestPtr>& requests) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto allDone = [&] {
            return std::all_of(requests.begin(), requests.end(), [](const HttpRequestPtr& r) { return r->Done(); });
        };
        while (!allDone() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            // Gives the processor up between polls instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST_F(RealHttp, GetsRepliesAndErrorStatusesWithManyInFlight) {
    CurlHttpClient client;
    std::vector<HttpRequestPtr> requests;
    int callbacks = 0;
    // Puts the good requests at even indexes and the 404s at odd ones, which the loop below relies
    // on.
    for (int i = 0; i < 4; ++i) {
        requests.push_back(client.Get(Url("/hello"), [&](HttpRequest&) { ++callbacks; }));
        requests.push_back(client.Get(Url("/missing"), [&](HttpRequest&) { ++callbacks; }));
    }
    EXPECT_EQ(client.InFlight(), 8u);
    PollUntilDone(client, requests);
    // Eight, not four: a callback also runs for a reply with an error status.
    EXPECT_EQ(callbacks, 8);
    EXPECT_EQ(client.InFlight(), 0u);
    for (size_t i = 0; i < requests.size(); i += 2) {
        const HttpRequest& ok = *requests[i];
        EXPECT_TRUE(ok.Ok()) << ok.Error();
        EXPECT_EQ(ok.Status(), 200);
        EXPECT_EQ(ok.Body(), "hello there");
        const HttpRequest& missing = *requests[i + 1];
        EXPECT_FALSE(missing.Ok());
        EXPECT_EQ(missing.Status(), 404);
        EXPECT_EQ(missing.Error(), "HTTP/1.1 404 Not Found");
        EXPECT_EQ(missing.Body(), "no such thing");
    }
}

TEST_F(RealHttp, PostsAnEncodedFormInFieldOrder) {
    CurlHttpClient client;
    // Quotes, a plus, an ampersand and non-ASCII text: left unescaped, the & would split the field
    // and the + could be read as a blank.
    const std::string saved = R"({"Coins":"1.5E+30","Name":"魔女 & co"})";
    auto post = client.PostForm(Url("/form"), {{"myField", saved}, {"code", "a+b=c d"}});
    PollUntilDone(client, {post});
    ASSERT_TRUE(post->Ok()) << post->Error();
    EXPECT_EQ(post->Body(), "application/x-www-form-urlencoded\nmyField=" + UrlEncode(saved) +
                                "&code=a%2Bb%3Dc%20d\n" + saved + "|a+b=c d");
}

TEST_F(RealHttp, RefusedConnectionAndSilentServerFailWithAnError) {
    // A bound socket that never listens: connections to it are refused.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and bind picks a free one; getsockname then reads it back
    // for the URL.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t length = sizeof addr;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &length);

    CurlHttpClient client;
    // Far shorter than the 10 s that /silent holds its reply, so the client gives up first.
    client.SetTimeout(0.3);
    auto refused = client.Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    auto silent = client.Get(Url("/silent"));
    // A scheme that is not accepted fails like a network error, through the request itself.
    auto badScheme = client.Get("file:///etc/hostname");
    // The bound socket stays open until polling is over, so nothing else can take its port and
    // answer.
    PollUntilDone(client, {refused, silent, badScheme});
    ::close(sock);

    // Three different failures end alike: status 0, no body and an error text.
    for (const HttpRequestPtr& r : {refused, silent, badScheme}) {
        SCOPED_TRACE(r->Url());
        EXPECT_TRUE(r->Done());
        EXPECT_FALSE(r->Ok());
        EXPECT_FALSE(r->Error().empty());
        EXPECT_EQ(r->Status(), 0);
        EXPECT_EQ(r->Body(), "");
    }
    EXPECT_NE(silent->Error().find("timed out"), std::string::npos) << silent->Error();
}

TEST_F(RealHttp, ClientGoneWithRequestsInFlightCancelsThem) {
    // Declared outside the block so that the handle outlives the client.
    HttpRequestPtr pending;
    {
        CurlHttpClient client;
        pending = client.Get(Url("/silent"));
        // One Poll lets the transfer get under way, so the client is destroyed with work in
        // progress and not just a queued request.
        client.Poll();
    }
    EXPECT_TRUE(pending->Cancelled());
}

}  // namespace
