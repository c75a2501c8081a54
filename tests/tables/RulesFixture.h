// RulesFixture: a filled hub and a new player (Init, CheckData) held by a
// UserControl that lives on an engine object, with the effect table built by
// Calc, for the tests of the hub's rules and the rebirth tree.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TestContext.h"
#include "core/loop/UserControl.h"
#include "engine/Engine.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        hub_ = &context_.NewHub();
        engine_ = std::make_unique<wf::Engine>();
        control_ = engine_->CreateObject("UserControl")->AddComponent<UserControl>();
        control_->m_SmallGameManager = std::make_unique<SmallGameManager>();
        control_->m_SData = std::make_shared<SavedData>();
        Data().Init();
        Data().CheckData();
        control_->InitEffectDataValue();
        control_->Calc();
    }
    void TearDown() override {
        engine_.reset();
        context_.Restore();
    }

    SavedData& Data() { return *control_->m_SData; }
    GameConfig& Hub() { return *hub_; }
    UserControl& Control() { return *control_; }
    double Effect(EffectType type) { return control_->GetEffectDataValue(type); }

    wf::test::TestContext context_;
    GameConfig* hub_ = nullptr;
    std::unique_ptr<wf::Engine> engine_;
    UserControl* control_ = nullptr;
};
