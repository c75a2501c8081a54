// EconomyFixture: a headless engine holding a UserControl with a new player
// (filled catalogues, the effect table built, the mini-game manager made) and,
// on request, the panels the purchases talk to, whose calls reach the log.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TestContext.h"
#include "core/loop/UserControl.h"
#include "engine/HeadlessRunner.h"
#include "engine/http/FakeHttpClient.h"
#include "minigames/SmallGameManager.h"
#include "panels/BaseBarView.h"
#include "panels/MonstersView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller's own start-up requests (clock, download) fail at once
        // against an unscripted fake; their routines end before the test begins.
        context_.UseHttp(std::make_shared<wf::FakeHttpClient>());
        context_.UseHub(&config_);
        config_.Init();
        control_ = runner_.GetEngine().CreateObject("UserControl")->AddComponent<UserControl>();
        NewPlayer();
        for (int i = 0; i < 10 && runner_.GetEngine().RoutineCount() > 0; ++i) runner_.Step();
    }
    void TearDown() override { context_.Restore(); }

    // A new player state, installed as a download would install it.
    void NewPlayer() {
        auto data = std::make_shared<SavedData>();
        data->Init();
        control_->InstallPlayerData(data);
        if (control_->m_EffectDataValue.empty()) control_->InitEffectDataValue();
        control_->m_SmallGameManager = std::make_unique<SmallGameManager>();
        control_->Calc();
    }

    // The currency bar, the toast layer and the attacker row under a panel registry.
    void AddPanels() {
        wf::Engine& engine = runner_.GetEngine();
        wf::GameObject* root = engine.CreateObject("UIControl");
        engine.CreateObject("BaseBarView", root)->AddComponent<BaseBarView>();
        engine.CreateObject("TipsView", root)->AddComponent<TipsView>();
        engine.CreateObject("MonstersView", root)->AddComponent<MonstersView>();
        root->AddComponent<UIControl>();
    }

    SavedData& Player() { return *control_->m_SData; }
    double& Coin(CoinType type) { return Player().Coins[type]; }
    BuildingData& Building(int id) { return Player().BuildingDatas[id]; }
    void Own(int inheritID) { Player().InheritDatas.Insert(inheritID, InheritData{InfoState::B}); }

    wf::test::TestContext context_;
    wf::HeadlessRunner runner_;
    GameConfig config_;
    UserControl* control_ = nullptr;
};
