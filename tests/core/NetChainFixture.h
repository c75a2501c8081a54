// NetChainFixture: the StartGame scene run headless against a scripted HTTP
// client: the catalogue hub, UserControl, StartGameControl with its letter and
// a panel registry holding the toast layer and the currency bar (their log
// lines are what the player would see). Settings live in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetSettings.h"
#include "TestContext.h"
#include "core/loop/UserControl.h"
#include "core/scenes/StartGameControl.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Resources.h"
#include "engine/Log.h"
#include "engine/http/FakeHttpClient.h"
#include "engine/http/UrlEncode.h"
#include "panels/BaseBarView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

class NetChainFixture : public ::testing::Test {
public:
    static constexpr const char* kBase = "http://h:83";

    void SetUp() override {
        settings_.Server("h", 83);
        fake_ = std::make_shared<wf::FakeHttpClient>();
        fake_->SetClock([] { return wf::Time::RealtimeSinceStartup(); });
        context_.UseHttp(fake_);
        // No scene files: a started session must not load the real "Main" over
        // the objects these tests build in code.
        context_.UseRoot(std::string(WF_TEST_DIR) + "/core/no-scenes");
        config_ = &context_.NewHub();
        wf::Application::ClearQuit();
    }
    void TearDown() override {
        context_.Restore();
        wf::Application::ClearQuit();
    }

    // The scene's objects; UserControl wakes (and asks the clock) at once.
    void Open(bool withPanels = false) {
        wf::Engine& engine = runner_.GetEngine();
        if (withPanels) {
            wf::GameObject* registry = engine.CreateObject("UIControl");
            engine.CreateObject("TipsView", registry)->AddComponent<TipsView>();
            engine.CreateObject("BaseBarView", registry)->AddComponent<BaseBarView>();
            registry->AddComponent<UIControl>();
        }
        wf::GameObject* screen = engine.CreateObject("StartGameControl");
        wf::GameObject* letter = engine.CreateObject("Letter", screen);
        screen_ = screen->AddComponent<StartGameControl>();  // woke without its letter set
        screen_->m_Letter = letter;
        letter->SetActive(false);
        control_ = engine.CreateObject("UserControl")->AddComponent<UserControl>();
    }
    void Step(int frames = 1) { runner_.Step(frames); }

    // The decoded value of `key` in the n-th recorded request.
    std::string Param(size_t n, const std::string& key) const {
        const std::string& url = fake_->Requests().at(n).url;
        const std::string needle = (url.find("?" + key + "=") != std::string::npos ? "?" : "&") + key + "=";
        const size_t at = url.find(needle);
        if (at == std::string::npos) return "<absent>";
        const size_t start = at + needle.size();
        return wf::UrlDecode(url.substr(start, url.find('&', start) - start));
    }
    // How many requests went to `path` with operation `op` ("" for any).
    size_t Sent(const std::string& path, const std::string& op = "") const {
        size_t n = 0;
        for (size_t i = 0; i < fake_->Requests().size(); ++i)
            if (fake_->Requests()[i].url.find(path) != std::string::npos && (op.empty() || Param(i, "o") == op)) ++n;
        return n;
    }

    // A download reply; `data` as it stands inside the JSON string.
    static std::string Download(const std::string& data) {
        return "{\"ret\":\"OK\",\"value\":0,\"timestamp\":1700000000,\"dayOfYear\":318,\"data\":\"" + data + "\"}";
    }
    // A getinfo/delcurrency reply.
    // The signed bottle change (the "v" value) of every delcurrency request `fake` saw.
    static std::vector<std::string> BottleChanges(const wf::FakeHttpClient& fake) {
        std::vector<std::string> changes;
        for (const wf::FakeRecord& request : fake.Requests()) {
            if (request.url.find("o=delcurrency") == std::string::npos) continue;
            const size_t at = request.url.find("&v=") + 3;
            changes.push_back(request.url.substr(at, request.url.find('&', at) - at));
        }
        return changes;
    }
    static std::string AccountReply(const std::string& ret, int value, int timestamp, int day, int bottles) {
        return "{\"ret\":\"" + ret + "\",\"value\":" + std::to_string(value) + ",\"timestamp\":" +
               std::to_string(timestamp) + ",\"dayOfYear\":" + std::to_string(day) +
               ",\"userInfo\":{\"FirstStartTimer\":1690000000,\"LastStartDay\":3,\"AccumulatedDays\":7,"
               "\"MagicBottle\":" + std::to_string(bottles) +
               ",\"DailyRewardsCount\":1,\"DailyRewardsDay\":0,\"CumulativeConsumption\":0}}";
    }

protected:
    // Scripts a new player through to a running session.
    void StartNewPlayer(int bottles = 0) {
        fake_->ReplyAlways(std::string(kBase) + "/api/timestamp.php", wf::FakeReply::Ok("1700000000,318"));
        fake_->Reply(std::string(kBase) + "/api/GetPlayerData.php", wf::FakeReply::Ok(Download("")));
        fake_->Reply(std::string(kBase) + "/api/UserData.php?o=getinfo",
                     wf::FakeReply::Ok(AccountReply("OK", 0, 1700000005, 318, bottles)));
        Open(true);
        Step(4);
        ASSERT_TRUE(control_->IsSessionReady());
    }

    NetSettings settings_;
    std::shared_ptr<wf::FakeHttpClient> fake_;
    wf::test::TestContext context_;
    GameConfig* config_ = nullptr;
    wf::LogCapture log_;
    wf::HeadlessRunner runner_{0.1};
    StartGameControl* screen_ = nullptr;
    UserControl* control_ = nullptr;
};
