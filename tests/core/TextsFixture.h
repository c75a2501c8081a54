// TextsFixture: a filled catalogue hub and a player state whose language and
// unit switch a test sets; both are taken down again after the test.
#pragma once

#include <gtest/gtest.h>

#include "TestContext.h"
#include "core/loop/UserControl.h"
#include "tables/GameConfig.h"

class TextsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        config_ = &context_.NewHub();
        control_ = &context_.NewPlayer();
    }

    SavedData& Player() { return *control_->m_SData; }
    void SetPlayer(bool present, int language = 0, int units = 0) {
        context_.UsePlayer(present ? control_ : nullptr);
        Player().SettingsLanguage = language;
        Player().SettingsNumericalUnits = units;
    }
    const TextConfig& Texts() const { return config_->m_TextConfig; }

    wf::test::TestContext context_;
    GameConfig* config_ = nullptr;
    UserControl* control_ = nullptr;
};
