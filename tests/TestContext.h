// TestContext: the game's process-wide singletons for one test. It remembers the
// catalogue hub, the controller and the panel registry that are installed when
// it is made, installs what the test asks for (a hub or a player of its own, or
// someone else's), and at its end puts back every one of them, along with the
// shared HTTP client, store service, video service, resource root and log
// printing it changed.
// Declare it before the engine or runner a fixture holds, so it ends after them,
// or call Restore() where the fixture's TearDown put things back by hand.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/HttpClient.h"
#include "panels/UIControl.h"
#include "platform/RewardedVideoService.h"
#include "platform/StoreService.h"
#include "tables/GameConfig.h"

namespace wf::test {

class TestContext {
public:
    TestContext() : hub_(GameConfig::Instance), control_(UserControl::Instance), registry_(UIControl::Instance) {}
    ~TestContext() { Restore(); }
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    // A hub of the context's own, installed; filled by Init() unless `fill` is false.
    GameConfig& NewHub(bool fill = true) {
        ownHub_ = std::make_unique<GameConfig>();
        GameConfig::Instance = ownHub_.get();
        if (fill) ownHub_->Init();
        return *ownHub_;
    }
    // Installs a hub held elsewhere (a suite's, a fixture member); null removes the hub.
    void UseHub(GameConfig* hub) { GameConfig::Instance = hub; }

    // A controller of the context's own holding a new player state, installed.
    UserControl& NewPlayer(int language = 0) {
        ownControl_ = std::make_unique<UserControl>();
        ownControl_->m_SData = std::make_shared<SavedData>();
        ownControl_->m_SData->SettingsLanguage = language;
        UserControl::Instance = ownControl_.get();
        return *ownControl_;
    }
    // Installs a controller held elsewhere; null removes the controller.
    void UsePlayer(UserControl* control) { UserControl::Instance = control; }

    void UseHttp(std::shared_ptr<wf::HttpClient> client) {
        auto previous = wf::HttpClient::SetShared(std::move(client));
        if (!http_) http_ = std::move(previous);
    }
    void UseStore(std::shared_ptr<wf::StoreService> store) {
        auto previous = wf::StoreService::SetShared(std::move(store));
        if (!store_) store_ = std::move(previous);
    }
    void UseVideos(std::shared_ptr<RewardedVideoService> videos) {
        auto previous = RewardedVideoService::SetShared(std::move(videos));
        if (!videos_) videos_ = std::move(previous);
    }
    void UseRoot(std::string folder) {
        if (!root_) root_ = wf::Resources::Root();
        wf::Resources::SetRoot(std::move(folder));
    }
    // The log's printing off (captures still see every line).
    void Quiet() {
        if (!printing_) printing_ = wf::Log::IsEnabled();
        wf::Log::SetEnabled(false);
    }

    // Puts everything back now, e.g. in a TearDown before the fixture's engine
    // goes, so that nothing the engine destroys sees this test's singletons.
    // What the context owns lives on until the context ends.
    void Restore() {
        UIControl::Instance = registry_;
        UserControl::Instance = control_;
        GameConfig::Instance = hub_;
        if (root_) wf::Resources::SetRoot(*std::exchange(root_, std::nullopt));
        if (store_) wf::StoreService::SetShared(*std::exchange(store_, std::nullopt));
        if (videos_) RewardedVideoService::SetShared(*std::exchange(videos_, std::nullopt));
        if (http_) wf::HttpClient::SetShared(*std::exchange(http_, std::nullopt));
        if (printing_) wf::Log::SetEnabled(*std::exchange(printing_, std::nullopt));
    }

private:
    GameConfig* hub_;
    UserControl* control_;
    UIControl* registry_;
    std::unique_ptr<GameConfig> ownHub_;
    std::unique_ptr<UserControl> ownControl_;
    std::optional<std::shared_ptr<wf::HttpClient>> http_;
    std::optional<std::shared_ptr<wf::StoreService>> store_;
    std::optional<std::shared_ptr<RewardedVideoService>> videos_;
    std::optional<std::string> root_;
    std::optional<bool> printing_;
};

}  // namespace wf::test
