// SpineFixture: a headless engine on a manual clock with the controller on an
// object, the catalogue hub filled once per test suite, and helpers to make a
// player, finish the start-up and run whole ticks. Requests go to a fake HTTP
// client that answers none of them (like a server out of reach), and no scene
// files are found, so the main scene's objects the tests build in code stay
// when a state change asks for "Main".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/UserControl.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/http/FakeHttpClient.h"
#include "SuiteHub.h"
#include "TestContext.h"
#include "tables/GameConfig.h"

class SpineFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { hub_ = SuiteHub::Fill(); }
    static void TearDownTestSuite() {
        SuiteHub::Release();
        hub_ = nullptr;
    }

    void SetUp() override {
        context_.UseHub(hub_);
        fake_ = std::make_shared<wf::FakeHttpClient>();
        context_.UseHttp(fake_);
        context_.UseRoot(std::string(WF_TEST_DIR) + "/core/no-scenes");
        runner_ = std::make_unique<wf::HeadlessRunner>(1.0);
        // The tick table has frames longer than the engine's usual cap.
        wf::Time::SetMaximumDeltaTime(10);
        control_ = runner_->GetEngine().CreateObject("UserControl")->AddComponent<UserControl>();
        // Far from 0, so that a save's stamp is always visible.
        control_->m_Timestamp.Times = 1'000'000;
    }
    void TearDown() override {
        runner_.reset();
        context_.Restore();
    }

    // A new player, installed, made and repaired as the start-up does it.
    SavedData& NewPlayer() {
        auto data = std::make_shared<SavedData>();
        control_->InstallPlayerData(data);
        data->Init();
        data->CheckData();
        return *data;
    }
    // A new player whose account reply has come, in `state`.
    SavedData& ReadyPlayer(GameState state) {
        SavedData& data = NewPlayer();
        control_->StartSession();
        control_->SetGameState(state);
        return data;
    }
    // Runs frames of one second: one tick each.
    void Ticks(int n) { runner_->Step(n, 1.0); }
    // Runs ticks up to `last` and gives the ticks on which the player state was saved.
    std::vector<int> SavesUpTo(int last) {
        std::vector<int> saves;
        while (control_->m_CurrentTimer < last) {
            control_->m_SData->LastSavedTimer = 0;
            Ticks(1);
            if (control_->m_SData->LastSavedTimer != 0) saves.push_back(control_->m_CurrentTimer);
        }
        return saves;
    }

    static inline GameConfig* hub_ = nullptr;
    std::shared_ptr<wf::FakeHttpClient> fake_;
    wf::test::TestContext context_;
    std::unique_ptr<wf::HeadlessRunner> runner_;
    UserControl* control_ = nullptr;
};
