// Load on the game's web server over loopback: 8, 64 and 256 kept-alive
// connections, each with its own player, download or upload 90 KB saved texts
// for a fixed time. Reports requests per second, the 50th and 99th percentile
// latency and the requests that timed out (no reply within 5 s). Where nginx is
// installed (bench/run-server-bench.sh installs it), the same client also loads
// nginx serving the very bytes of a download, and the ratio is reported.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/SqliteStorage.h"
#include "server/WebServer.h"
#include "tests/server/ServerHarness.h"  // Encode, TempDir and TestClient, shared with the tests

namespace {

using namespace wf::server;
using wf::server::test::Encode;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// Equal to the largest connection count measured, so c % kPlayers gives each connection a player
// of its own. With more connections some would share a save.
constexpr int kPlayers = 256;
// Checked only before a connect or a send. A request already under way is let finish, so a run
// lasts a little longer than this.
constexpr auto kRunTime = std::chrono::seconds(3);
constexpr auto kRequestTimeout = std::chrono::seconds(5);
constexpr int kClientThreads = 4;
const std::array<std::string, 3> kPieces{"Bench", "abc", "0123456789abcdefgh"};

// A saved text shaped like the game's: many small records with quoted keys and names.
std::string SavedText(std::size_t size) {
    std::string text = R"({"Version":"1.0.0","UserName":"\u5de5\u4f5c","MonsterDatas":[)";
    for (int i = 0; text.size() < size - 60; ++i)
        text += R"({"Key":)" + std::to_string(i) + R"(,"Value":{"S":"B","M":1.25E+30,"AttSum":12345.5,"Idx":3}},)";
    // Every record above ends in a comma, so this last one closes the list and keeps the text
    // valid JSON. The result lands near the requested size, not exactly on it.
    text += R"({"Key":-1,"Value":{}}],"IsGameState":"StartGame"})";
    return text;
}

std::string Player(int p) { return "Android_bench" + std::to_string(p); }

// One server for the whole program, on an ephemeral loopback port, every player with a save.
class LoadServer {
public:
    static LoadServer& Get() {
        static LoadServer server;
        return server;
    }
    // The server was built on the storage, so it goes first. The storage in turn goes before dir_,
    // which holds its database file.
    ~LoadServer() {
        server_.reset();
        storage_.reset();
    }

    // The time and the id must be the same strings in the signature and in the query, and the
    // signed "0" is the v parameter. A load run builds its targets once, so each connection
    // repeats one timestamp for the whole run.
    std::string Target(const char* endpoint, int player) const {
        std::string id = Player(player), t = std::to_string(clock_->Now());
        return std::string(endpoint) + "?o=json&id=" + id + "&v=0&t=" + t + "&s=" + Signature(kPieces).Compute(t, id, "0") +
               "&b=1.0.0&e=0";
    }
    int port = -1;
    const std::string text = SavedText(90 * 1024);

private:
    LoadServer() {
        storage_ = std::make_unique<SqliteStorage>(dir_.path + "/server.db");
        server_ = std::make_unique<WebServer>(*storage_, Signature(kPieces), *clock_, [] { return VersionRecord{}; },
                                              [](std::string_view) {});
        // Port 0 lets the system pick a free port, and the one returned here is what the load
        // clients connect to.
        port = server_->Bind("127.0.0.1", 0);
        server_->Start();
        // The saves go in after the start, yet before Get() returns the object, so no download can
        // come before its player has a save.
        for (int p = 0; p < kPlayers; ++p) storage_->StoreSave(Player(p), text, 0);
    }

    wf::server::test::TempDir dir_;
    std::unique_ptr<ServerClock> clock_ = ServerClock::System();
    std::unique_ptr<SqliteStorage> storage_;
    std::unique_ptr<WebServer> server_;
};

// A reply with a wrong status or body counts in both done and failed. Timeouts and broken
// connections add no latency, so the percentiles cover completed replies only.
struct LoadResult {
    double perSecond = 0, p50 = 0, p99 = 0;
    std::int64_t done = 0, timedOut = 0, failed = 0;
};

// The load client: `connections` kept-alive connections on a few threads, each
// sending its request again as soon as the reply is in, until the time is up.
class LoadClient {
public:
    using RequestFor = std::function<std::string(int connection)>;

    // Each request text is built once and sent again unchanged. The first connects are queued
    // before the threads exist, and run() returns once no connection has an operation pending, so
    // after the joins the results can be read without a lock.
    static LoadResult Run(int port, int connections, const RequestFor& request) {
        LoadClient client(port);
        for (int c = 0; c < connections; ++c)
            client.connections_.push_back(std::make_shared<Connection>(client, request(c)));
        // Taken after the requests are built, so preparing up to 256 upload bodies does not use up
        // the run time.
        client.start_ = Clock::now();
        for (auto& c : client.connections_) c->Connect();
        std::vector<std::thread> threads;
        for (int t = 0; t < kClientThreads; ++t) threads.emplace_back([&] { client.io_.run(); });
        for (auto& t : threads) t.join();
        // Measured after the joins, so the replies that arrive past the time limit are divided by
        // the time they really took.
        double seconds = std::chrono::duration<double>(Clock::now() - client.start_).count();

        LoadResult result;
        std::vector<double> all;
        for (auto& c : client.connections_) {
            all.insert(all.end(), c->latencies.begin(), c->latencies.end());
            result.timedOut += c->timedOut;
            result.failed += c->failed;
        }
        std::sort(all.begin(), all.end());
        // Picks an existing sample, rounding the index down: with 1000 latencies the 99th
        // percentile is 0.99 * 999 = 989.01, so element 989. Without samples it is 0.
        auto percentile = [&](double p) { return all.empty() ? 0.0 : all[static_cast<std::size_t>(p * (all.size() - 1))]; };
        result.done = static_cast<std::int64_t>(all.size());
        result.perSecond = static_cast<double>(all.size()) / seconds;
        result.p50 = percentile(0.50);
        result.p99 = percentile(0.99);
        return result;
    }

private:
    // One chain of asynchronous steps: connect, send, receive, send again. Each handler holds a
    // shared pointer to the connection and starts the next step, so at most one step is pending.
    // The strand keeps the handlers of one connection from running at once on two threads, which
    // is why the fields have no lock.
    struct Connection : std::enable_shared_from_this<Connection> {
        Connection(LoadClient& client, std::string request)
            : client(client), stream(asio::make_strand(client.io_)), request(std::move(request)) {
            buffer.reserve(256 * 1024);  // else the reply is read 512 bytes at a time
        }

        void Connect() {
            // Returning without starting an operation ends the chain, and that is what lets run()
            // finish.
            if (client.Over()) return;
            stream.expires_after(kRequestTimeout);
            stream.async_connect(client.endpoint_, [self = shared_from_this()](beast::error_code ec) {
                if (ec) return self->Fail(ec);
                // As the game's HTTP client does (libcurl's default): no
                // waiting for an acknowledgement before the last piece.
                beast::error_code ignored;
                self->stream.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
                self->Send();
            });
        }
        void Send() {
            if (client.Over()) return;
            sent = Clock::now();
            // One limit covers writing the request and reading the whole reply. It has to be set
            // anew for each request, or the earlier deadline would still apply.
            stream.expires_after(kRequestTimeout);
            asio::async_write(stream, asio::buffer(request), [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec) return self->Fail(ec);
                // A parser serves a single message, so each reply gets a fresh one.
                self->reply.emplace();
                self->reply->body_limit(64 * 1024 * 1024);
                http::async_read(self->stream, self->buffer, *self->reply,
                                 [self](beast::error_code ec, std::size_t) { self->Received(ec); });
            });
        }
        void Received(beast::error_code ec) {
            if (ec) return Fail(ec);
            const auto& res = reply->get();
            // An empty body fails the comparison too, without an exception. The reply still enters
            // the latencies, and the connection carries on.
            if (res.result_int() != 200 || res.body().compare(0, 1, "{") != 0) ++failed;
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            if (!res.keep_alive()) return Reconnect();
            Send();
        }
        // A connect that runs out of time counts as timed out as well. If the server refuses
        // connections, this and Connect alternate without a pause until the time is up, each round
        // adding to failed.
        void Fail(beast::error_code ec) {
            if (ec == beast::error::timeout)
                ++timedOut;
            else
                ++failed;
            Reconnect();
        }
        void Reconnect() {
            beast::error_code ignored;
            stream.socket().close(ignored);
            // Bytes left from a broken reply would otherwise be parsed as the start of the next
            // one.
            buffer.clear();
            buffer.reserve(256 * 1024);
            Connect();
        }

        LoadClient& client;
        beast::tcp_stream stream;
        std::string request;
        beast::flat_buffer buffer;
        std::optional<http::response_parser<http::string_body>> reply;
        Clock::time_point sent;
        std::vector<double> latencies;
        std::int64_t timedOut = 0, failed = 0;
    };

    explicit LoadClient(int port) : endpoint_(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)) {}
    // start_ is set before the threads start and not changed afterwards, so all of them may read
    // it.
    bool Over() const { return Clock::now() - start_ > kRunTime; }

    // Declared before connections_, so the streams are destroyed while their io_context still
    // exists.
    asio::io_context io_;
    tcp::endpoint endpoint_;
    Clock::time_point start_;
    std::vector<std::shared_ptr<Connection>> connections_;
};

// HTTP/1.1 keeps the connection open by default, so no Connection header is needed.
std::string GetRequest(const std::string& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

std::string PostRequest(const std::string& target, const std::string& body) {
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void Report(benchmark::State& state, const LoadResult& r) {
    // The nominal run time, not the measured one. The results to compare are the counters below.
    state.SetIterationTime(std::chrono::duration<double>(kRunTime).count());
    state.counters["requests_per_s"] = r.perSecond;
    state.counters["p50_ms"] = r.p50;
    state.counters["p99_ms"] = r.p99;
    state.counters["timed_out"] = static_cast<double>(r.timedOut);
    state.counters["requests"] = static_cast<double>(r.done);
    // Timeouts alone do not mark the run as an error; they only show in their counter.
    if (r.failed > 0) state.SkipWithError("some requests failed");
}

// Downloads per second at each connection count, for the comparison with nginx.
std::map<int, double>& DownloadRates() {
    // Keyed by connection count, filled by Downloads and read by NginxDownloads.
    static std::map<int, double> rates;
    return rates;
}

// Every connection downloads its own player's save from the server on `port`.
LoadResult DownloadLoad(benchmark::State& state, int port) {
    // The targets come from the game's server even when the port is nginx's, so both servers
    // receive the same kind of request.
    LoadServer& server = LoadServer::Get();
    LoadResult r;
    for (auto _ : state)
        r = LoadClient::Run(port, static_cast<int>(state.range(0)),
                            [&](int c) { return GetRequest(server.Target("/api/GetPlayerData.php", c % kPlayers)); });
    Report(state, r);
    return r;
}

void Downloads(benchmark::State& state) {
    DownloadRates()[static_cast<int>(state.range(0))] = DownloadLoad(state, LoadServer::Get().port).perSecond;
}

void Uploads(benchmark::State& state) {
    LoadServer& server = LoadServer::Get();
    int connections = static_cast<int>(state.range(0));
    // Encoded once, outside the measured loop. Every player uploads this same text to its own
    // save.
    const std::string form = "myField=" + Encode(server.text);
    LoadResult r;
    for (auto _ : state)
        r = LoadClient::Run(server.port, connections, [&](int c) {
            return PostRequest(server.Target("/api/SetPlayerData.php", c % kPlayers), form);
        });
    Report(state, r);
}

// nginx on a loopback port serving one file, the bytes of a download reply, for every address.
class Nginx {
public:
    static Nginx& Get() {
        static Nginx nginx;
        return nginx;
    }
    ~Nginx() {
        // The check matters: kill with pid -1 would signal every process it may reach. Waiting for
        // the exit means nginx is gone before its directory is removed.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    int port = -1;
    // Empty once nginx has answered; otherwise the reason the comparison is skipped.
    std::string problem;

private:
    Nginx() {
        const char* binary = "/usr/sbin/nginx";
        if (::access(binary, X_OK) != 0) {
            problem = "nginx is not installed: run bench/run-server-bench.sh for the comparison";
            return;
        }
        LoadServer& server = LoadServer::Get();
        // Player 0's reply stands in for all, since every player was stored with the same text.
        std::string body = wf::server::test::TestClient(server.port).Get(server.Target("/api/GetPlayerData.php", 0)).body;
        ::chmod(dir_.path.c_str(), 0755);  // its workers may run as another user
        // The temporary stream closes at the end of this statement, so the file is complete before
        // nginx starts.
        std::ofstream(dir_.path + "/save.json", std::ios::binary) << body;
        port = FreePort();
        std::ofstream conf(dir_.path + "/nginx.conf");
        // With "daemon off" nginx stays the direct child, so pid_ is the process to signal and
        // wait for. All its working files go under dir_, and try_files answers every address with
        // the saved reply.
        conf << (::geteuid() == 0 ? "user root;\n" : "") << "daemon off;\nworker_processes auto;\npid " << dir_.path
             << "/nginx.pid;\nerror_log " << dir_.path << "/error.log;\nevents { worker_connections 4096; }\n"
             << "http {\n access_log off;\n keepalive_requests 100000;\n"
             << " client_body_temp_path " << dir_.path << "/body;\n proxy_temp_path " << dir_.path << "/proxy;\n"
             << " fastcgi_temp_path " << dir_.path << "/fastcgi;\n uwsgi_temp_path " << dir_.path << "/uwsgi;\n"
             << " scgi_temp_path " << dir_.path << "/scgi;\n"
             << " server {\n  listen 127.0.0.1:" << port << ";\n  root " << dir_.path << ";\n"
             << "  default_type \"application/json; charset=utf-8\";\n  location / { try_files /save.json =404; }\n }\n}\n";
        // The configuration has to be flushed to disk before the child reads it.
        conf.close();
        pid_ = ::fork();
        if (pid_ == 0) {
            std::string confPath = dir_.path + "/nginx.conf";
            ::execl(binary, binary, "-p", dir_.path.c_str(), "-c", confPath.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Up to 100 tries 50 ms apart, so about five seconds plus the requests themselves. A
        // failed fork or exec also ends in the message below.
        for (int i = 0; i < 100; ++i) {
            if (wf::server::test::TestClient(port).Get("/").status == 200) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        problem = "nginx did not start (see " + dir_.path + "/error.log)";
    }

    static int FreePort() {
        asio::io_context io;
        tcp::acceptor probe(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        // The probe closes on return, leaving the port for nginx to bind.
        return probe.local_endpoint().port();
    }

    wf::server::test::TempDir dir_;
    pid_t pid_ = -1;
};

void NginxDownloads(benchmark::State& state) {
    Nginx& nginx = Nginx::Get();
    if (!nginx.problem.empty()) {
        state.SkipWithError(nginx.problem.c_str());
        // After SkipWithError the loop runs no iterations.
        for (auto _ : state) {
        }
        return;
    }
    LoadResult r = DownloadLoad(state, nginx.port);
    // Above 1 the game's server is faster: 300 against 600 requests per second gives 0.5. The
    // counter is left out when Downloads has not run at this connection count.
    if (auto ours = DownloadRates().find(static_cast<int>(state.range(0))); ours != DownloadRates().end() && r.perSecond > 0)
        state.counters["server_to_nginx"] = ours->second / r.perSecond;
}

}  // namespace

// One iteration is already a full timed load, so the library must not repeat it. Downloads is
// registered before NginxDownloads, which needs its rates.
BENCHMARK(Downloads)->Arg(8)->Arg(64)->Arg(256)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Uploads)->Arg(8)->Arg(64)->Arg(256)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NginxDownloads)->Arg(8)->Arg(64)->Arg(256)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
