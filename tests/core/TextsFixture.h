// TextsFixture: a filled catalogue hub and a player state whose language and
// unit switch a test sets; both are taken down again after the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/UserControl.h"
#include "tables/GameConfig.h"

class TextsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        config_ = std::make_unique<GameConfig>();
        GameConfig::Instance = config_.get();
        config_->Init();
        control_ = std::make_unique<UserControl>();
        control_->m_SData = std::make_shared<SavedData>();
        UserControl::Instance = control_.get();
    }
    void TearDown() override {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }

    SavedData& Player() { return *control_->m_SData; }
    void SetPlayer(bool present, int language = 0, int units = 0) {
        UserControl::Instance = present ? control_.get() : nullptr;
        Player().SettingsLanguage = language;
        Player().SettingsNumericalUnits = units;
    }
    const TextConfig& Texts() const { return config_->m_TextConfig; }

    std::unique_ptr<GameConfig> config_;
    std::unique_ptr<UserControl> control_;
};
