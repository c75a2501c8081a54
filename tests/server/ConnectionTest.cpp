// The server's connections: clients that send nothing or trickle their
// headers hold nobody up, announced bodies over the limit are refused before
// they are read, the caps and deadlines close what they should, Stop lets the
// request in flight finish, and replies keep their exact bytes.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ServerHarness.h"

using namespace wf::server;
using namespace wf::server::test;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

namespace {

// A bare TCP connection, to send exactly the bytes a test needs; reads give up after 5 s.
class RawSocket {
public:
    // Failure to connect is only recorded in connected_, never thrown, so a test can assert that a
    // port refuses connections as easily as that it accepts them.
    explicit RawSocket(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // A read that runs out of time returns -1, while an orderly close by the server returns 0.
        // ClosedByServer depends on that difference, and without the timeout a server that never
        // closes would hang the test.
        timeval timeout{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawSocket() { ::close(fd_); }
    // The object owns its descriptor. A copy would close the same number a second time, by when it
    // may belong to another socket.
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    // True once the TCP handshake is done, which the kernel can finish from the listen queue. It
    // does not show that the server has accepted the connection yet.
    bool Connected() const { return connected_; }
    int Fd() const { return fd_; }
    // MSG_NOSIGNAL turns a write to a connection the server has closed into a false result;
    // without it SIGPIPE would end the whole test run. A partial send also counts as failure and
    // is not retried.
    bool Send(std::string_view bytes) { return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size()); }
    // Everything until the server closes (or 5 s of silence).
    std::string ReadAll() {
        std::string all;
        char chunk[4096];
        // Use it only where the server is expected to close. On a connection that is kept alive,
        // it returns the right bytes but only after the full 5 s.
        ssize_t n;
        while ((n = ::recv(fd_, chunk, sizeof chunk, 0)) > 0) all.append(chunk, static_cast<std::size_t>(n));
        return all;
    }
    // One reply with a Content-Length, read whole.
    std::string ReadReply() {
        // The buffer is parsed again after each read, since headers and body may arrive in any
        // split. With the blank line at offset 100 and a length of 14, it returns once 118 bytes
        // are there. Bytes of a following reply that arrive in the same read are returned too, so
        // it suits one outstanding request.
        std::string all;
        char chunk[4096];
        while (true) {
            std::size_t end = all.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::size_t at = all.find("Content-Length: ");
                // 16 is the length of "Content-Length: ", and stoul stops at the carriage return
                // after the digits. A reply without the header counts as having no body.
                std::size_t length = at == std::string::npos ? 0 : std::stoul(all.substr(at + 16));
                if (all.size() >= end + 4 + length) return all;
            }
            ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            // On a close or timeout the partial text goes back to the caller, whose comparison
            // then fails and prints what did arrive.
            if (n <= 0) return all;
            all.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // True when the server has closed the connection (a read ends without data).
    bool ClosedByServer() {
        // Waits up to 5 s for the close, so callers need no sleep first. Waiting data, a timeout
        // and a reset all give false, and a waiting byte is consumed.
        char c;
        return ::recv(fd_, &c, 1, 0) == 0;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

double Milliseconds(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Tests take the Content-Length and the points where they cut the body from this one string, so
// the two cannot disagree.
const std::string kUploadForm = "myField=" + Encode(R"({"Version":"1.0.0","UserName":"w"})");

}  // namespace

TEST(Connections, IdleAndSlowHeaderClientsHoldNobodyUp) {
    ServerHarness h;
    // Declared after the harness, so the sockets are destroyed before it and the server outlives
    // its clients.
    std::vector<std::unique_ptr<RawSocket>> idle, slow;
    for (int i = 0; i < 50; ++i) idle.push_back(std::make_unique<RawSocket>(h.port));
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<RawSocket>(h.port));
        // The X-Slow line has no line end and no blank line follows, so the server is left in the
        // middle of the headers.
        slow.back()->Send("GET /api/timestamp.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    for (auto& s : idle) ASSERT_TRUE(s->Connected());
    // Gives the server time to take the waiting clients and read the partial headers. Otherwise
    // the timed download might overtake them and measure an empty server.
    std::this_thread::sleep_for(50ms);
    auto start = Steady::now();
    Reply r = h.Download();
    double took = Milliseconds(Steady::now() - start);
    EXPECT_EQ(r.Ret(), "OK") << r.body;
    // Typically a millisecond or two; the bound is loose for a loaded machine.
    EXPECT_LT(took, 1000.0);
    std::cout << "[ measured ] a download with 50 idle and 20 slow-header clients open: " << took << " ms\n";
}

TEST(Connections, DeadlinesCloseIdleAndSlowClients) {
    ConnectionLimits limits;
    limits.idleTimeout = 200ms;
    limits.headerTimeout = 400ms;
    ServerHarness h(limits);
    // Three clients in three states: one that sends nothing, one stuck in its headers, and one
    // that has had a complete reply and gone quiet.
    RawSocket idle(h.port), slow(h.port), kept(h.port);
    slow.Send("GET /api/timestamp.php HTTP/1.1\r\n");
    kept.Send("GET /api/timestamp.php HTTP/1.1\r\nHost: x\r\n\r\n");
    // The header counts whole seconds, so an idle limit of 200 ms shows as 0; under the default
    // limits it shows as 5.
    EXPECT_NE(kept.ReadReply().find("Keep-Alive: timeout=0, max=1000"), std::string::npos);
    auto start = Steady::now();
    // Each call blocks until its close, so the time taken afterwards covers the slowest of the
    // three. The 3 s bound stays under the 5 s at which a read would give up by itself.
    EXPECT_TRUE(idle.ClosedByServer());
    EXPECT_TRUE(slow.ClosedByServer());
    EXPECT_TRUE(kept.ClosedByServer());  // idle again after its reply
    EXPECT_LT(Milliseconds(Steady::now() - start), 3000.0);
}

TEST(Connections, AHugeAnnouncedBodyIsRefusedBeforeItIsRead) {
    ServerHarness h;
    // 4194305 is 4 * 1024 * 1024 + 1, a single byte over the limit. The other length does not fit
    // in 32 bits, so a parser that cuts it down would be noticed.
    for (const char* length : {"1000000000000", "4194305"}) {
        RawSocket s(h.port);
        auto start = Steady::now();
        // Only the 8 bytes of "myField=" follow the headers. A server that waited for the
        // announced body would have nothing to answer yet.
        s.Send("POST " + h.Signed("/api/SetPlayerData.php", "json", ServerHarness::kPlayer, "0") +
               " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + length +
               "\r\n\r\nmyField=");
        // Returns when the server closes, so the time measured below covers the close as well as
        // the reply.
        std::string reply = s.ReadAll();
        double took = Milliseconds(Steady::now() - start);
        // rfind with position 0 can match only at the very start, which makes this a starts-with
        // test.
        EXPECT_EQ(reply.rfind("HTTP/1.1 413 Payload Too Large\r\n", 0), 0u) << reply;
        EXPECT_NE(reply.find("\r\nConnection: close\r\n"), std::string::npos) << reply;
        EXPECT_NE(reply.find(R"({"ret":"error_size","msg":"the request body is larger than 4 MiB")"), std::string::npos);
        EXPECT_LT(took, 1000.0);
        std::cout << "[ measured ] Content-Length " << length << " refused in " << took << " ms\n";
    }
    EXPECT_EQ(h.Stored(), "");
}

TEST(Connections, AClientThatExpectsContinueIsInvitedToSendItsBody) {
    ServerHarness h;
    RawSocket s(h.port);
    // Only the headers go out here; the body is held back until the interim reply has been read.
    s.Send("POST " + h.Signed("/api/SetPlayerData.php", "json", ServerHarness::kPlayer, "0") +
           " HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " + std::to_string(kUploadForm.size()) + "\r\n\r\n");
    // The buffer is zeroed and one byte is kept back, so what arrives is a terminated string for
    // the comparison below.
    char invitation[64] = {};
    ASSERT_GT(::recv(s.Fd(), invitation, sizeof invitation - 1, 0), 0);
    EXPECT_STREQ(invitation, "HTTP/1.1 100 Continue\r\n\r\n");
    s.Send(kUploadForm);
    // This works only because the invitation was consumed above. ReadReply would have taken its
    // blank line, with no Content-Length, for a complete reply.
    EXPECT_EQ(s.ReadReply().rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_EQ(h.Stored(), R"({"Version":"1.0.0","UserName":"w"})");
}

TEST(Connections, CapsPerAddressAndPerConnection) {
    ConnectionLimits limits;
    limits.connectionsPerAddress = 3;
    limits.requestsPerConnection = 2;
    ServerHarness h(limits);
    {
        RawSocket a(h.port), b(h.port), c(h.port);
        a.Send("GET /api/timestamp.php HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_NE(a.ReadReply().find("200 OK"), std::string::npos);  // all three are taken by now
        // The fourth connection from the same address is one over the cap of 3. It is closed
        // without having sent a request.
        RawSocket over(h.port);
        EXPECT_TRUE(over.ClosedByServer());
        // The log is read as soon as the close is seen, so the server has to write the line before
        // it closes the socket.
        std::vector<std::string> log = h.Log();
        EXPECT_NE(std::find(log.begin(), log.end(), "refusing connections from 127.0.0.1: 3 are open"), log.end());
    }
    std::this_thread::sleep_for(100ms);  // the closed ones are counted off
    RawSocket s(h.port);
    // Both requests travel in one send, so the second is already waiting when the first is
    // answered. ReadAll ends because the server closes after the second, the cap being 2.
    s.Send("GET /api/timestamp.php HTTP/1.1\r\nHost: x\r\n\r\nGET /api/timestamp.php HTTP/1.1\r\nHost: x\r\n\r\n");
    std::string both = s.ReadAll();
    EXPECT_NE(both.find("Keep-Alive: timeout=5, max=2\r\n"), std::string::npos) << both;
    EXPECT_NE(both.find("Connection: close\r\n"), std::string::npos) << both;  // the second and last
}

TEST(Connections, RepliesKeepTheirBytes) {
    ServerHarness h;
    // The reply as one writer over the whole object writes it.
    const std::string text = "{\"N\":\"\\u5de5\xe9\xad\x94\\\"\\n\t\x01\",\"V\":NaN}";
    // The text mixes an escaped character, a raw UTF-8 one, a raw tab, a control byte and a bare
    // NaN, which strict JSON does not allow. It must be accepted and come back unaltered inside
    // the reply.
    ASSERT_EQ(h.Upload(text).Ret(), "OK");
    rapidjson::StringBuffer expected;
    rapidjson::Writer<rapidjson::StringBuffer> writer(expected);
    // Members are written in the order the server must send them, because the comparison below is
    // on bytes and not on parsed values.
    writer.StartObject();
    writer.Key("ret");
    writer.String("OK");
    writer.Key("value");
    writer.Int64(0);
    writer.Key("timestamp");
    writer.Int64(1'700'000'000);
    writer.Key("dayOfYear");
    // The harness clock's 1'700'000'000 falls on the 318th day of its year in UTC, counting from
    // 1.
    writer.Int64(318);
    writer.Key("data");
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    writer.EndObject();
    const std::string body(expected.GetString(), expected.GetSize());

    const std::string refusal = R"({"ret":"error_path","msg":"no such endpoint","value":0,"timestamp":1700000000,"dayOfYear":318})";
    struct Case {
        std::string request, reply;
    };
    // The last two cases ask for the same path. HTTP/1.0 differs only in getting Connection: close
    // in place of Keep-Alive, and its status line still says HTTP/1.1.
    const Case cases[] = {
        {"GET " + h.Signed("/api/GetPlayerData.php", "json", ServerHarness::kPlayer, "0") + " HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
             "\r\nContent-Type: application/json; charset=utf-8\r\nKeep-Alive: timeout=5, max=1000\r\n\r\n" + body},
        {"GET /api/timestamp.php?b=1.0.0 HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Length: 14\r\nContent-Type: text/plain; charset=utf-8\r\n"
         "Keep-Alive: timeout=5, max=1000\r\n\r\n1700000000,318"},
        {"GET /nope HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 404 Not Found\r\nContent-Length: 94\r\nContent-Type: application/json; charset=utf-8\r\n"
         "Keep-Alive: timeout=5, max=1000\r\n\r\n" + refusal},
        {"GET /nope HTTP/1.0\r\n\r\n",
         "HTTP/1.1 404 Not Found\r\nContent-Length: 94\r\nContent-Type: application/json; charset=utf-8\r\n"
         "Connection: close\r\n\r\n" + refusal},
    };
    for (const Case& c : cases) {
        // A fresh connection for each case, so every expected reply is the first one on its
        // connection.
        RawSocket s(h.port);
        s.Send(c.request);
        EXPECT_EQ(s.ReadReply(), c.reply) << c.request;
    }
}

TEST(Connections, StopFinishesTheRequestInFlight) {
    ServerHarness h;
    RawSocket s(h.port);
    std::string head = "POST " + h.Signed("/api/SetPlayerData.php", "json", ServerHarness::kPlayer, "0") +
                       " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                       std::to_string(kUploadForm.size()) + "\r\n\r\n";
    // Ten bytes are "myField=" and two characters of its value, which leaves the request under way
    // when Stop is called.
    ASSERT_TRUE(s.Send(head + kUploadForm.substr(0, 10)));
    RawSocket idle(h.port);
    std::this_thread::sleep_for(100ms);
    // Stop runs on its own thread because it has to wait for a request whose remaining body this
    // thread sends further down.
    std::thread stopper([&] { h.server->Stop(); });
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(idle.ClosedByServer());  // between requests: closed at once
    ASSERT_TRUE(s.Send(kUploadForm.substr(10)));
    // The request did not ask for a close. The server announces one because it is stopping, and
    // that ends this read.
    std::string reply = s.ReadAll();
    // Only after Stop has returned is the listening port sure to be gone, which the last check
    // needs. The save is read straight from the storage, as the server no longer answers.
    stopper.join();
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << reply;
    EXPECT_NE(reply.find("Connection: close\r\n"), std::string::npos);
    EXPECT_EQ(h.storage->LoadSave(ServerHarness::kPlayer), R"({"Version":"1.0.0","UserName":"w"})");
    EXPECT_FALSE(RawSocket(h.port).Connected());
}

TEST(Connections, LoggedValuesCannotForgeLines) {
    ServerHarness h;
    // The path decodes to a line break followed by text that looks like a log line. The backslash
    // at its end must be escaped too, or a typed \x0d could not be told from an escaped byte.
    h.Get("/api/%0D%0Awrenfell-server:%20stopped%5C");
    ASSERT_EQ(h.Op("delcurrency", "25").Ret(), "OK");
    ASSERT_EQ(h.Op("delcurrency", "-5").Ret(), "OK");  // a spend is ordinary traffic: no audit line
    // The balance is 25 - 5 = 20 here, so adding 2147483647 would carry it past the largest signed
    // 32-bit value.
    ASSERT_EQ(h.Op("delcurrency", "2147483647").Ret(), "error_balance");
    ASSERT_EQ(h.Op("clearuser", "0").Ret(), "OK");
    const std::string id = ServerHarness::kPlayer;
    const std::vector<std::string> expected = {
        R"(refused 404 /api/\x0d\x0awrenfell-server: stopped\x5c: no such endpoint)",
        "audit: delcurrency id=" + id + " v=25 at 1700000000: OK",
        "audit: delcurrency id=" + id + " v=2147483647 at 1700000000: error_balance",
        "refused /api/UserData.php: the balance would leave its range",
        "audit: clearuser id=" + id + " at 1700000000: OK, kept as a deleted state",
    };
    // The whole log is compared, in order, so an extra line such as an audit of the -5 spend fails
    // as well. The refused change logs two lines, the audit first.
    EXPECT_EQ(h.Log(), expected);
    // The signature that belongs to the clearuser request above. Neither it nor a piece of the
    // signing key may show up in the log.
    std::string s = Signature(ServerHarness::kPieces).Compute("1700000000", id, "0");
    for (const std::string& line : h.Log()) {
        for (const std::string& piece : ServerHarness::kPieces) EXPECT_EQ(line.find(piece), std::string::npos) << line;
        EXPECT_EQ(line.find(s), std::string::npos) << line;
    }
}
