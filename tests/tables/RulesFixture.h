// RulesFixture: a filled hub and a player holding one record per catalogue row
// (buildings, statistics, attackers, rebirth nodes, chest grades), as a new
// player has them, for the tests of the hub's rules and the rebirth tree.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/UserControl.h"
#include "tables/GameConfig.h"

class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        hub_ = std::make_unique<GameConfig>();
        GameConfig::Instance = hub_.get();
        hub_->Init();
        control_ = std::make_unique<UserControl>();
        control_->m_SData = std::make_shared<SavedData>();
        UserControl::Instance = control_.get();
        for (const auto& [id, info] : hub_->m_BuildingsConfig.GetBuildingInfos()) {
            Data().BuildingDatas.Insert(id, BuildingData{});
            Data().BuildingStatisticsDatas.Insert(id, BuildingStatisticsData{});
        }
        for (const auto& [id, info] : hub_->m_MonstersConfig.GetMonsterInfos()) {
            MonsterData record;
            record.ID = id;
            record.S = id == 2000 ? InfoState::U : InfoState::N;
            Data().MonsterDatas.Insert(id, record);
        }
        for (const auto& [id, info] : hub_->m_InheritsConfig.GetInheritInfos()) {
            Data().InheritDatas.Insert(id, InheritData{id == 7001 ? InfoState::U : InfoState::N});
        }
        for (int grade = 1; grade <= 5; ++grade) Data().Chests.Insert(grade, Chest{});
    }
    void TearDown() override {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }

    SavedData& Data() { return *control_->m_SData; }
    GameConfig& Hub() { return *hub_; }

    std::unique_ptr<GameConfig> hub_;
    std::unique_ptr<UserControl> control_;
};
