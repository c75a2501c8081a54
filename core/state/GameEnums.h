// GameEnums: the enumerations that cross the game's layers and the saved state.
// Their names are saved and logged, so each has its name table.
#pragma once

#include <cstdint>

#include "core/state/EnumNames.h"

// EffectType: the 41 kinds of entry of the effect table.
enum class EffectType : int32_t {
    Empty = 0,
    // DataValue::Clear tests the numbers of this enumeration, not its names. A value inserted in
    // the middle would move the later ones into another range, and they would be reset to the
    // wrong start value.
    A001 = 1,
    BuildingProduce = 2,
    BuildingProduceHierarchyLabel = 3,
    BuildingPrice = 4,
    MinerProduce = 5,
    MonsterTypeProduce = 6,
    GlitterVeilProduce = 7,
    Qimeila = 8,
    UnlockMonsterID = 9,
    // Separates the special rules that end at 9 from the multipliers that start at 11. Clear has
    // no branch for 10, so an entry of this type keeps whatever Data it holds.
    A002 = 10,
    // First of the multipliers. Their start value is 1 because that is the neutral factor: an
    // entry of this type holding 1.21 goes back to 1 on Clear, where 0 would wipe out any product
    // it enters.
    BuildingProducePro = 11,
    TotalProducePro = 12,
    BuildingTotalProducePro = 13,
    MonsterProduce = 14,
    MonsterTotalProducePro = 15,
    TotalPricePro = 16,
    BuildingTotalPricePro = 17,
    BuffTotalPricePro = 18,
    CoordinationTotalPricePro = 19,
    CandlePricePro = 20,
    GoldenCookiesPro = 21,
    GoldenCookiesLoadTimePro = 22,
    ReindeerSpeedPro = 23,
    ReindeerTimePro = 24,
    ReindeerProducePro = 25,
    GoldenSwitchPro = 26,
    MonsterOneProduce = 27,
    OfflineRevenuePro = 28,
    OmnipotentMiner = 29,
    A003 = 30,
    // From here to GlitterVeilInterruption the start value is 0 again, as for 2-9. A new effect of
    // this kind needs a number that the upper range in Clear covers, or its old value survives the
    // reset.
    BeginnerLuck = 31,
    HierarchyLabel = 32,
    HierarchyLabelBuilding = 33,
    DisplayInformation = 34,
    MonsterInitLevel = 35,
    MinerInitLevel = 36,
    OfflineRevenueBestSecondTime = 37,
    GlitterVeilInterruption = 38,
    A004 = 39,
    // As the values run from 0 without gaps, the table has End + 1 = 41 rows, which is what
    // EnumCount returns.
    End = 40,
};

template <>
struct EnumNames<EffectType> {
    // Lookups compare the number stored in the row and not its position, so a row with a wrong
    // number gives a wrong name without any compile error.
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "A001"}, {2, "BuildingProduce"}, {3, "BuildingProduceHierarchyLabel"},
        {4, "BuildingPrice"}, {5, "MinerProduce"}, {6, "MonsterTypeProduce"},
        {7, "GlitterVeilProduce"}, {8, "Qimeila"}, {9, "UnlockMonsterID"}, {10, "A002"},
        {11, "BuildingProducePro"}, {12, "TotalProducePro"}, {13, "BuildingTotalProducePro"},
        {14, "MonsterProduce"}, {15, "MonsterTotalProducePro"}, {16, "TotalPricePro"},
        {17, "BuildingTotalPricePro"}, {18, "BuffTotalPricePro"}, {19, "CoordinationTotalPricePro"},
        {20, "CandlePricePro"}, {21, "GoldenCookiesPro"}, {22, "GoldenCookiesLoadTimePro"},
        {23, "ReindeerSpeedPro"}, {24, "ReindeerTimePro"}, {25, "ReindeerProducePro"},
        {26, "GoldenSwitchPro"}, {27, "MonsterOneProduce"}, {28, "OfflineRevenuePro"},
        {29, "OmnipotentMiner"}, {30, "A003"}, {31, "BeginnerLuck"}, {32, "HierarchyLabel"},
        {33, "HierarchyLabelBuilding"}, {34, "DisplayInformation"}, {35, "MonsterInitLevel"},
        {36, "MinerInitLevel"}, {37, "OfflineRevenueBestSecondTime"},
        {38, "GlitterVeilInterruption"}, {39, "A004"}, {40, "End"},
    };
};

// UnlockType: the unlock conditions of recipe and achievement rows; values outside 0-49 behave like 50.
enum class UnlockType : int32_t {
    Empty = 0,
    // Together with AchievementsEnd (21) this brackets the values 2-20.
    AchievementsStart = 1,
    CumulativeLogin = 2,
    GoldenSumCoin = 3,
    SecondProduceCoin = 4,
    KillMonstersGetCoin = 5,
    BuildingLowestLevel = 6,
    BuildingTotalLevelUp = 7,
    BuffsNum = 8,
    ClickGoldenCookiesNum = 9,
    // ParseEnum matches the whole text exactly, so this spelling has to stay the same here, in the
    // table and in any text that is parsed.
    ChristmaLevel = 10,
    BuyEggs = 11,
    MagicStartNum = 12,
    InheritsNum = 13,
    BuildingLevelUp = 14,
    QualityLevel = 15,
    ChestOpenNum1 = 16,
    ChestOpenNum2 = 17,
    ChestOpenNum3 = 18,
    ChestOpenNum4 = 19,
    ChestOpenNum5 = 20,
    AchievementsEnd = 21,
    // The twenty values from here on follow the number in their names at a fixed distance of 979:
    // 1001 - 979 = 22 and 1020 - 979 = 41. Inserting a value among them would break that relation.
    BuildingLevelUp1001 = 22,
    BuildingLevelUp1002 = 23,
    BuildingLevelUp1003 = 24,
    BuildingLevelUp1004 = 25,
    BuildingLevelUp1005 = 26,
    BuildingLevelUp1006 = 27,
    BuildingLevelUp1007 = 28,
    BuildingLevelUp1008 = 29,
    BuildingLevelUp1009 = 30,
    BuildingLevelUp1010 = 31,
    BuildingLevelUp1011 = 32,
    BuildingLevelUp1012 = 33,
    BuildingLevelUp1013 = 34,
    BuildingLevelUp1014 = 35,
    BuildingLevelUp1015 = 36,
    BuildingLevelUp1016 = 37,
    BuildingLevelUp1017 = 38,
    BuildingLevelUp1018 = 39,
    BuildingLevelUp1019 = 40,
    BuildingLevelUp1020 = 41,
    // The run of numbered levels ends at 41, so a value for 1021 could not follow it without
    // colliding with this one.
    UnlockedFunction = 42,
    BuildingTotalGetCoin = 43,
    BuyInheritID = 44,
    BuyBuffID = 45,
    BuyAchievementID = 46,
    BuyBiscuit = 47,
    AchievementsNum = 48,
    ParadiseCoinNum = 49,
    ClickGoldenCookiesSameTime = 50,
};

template <>
struct EnumNames<UnlockType> {
    // Has 51 rows, for 0-50. A number outside them still gets a text from NameOf, its digits, but
    // ParseEnum does not turn such digits back into a value.
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "AchievementsStart"}, {2, "CumulativeLogin"}, {3, "GoldenSumCoin"},
        {4, "SecondProduceCoin"}, {5, "KillMonstersGetCoin"}, {6, "BuildingLowestLevel"},
        {7, "BuildingTotalLevelUp"}, {8, "BuffsNum"}, {9, "ClickGoldenCookiesNum"},
        {10, "ChristmaLevel"}, {11, "BuyEggs"}, {12, "MagicStartNum"}, {13, "InheritsNum"},
        {14, "BuildingLevelUp"}, {15, "QualityLevel"}, {16, "ChestOpenNum1"}, {17, "ChestOpenNum2"},
        {18, "ChestOpenNum3"}, {19, "ChestOpenNum4"}, {20, "ChestOpenNum5"},
        {21, "AchievementsEnd"}, {22, "BuildingLevelUp1001"}, {23, "BuildingLevelUp1002"},
        {24, "BuildingLevelUp1003"}, {25, "BuildingLevelUp1004"}, {26, "BuildingLevelUp1005"},
        {27, "BuildingLevelUp1006"}, {28, "BuildingLevelUp1007"}, {29, "BuildingLevelUp1008"},
        {30, "BuildingLevelUp1009"}, {31, "BuildingLevelUp1010"}, {32, "BuildingLevelUp1011"},
        {33, "BuildingLevelUp1012"}, {34, "BuildingLevelUp1013"}, {35, "BuildingLevelUp1014"},
        {36, "BuildingLevelUp1015"}, {37, "BuildingLevelUp1016"}, {38, "BuildingLevelUp1017"},
        {39, "BuildingLevelUp1018"}, {40, "BuildingLevelUp1019"}, {41, "BuildingLevelUp1020"},
        {42, "UnlockedFunction"}, {43, "BuildingTotalGetCoin"}, {44, "BuyInheritID"},
        {45, "BuyBuffID"}, {46, "BuyAchievementID"}, {47, "BuyBiscuit"}, {48, "AchievementsNum"},
        {49, "ParadiseCoinNum"}, {50, "ClickGoldenCookiesSameTime"},
    };
};

// RewardType: the reward kind of an achievement: none, gold, or magic bottles through the server.
enum class RewardType : int32_t {
    // Default of AchievementData::T, so a fresh record carries no reward.
    E = 0,
    G = 1,
    M = 2,
};

template <>
struct EnumNames<RewardType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "E"}, {1, "G"}, {2, "M"},
    };
};

// InfoState: the unlock and purchase state of a row: locked, unlocked, -, bought or claimed, in use.
enum class InfoState : int32_t {
    // Default state of the achievement, recipe, rebirth-tree and attacker records. Being 0, it is
    // also what a value-initialised InfoState holds.
    N = 0,
    U = 1,
    NB = 2,
    B = 3,
    Use = 4,
};

template <>
struct EnumNames<InfoState> {
    // These short texts are the saved form of a state, so changing one makes ParseEnum return
    // nothing for states stored under the old text.
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "N"}, {1, "U"}, {2, "NB"}, {3, "B"}, {4, "Use"},
    };
};

// ChestType: the grade of a chest slot.
enum class ChestType : int32_t {
    // Default of ChestData::CT, so a slot that has not been filled has no grade.
    Empty = 0,
    Free = 1,
    GoldCoin = 2,
    Candy = 3,
};

template <>
struct EnumNames<ChestType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "Free"}, {2, "GoldCoin"}, {3, "Candy"},
    };
};


// CoinType: the keys of the player's coin balances; Empty and End are never keys.
enum class CoinType : int32_t {
    Empty = 0,
    GoldenCoin = 1,
    GoldenCoinSum = 2,
    GoldenValentinesDay = 3,
    GoldenBusinessFestival = 4,
    MagicCoinRound = 5,
    End = 6,
};

template <>
struct EnumNames<CoinType> {
    // Empty and End have rows as well, so ParseEnum accepts both texts; a successful parse alone
    // does not prove that the result is a usable balance key.
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "GoldenCoin"}, {2, "GoldenCoinSum"}, {3, "GoldenValentinesDay"},
        {4, "GoldenBusinessFestival"}, {5, "MagicCoinRound"}, {6, "End"},
    };
};

// GameState: the game-state machine, stored in the player state; End is never set.
enum class GameState : int32_t {
    Empty = 0,
    StartGame = 1,
    StopGame = 2,
    ReStartGame = 3,
    DelReStartGame = 4,
    End = 5,
};

template <>
struct EnumNames<GameState> {
    // The row for End lets a log line show it by name, and it also means that ParseEnum("End")
    // succeeds.
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "StartGame"}, {2, "StopGame"}, {3, "ReStartGame"},
        {4, "DelReStartGame"}, {5, "End"},
    };
};

// ExitGameType: what follows a successful upload of the player state.
enum class ExitGameType : int32_t {
    Empty = 0,
    Offline = 1,
    Logout = 2,
};

template <>
struct EnumNames<ExitGameType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "Offline"}, {2, "Logout"},
    };
};
