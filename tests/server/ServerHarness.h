// ServerHarness: the real server on an ephemeral loopback port with its own
// database in a temporary folder and a clock the test moves by hand.
#pragma once

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <rapidjson/document.h>
#include <stdlib.h>

#include <array>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/SqliteStorage.h"
#include "server/WebServer.h"

namespace wf::server::test {

// The time is atomic because server threads may read it while a test moves it. The offset is a
// plain field, so set it while no other thread can be reading it.
class FakeClock final : public ServerClock {
public:
    std::atomic<std::int64_t> now{1'700'000'000};  // 2023-11-14 22:13:20 UTC
    long offset = 0;
    std::int64_t Now() const override { return now; }
    long UtcOffset(std::int64_t) const override { return offset; }
};

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer of our
        // own.
        std::string pattern = (std::filesystem::temp_directory_path() / "wf-server-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    // Deletes the folder with everything in it, so whatever has files open there should be closed
    // first.
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string path;
};

// Percent-encodes everything but the unreserved characters, as the game's client does.
inline std::string Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because std::isalnum is undefined for negative values and
    // the shift below must give 0 to 15. Byte 0xE5 becomes "%E5": 0xE5 >> 4 is 14, "E", and 0xE5 &
    // 15 is 5.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Can be moved but not copied, since a RapidJSON document cannot be copied.
struct Reply {
    int status = 0;
    std::string body;
    rapidjson::Document json;
    bool closes = false;  // the server said it closes the connection

    std::string Ret() const { return Member("ret"); }
    std::string Member(const char* key) const {
        if (!json.IsObject() || !json.HasMember(key) || !json[key].IsString()) return "<none>";
        return json[key].GetString();
    }
    // Needs a reply with a "userInfo" object holding this key as an integer; there is no fallback
    // as in Member.
    std::int64_t User(const char* key) const { return json["userInfo"][key].GetInt64(); }
};

// A plain HTTP/1.1 client on one kept-alive connection, opened again when the
// server has closed it. Status 0: no reply at all.
class TestClient {
public:
    explicit TestClient(int port) : port_(port) {}

    // Sends one request and waits for its reply. The connection is opened on first use and kept
    // for the next call, so a test can send several requests over one connection.
    Reply Send(boost::beast::http::verb method, const std::string& target, const std::string& body = "",
               const std::string& type = "") {
        namespace http = boost::beast::http;
        Reply reply;
        try {
            if (!stream_) Connect();
            http::request<http::string_body> req(method, target, 11);
            req.set(http::field::host, "127.0.0.1");
            if (!type.empty()) req.set(http::field::content_type, type);
            // A POST gets its payload headers even when the body is empty, so the server is told
            // the length is zero. A GET without a body carries none.
            if (method == http::verb::post || !body.empty()) {
                req.body() = body;
                req.prepare_payload();
            }
            http::write(*stream_, req);
            http::response<http::string_body> res;
            // The buffer belongs to the client, not to this call, because a read may take in bytes
            // beyond the current response.
            http::read(*stream_, buffer_, res);
            reply.status = res.result_int();
            reply.body = std::move(res.body());
            reply.closes = !res.keep_alive();
            if (reply.closes) stream_.reset();
        } catch (const std::exception&) {
            // After a failure the connection is in an unknown state and is dropped. Nothing is
            // retried; a fresh Reply keeps half-filled fields from showing, and the next Send
            // connects again.
            stream_.reset();
            return Reply();
        }
        reply.json.Parse(reply.body.c_str(), reply.body.size());
        return reply;
    }
    Reply Get(const std::string& target) { return Send(boost::beast::http::verb::get, target); }
    Reply Post(const std::string& target, const std::string& body, const std::string& type) {
        return Send(boost::beast::http::verb::post, target, body, type);
    }

private:
    void Connect() {
        stream_.emplace(io_);
        stream_->connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"),
                                                        static_cast<unsigned short>(port_)));
        // Bytes left over from the previous connection would otherwise be read as the start of the
        // next reply.
        buffer_.clear();
    }

    int port_;
    // Declared before the stream, so it is destroyed after the stream that uses it.
    boost::asio::io_context io_;
    std::optional<boost::beast::tcp_stream> stream_;
    boost::beast::flat_buffer buffer_;
};

class ServerHarness {
public:
    static inline const std::array<std::string, 3> kPieces{"Ab3De", "f9H", "ijklMNOPqrst012345"};
    static constexpr const char* kPlayer = "Android_0123456789abcdef0123456789abcdef";

    // The settings are kept as members so that a later Open() after Close() starts with the same
    // ones.
    explicit ServerHarness(ConnectionLimits limits = {}, StorageSettings kept = {}) : limits(limits), kept(kept) {
        Open();
    }
    ~ServerHarness() { Close(); }

    // Storage comes first because the server works on a reference to it. Calling Close() and then
    // Open() restarts on the same database file, so saved data carries over.
    void Open() {
        storage = std::make_unique<SqliteStorage>(dir.path + "/server.db", kept);
        // The callbacks hold this harness's address, so it must stay in place while the server
        // exists. The version is read at each call, so a test can change it on a running server.
        server = std::make_unique<WebServer>(
            *storage, Signature(kPieces), clock, [this] { return version; },
            [this](std::string_view line) {
                std::lock_guard lock(logMutex);
                log.emplace_back(line);
            },
            limits);
        // Port 0 lets the system pick a free one. A reopened server may get another port, so
        // clients made earlier should be replaced.
        port = server->Bind("127.0.0.1", 0);
        server->Start();
    }
    std::vector<std::string> Log() {
        // Returns a copy made under the lock, since the server may add lines while the test looks
        // through them.
        std::lock_guard lock(logMutex);
        return log;
    }
    void Close() {
        // The server goes first because it still refers to the storage.
        server.reset();
        storage.reset();
    }

    TestClient Client() const { return TestClient(port); }

    // A signed address as the game builds it: the signature over the values, the values encoded.
    std::string Signed(const std::string& endpoint, const std::string& op, const std::string& id,
                       const std::string& v, const std::string& t = "1700000000") const {
        // The time goes in as text, so a test can pass an old or malformed one and still get a
        // signature that fits it.
        std::string s = Signature(kPieces).Compute(t, id, v);
        return endpoint + "?o=" + Encode(op) + "&id=" + Encode(id) + "&v=" + Encode(v) + "&t=" + Encode(t) +
               "&s=" + s + "&b=1.0.0&e=0";
    }

    // Each call uses a new client and thus a new connection. Tests about kept-alive connections
    // should hold on to one Client() instead.
    Reply Get(const std::string& path) const { return Client().Get(path); }
    Reply Post(const std::string& path, const std::string& body,
               const char* type = "application/x-www-form-urlencoded") const {
        return Client().Post(path, body, type);
    }

    Reply Op(const std::string& op, const std::string& v, const std::string& id = kPlayer) const {
        return Get(Signed("/api/UserData.php", op, id, v));
    }
    Reply Download(const std::string& id = kPlayer) const {
        return Get(Signed("/api/GetPlayerData.php", "json", id, "0"));
    }
    Reply Upload(const std::string& text, const std::string& id = kPlayer) const {
        // Encode writes a plus as "%2B", so form decoding does not turn it into a space.
        return Post(Signed("/api/SetPlayerData.php", "json", id, "0"), "myField=" + Encode(text));
    }
    // The saved text the server now holds for the player ("" for none).
    std::string Stored(const std::string& id = kPlayer) const { return Download(id).Member("data"); }
    std::int64_t Balance(const std::string& id = kPlayer) const { return Op("getinfo", "0", id).User("MagicBottle"); }

    ConnectionLimits limits;
    StorageSettings kept;
    std::mutex logMutex;
    std::vector<std::string> log;
    TempDir dir;
    FakeClock clock;
    VersionRecord version;
    std::unique_ptr<SqliteStorage> storage;
    std::unique_ptr<WebServer> server;
    int port = -1;
};

}  // namespace wf::server::test
