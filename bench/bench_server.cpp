// Load on the game's web server over loopback: 8 client threads, each with its
// own player and a kept-alive connection, download or upload 100 KB saved
// texts. Reports requests per second and the 50th and 99th percentile latency.
// Bounded: a fixed number of requests per run, and a deadline that stops it.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "server/SqliteStorage.h"
#include "server/WebServer.h"
#include "tests/server/ServerHarness.h"  // Encode and TempDir, shared with the tests

namespace {

using namespace wf::server;
using wf::server::test::Encode;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 8;
constexpr auto kDeadline = std::chrono::seconds(60);
const std::array<std::string, 3> kPieces{"Bench", "abc", "0123456789abcdefgh"};

// A saved text shaped like the game's: many small records with quoted keys and names.
std::string SavedText(std::size_t size) {
    std::string text = R"({"Version":"1.0.0","UserName":"\u5de5\u4f5c","MonsterDatas":[)";
    for (int i = 0; text.size() < size - 40; ++i)
        text += R"({"Key":)" + std::to_string(i) + R"(,"Value":{"S":"B","M":1.25E+30,"AttSum":12345.5,"Idx":3}},)";
    text += R"({"Key":-1,"Value":{}}],"IsGameState":"StartGame"})";
    return text;
}

// One server for the whole program, on an ephemeral loopback port.
class LoadServer {
public:
    static LoadServer& Get() {
        static LoadServer server;
        return server;
    }
    ~LoadServer() {
        server_.reset();
        storage_.reset();
    }

    std::string Url(const char* endpoint, int player) const {
        std::string id = "Android_bench" + std::to_string(player);
        std::string t = std::to_string(clock_->Now());
        return std::string(endpoint) + "?o=json&id=" + id + "&v=0&t=" + t +
               "&s=" + Signature(kPieces).Compute(t, id, "0") + "&b=1.0.0&e=0";
    }
    int port = -1;
    const std::string form = "myField=" + Encode(SavedText(100 * 1024));

private:
    LoadServer() {
        storage_ = std::make_unique<SqliteStorage>(dir_.path + "/server.db");
        server_ = std::make_unique<WebServer>(*storage_, Signature(kPieces), *clock_,
                                              [] { return VersionRecord{}; }, [](std::string_view) {});
        port = server_->Bind("127.0.0.1", 0);
        server_->Start();
        std::string text = SavedText(100 * 1024);
        for (int p = 0; p < kClients; ++p) storage_->StoreSave("Android_bench" + std::to_string(p), text, 0);
    }

    wf::server::test::TempDir dir_;
    std::unique_ptr<ServerClock> clock_ = ServerClock::System();
    std::unique_ptr<SqliteStorage> storage_;
    std::unique_ptr<WebServer> server_;
};

void Load(benchmark::State& state, bool upload, int perClient) {
    LoadServer& server = LoadServer::Get();
    std::vector<double> all;
    double seconds = 0;
    std::int64_t done = 0;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(kClients);
        auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                std::string url = server.Url(upload ? "/api/SetPlayerData.php" : "/api/GetPlayerData.php", c);
                latencies[c].reserve(perClient);
                for (int i = 0; i < perClient && Clock::now() - start < kDeadline; ++i) {
                    auto t0 = Clock::now();
                    auto r = upload ? client.Post(url.c_str(), server.form, "application/x-www-form-urlencoded")
                                    : client.Get(url.c_str());
                    latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                    if (!r || r->status != 200 || r->body.compare(0, 12, R"({"ret":"OK",)") != 0) ++failures;
                }
            });
        }
        for (auto& t : clients) t.join();
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        for (auto& l : latencies) {
            done += static_cast<std::int64_t>(l.size());
            all.insert(all.end(), l.begin(), l.end());
        }
    }
    if (failures > 0) state.SkipWithError("some requests failed");
    std::sort(all.begin(), all.end());
    auto percentile = [&](double p) { return all.empty() ? 0.0 : all[static_cast<std::size_t>(p * (all.size() - 1))]; };
    state.counters["requests_per_s"] = static_cast<double>(done) / seconds;
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["requests"] = static_cast<double>(done);
}

void GetPlayerData(benchmark::State& state) { Load(state, false, 1500); }
void SetPlayerData(benchmark::State& state) { Load(state, true, 500); }

}  // namespace

BENCHMARK(GetPlayerData)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SetPlayerData)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
