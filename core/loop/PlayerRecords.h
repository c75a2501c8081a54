// PlayerRecords: the typed queries over the loaded player state's records
// (buildings, recipes, achievements, rebirth nodes, attackers, equipment,
// chests) and the magic-coin sums. Queries on a missing record log the
// collection and the id and answer null, 0 or false; without a loaded state
// they answer as for empty collections. It reads the state through the
// controller's pointer, so it follows every load.
#pragma once

#include <memory>

#include "core/state/SavedData.h"
#include "engine/OrderedMap.h"

class PlayerRecords {
public:
    explicit PlayerRecords(const std::shared_ptr<SavedData>& data) : data_(data) {}

    wf::OrderedMap<int, BuildingData>& GetBuildingDatas();
    BuildingData* GetBuildingInfoDataByID(int id);
    int GetBuildingDatasUlockCount();
    int GetBuildingLevelSum();
    int GetBuildingLevelMiner();
    // The lowest building level. 100000 without records.
    int GetBuildingsMinLevel();
    double GetBuildingsProduce(int id);
    int GetBuildingsByCandle();
    // The level of any building, 0 without its record (nothing logged).
    int GetBuildingLevel(int id) const;

    wf::OrderedMap<int, BuffData>& GetBuffDatas();
    BuffData* GetBuffDatasByID(int id);
    int GetBuffDatasUlockCount();
    bool CheckBuffBuy(int id);
    bool CheckBuffNotUnlocked(int id);

    wf::OrderedMap<int, AchievementData>* GetAchievementDatasByType(UnlockType type);
    AchievementData* GetAchievementDatasByID(UnlockType type, int id);
    int GetAchievementDatasUlockCount();

    wf::OrderedMap<int, InheritData>& GetInheritDatas();
    InheritData* GetInheritDatasByID(int id);
    int GetInheritDatasUlockCount();
    bool CheckInheritBuy(int id);

    wf::OrderedMap<int, MonsterData>& GetMonsterDatas();
    MonsterData* GetMonsterDataByID(int id);
    CharacterData* GetCharacterDatasByID(int id);
    ChestData* GetChestDatasByID(int slot);
    Chest* GetChestsByID(int grade);
    void SetChestsByID(int grade);

    // (GoldenCoinHistory / 10^12)^(1/3).
    double GetSumMagicCoin();
    double GetSumMagicCoinExp();

private:
    const std::shared_ptr<SavedData>& data_;
};
