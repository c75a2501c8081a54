// LoopMembers: the controller's members built on their own, from references
// to state the fixture holds (a player record, the account values, the
// clock, an effect table), with no UserControl: a host component for their
// routines on a headless engine, a scripted HTTP client, the catalogue hub
// filled once per suite and a recording screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestContext.h"
#include "core/loop/CloudSaveChain.h"
#include "core/loop/EffectTable.h"
#include "core/loop/PlayerRecords.h"
#include "core/loop/ProductionRun.h"
#include "core/loop/Purchases.h"
#include "core/loop/RequestClient.h"
#include "core/loop/Wallet.h"
#include "core/net/Timestamp.h"
#include "core/state/SavedData.h"
#include "core/state/UserInfo.h"
#include "core/view/MiniGamePort.h"
#include "engine/HeadlessRunner.h"
#include "engine/http/FakeHttpClient.h"
#include "tests/RecordingViewPort.h"
#include "tests/core/NetSettings.h"
#include "tests/core/SuiteHub.h"

class SmallGameManager;

class LoopMembers : public ::testing::Test {
public:
    static constexpr const char* kBase = "http://h:83";

    static void SetUpTestSuite() { SuiteHub::Fill(); }
    static void TearDownTestSuite() { SuiteHub::Release(); }

protected:
    // Routines of the members run on it and end with it.
    class Host : public wf::Component {};

    void SetUp() override {
        settings_.Server("h", 83);
        fake_->SetClock([] { return wf::Time::RealtimeSinceStartup(); });
        context_.UseHttp(fake_);
        data_ = std::make_shared<SavedData>();
        data_->Init();
        effects_.Init();
    }
    void TearDown() override { context_.Restore(); }

    wf::test::TestContext context_;
    NetSettings settings_;
    std::shared_ptr<wf::FakeHttpClient> fake_ = std::make_shared<wf::FakeHttpClient>();
    wf::HeadlessRunner runner_{0.1};
    RecordingViewPort views_;
    GameConfig* hub_ = GameConfig::Instance;
    Host* host_ = runner_.GetEngine().CreateObject("Host")->AddComponent<Host>();

    // The state the members refer to.
    std::shared_ptr<SavedData> data_;
    UserInfo account_;
    Timestamp clock_;
    EffectTable::Values effectValues_;
    std::unique_ptr<SmallGameManager> noGames_;
    int festivalID_ = 0;
    int buyQualityID_ = 0;
    std::vector<std::shared_ptr<SavedData>> installed_;
    int started_ = 0;

    EffectTable effects_{effectValues_};
    PlayerRecords records_{data_};
    Wallet wallet_{data_, records_, hub_, [this] { return festivalID_; }};
    RequestClient requests_{*host_, clock_, account_, hub_};
    CloudSaveChain cloud_{*host_, requests_, data_, account_, clock_, wallet_, hub_,
                          CloudSaveChain::Session{[this](std::shared_ptr<SavedData> d) {
                                                      installed_.push_back(d);
                                                      data_ = std::move(d);
                                                  },
                                                  [this] { ++started_; }}};
    ProductionRun production_{*host_, data_, records_, effects_, account_, noGames_, hub_};
    Purchases purchases_{data_, records_, wallet_, production_, cloud_, noGames_, hub_, buyQualityID_};

    double& Coin(CoinType type) { return data_->Coins[type]; }
    // How many requests went to a path holding `part`.
    size_t Sent(const std::string& part) const {
        size_t n = 0;
        for (const wf::FakeRecord& r : fake_->Requests()) n += r.url.find(part) != std::string::npos;
        return n;
    }
};
