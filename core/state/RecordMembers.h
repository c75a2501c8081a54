// RecordMembers: the JSON member tables of the player state and the server's
// reply records: each record's members in saved order, which is the key order
// of the saved text. Both the writer and the reader of ToolsJson walk these
// lists; include this header wherever such a record is encoded or decoded.
#pragma once

#include <tuple>

#include "core/state/CheckAntiInfo.h"
#include "core/state/RetData.h"
#include "core/state/RetInfo.h"
#include "core/state/RetInfoSubmitCheck.h"
#include "core/state/SavedData.h"
#include "core/state/UserInfo.h"
#include "core/tools/JsonCodec.h"
#include "wire/Replies.h"

// A field added to one of these structs is neither written nor read until it is listed here as
// well, although the defaulted operator== compares it at once. The quoted key is separate from the
// C++ name: renaming the member is harmless to stored states, changing the key is not.
template <>
struct JsonMembers<BuildingData> {
    // A tuple is needed because the member pointers differ in type, here int and double, which an
    // array could not hold.
    static constexpr auto members = std::make_tuple(JsonMember("L", &BuildingData::L), JsonMember("CO", &BuildingData::CO));
};

template <>
struct JsonMembers<BuildingStatisticsData> {
    // The multiplier from GetPro is worked out from the bought nodes on each call, so it has no
    // key here and cannot go stale in a save.
    static constexpr auto members = std::make_tuple(JsonMember("Q", &BuildingStatisticsData::Q));
};

template <>
struct JsonMembers<BuffData> {
    // S is an InfoState, so its text comes from EnumNames<InfoState>; a new state needs a row
    // there before it can be saved by name.
    static constexpr auto members = std::make_tuple(JsonMember("S", &BuffData::S));
};

template <>
struct JsonMembers<AchievementData> {
    // T is stored beside S, so the reward kind is part of the player's record and is restored with
    // it. A fresh record holds N and E.
    static constexpr auto members =
        std::make_tuple(JsonMember("S", &AchievementData::S), JsonMember("T", &AchievementData::T));
};

template <>
struct JsonMembers<InheritData> {
    // Has the same single key as BuffData, but each record type needs its own specialisation
    // because the member pointer belongs to one class.
    static constexpr auto members = std::make_tuple(JsonMember("S", &InheritData::S));
};

template <>
struct JsonMembers<MonsterData> {
    // ID and Idx are two separate keys that differ by more than letter case; both are int, so
    // swapping their pointers would still compile.
    static constexpr auto members = std::make_tuple(
        JsonMember("S", &MonsterData::S), JsonMember("M", &MonsterData::M), JsonMember("SkillID", &MonsterData::SkillID),
        JsonMember("AttSum", &MonsterData::AttSum), JsonMember("ID", &MonsterData::ID),
        JsonMember("Idx", &MonsterData::Idx));
};

// The alias C names the struct, while C0 to C5 are its members: &C::C0 is the fragment count of
// slot 0.
template <>
struct JsonMembers<CharacterData> {
    using C = CharacterData;
    // Level and count alternate slot by slot, as in the struct. A seventh slot would need its two
    // keys here, and also new entries in LevelSlot and CountSlot and a higher bound than i < 6 in
    // both.
    static constexpr auto members = std::make_tuple(
        JsonMember("L0", &C::L0), JsonMember("C0", &C::C0), JsonMember("L1", &C::L1), JsonMember("C1", &C::C1),
        JsonMember("L2", &C::L2), JsonMember("C2", &C::C2), JsonMember("L3", &C::L3), JsonMember("C3", &C::C3),
        JsonMember("L4", &C::L4), JsonMember("C4", &C::C4), JsonMember("L5", &C::L5), JsonMember("C5", &C::C5));
};

template <>
struct JsonMembers<ChallengeData> {
    // HL is saved with the round's own fields, so the highest level outlives a restart of the
    // program as well as a Reset.
    static constexpr auto members = std::make_tuple(
        JsonMember("L", &ChallengeData::L), JsonMember("Auto", &ChallengeData::Auto),
        JsonMember("First", &ChallengeData::First), JsonMember("KN", &ChallengeData::KN),
        JsonMember("HL", &ChallengeData::HL));
};

template <>
struct JsonMembers<ChallengeBossData> {
    // Even a record with one number is saved as an object with a key, which leaves room for
    // further members beside Num.
    static constexpr auto members = std::make_tuple(JsonMember("Num", &ChallengeBossData::Num));
};

// CT is a plain field saved last: stored states hold the members in this order.
template <>
struct JsonMembers<ChestData> {
    static constexpr auto members = std::make_tuple(
        JsonMember("F", &ChestData::F), JsonMember("V", &ChestData::V), JsonMember("CT", &ChestData::CT));
};

template <>
struct JsonMembers<Chest> {
    // This is the count of opened chests, a different record from ChestData above, which describes
    // a slot.
    static constexpr auto members = std::make_tuple(JsonMember("C", &Chest::C));
};

template <>
struct JsonMembers<SavedData> {
    using S = SavedData;
    // Nothing ties a key to its pointer: a line copied with only one of the two changed still
    // compiles when the types allow it, and then one field is saved twice and another is lost. The
    // names are no pattern to generate from either: ADDevilsEyeDay goes with ADDevilsEyeCount,
    // while ADChestDay goes with ADChestDayCount. A new member also needs its place in the order
    // chosen, since that place becomes its position in the saved text.
    static constexpr auto members = std::make_tuple(
        JsonMember("Version", &S::Version), JsonMember("OpenID", &S::OpenID), JsonMember("UserName", &S::UserName),
        JsonMember("FirstStartTimer", &S::FirstStartTimer), JsonMember("LastStartTimer", &S::LastStartTimer),
        JsonMember("AccumulatedGameTimer", &S::AccumulatedGameTimer), JsonMember("LastSavedTimer", &S::LastSavedTimer),
        JsonMember("MagicArrayNumUpTimer", &S::MagicArrayNumUpTimer), JsonMember("MagicArrayNum", &S::MagicArrayNum),
        JsonMember("MagicCoinCurrent", &S::MagicCoinCurrent), JsonMember("MagicCoinHistory", &S::MagicCoinHistory),
        JsonMember("GoldenCoinHistory", &S::GoldenCoinHistory), JsonMember("HalloweenCandy", &S::HalloweenCandy),
        JsonMember("DoubleSpeedTimer", &S::DoubleSpeedTimer), JsonMember("DoubleAttTimer", &S::DoubleAttTimer),
        JsonMember("GoldSwitchTimer", &S::GoldSwitchTimer), JsonMember("CandyBarStartTimer", &S::CandyBarStartTimer),
        JsonMember("ShiningVeilTimer", &S::ShiningVeilTimer), JsonMember("ExclusiveCountDay", &S::ExclusiveCountDay),
        JsonMember("PaperCountDay", &S::PaperCountDay), JsonMember("FreeADCount", &S::FreeADCount),
        JsonMember("ShowADCount", &S::ShowADCount), JsonMember("ReceiveADCount", &S::ReceiveADCount),
        JsonMember("ADGameDoubleSpeedDay", &S::ADGameDoubleSpeedDay),
        JsonMember("ADGameDoubleSpeedDayCount", &S::ADGameDoubleSpeedDayCount),
        JsonMember("ADGameDoubleAttDay", &S::ADGameDoubleAttDay),
        JsonMember("ADGameDoubleAttDayCount", &S::ADGameDoubleAttDayCount),
        JsonMember("ADPhilanthropistDay", &S::ADPhilanthropistDay),
        JsonMember("ADPhilanthropistDayCount", &S::ADPhilanthropistDayCount),
        JsonMember("ADDevilsEyeDay", &S::ADDevilsEyeDay), JsonMember("ADDevilsEyeCount", &S::ADDevilsEyeCount),
        JsonMember("ADGameGoldSwitchDay", &S::ADGameGoldSwitchDay),
        JsonMember("ADGameGoldSwitchDayCount", &S::ADGameGoldSwitchDayCount),
        JsonMember("ADGameShiningVeilDay", &S::ADGameShiningVeilDay),
        JsonMember("ADGameShiningVeilDayCount", &S::ADGameShiningVeilDayCount),
        JsonMember("ADChestDay", &S::ADChestDay), JsonMember("ADChestDayCount", &S::ADChestDayCount),
        JsonMember("SettingsNumericalUnits", &S::SettingsNumericalUnits),
        JsonMember("SettingsLanguage", &S::SettingsLanguage), JsonMember("SettingsBGMusic", &S::SettingsBGMusic),
        JsonMember("SettingsClickMusic", &S::SettingsClickMusic),
        JsonMember("SettingsMusicVolume", &S::SettingsMusicVolume),
        JsonMember("SettingsGameMusicIdx", &S::SettingsGameMusicIdx),
        JsonMember("SettingsGameGoldMusicIdx", &S::SettingsGameGoldMusicIdx),
        JsonMember("SettingsDevilsEyeMusic", &S::SettingsDevilsEyeMusic),
        JsonMember("SettingsDevilsEyeVolume", &S::SettingsDevilsEyeVolume),
        JsonMember("SettingsFpsUnits", &S::SettingsFpsUnits), JsonMember("SettingsVibrate", &S::SettingsVibrate),
        JsonMember("GameDevilsEyeTimer", &S::GameDevilsEyeTimer), JsonMember("GameSeason", &S::GameSeason),
        JsonMember("DevilsEyeClickGoldenCookiesNum", &S::DevilsEyeClickGoldenCookiesNum),
        JsonMember("ChallengeDatas", &S::ChallengeDatas), JsonMember("Coins", &S::Coins),
        JsonMember("InheritDatas", &S::InheritDatas), JsonMember("AchievementDatas", &S::AchievementDatas),
        JsonMember("BuildingStatisticsDatas", &S::BuildingStatisticsDatas),
        JsonMember("ChallengeBossDatas", &S::ChallengeBossDatas), JsonMember("CharacterDatas", &S::CharacterDatas),
        JsonMember("ChestDatas", &S::ChestDatas), JsonMember("Chests", &S::Chests),
        JsonMember("BuildingDatas", &S::BuildingDatas), JsonMember("MonsterDatas", &S::MonsterDatas),
        JsonMember("BuffDatas", &S::BuffDatas), JsonMember("IsGameState", &S::IsGameState),
        JsonMember("BuildingsProduceSum", &S::BuildingsProduceSum),
        JsonMember("BuildingsProduceSum2", &S::BuildingsProduceSum2), JsonMember("BuffNum", &S::BuffNum));
};

template <>
struct JsonMembers<UserInfo> {
    // The keys are constants from the wire namespace and not literals as in the player's records
    // above, so the text of a reply key is changed at its constant, and the tables that share it
    // follow.
    static constexpr auto members = std::make_tuple(
        JsonMember(wire::kFirstStartTimerKey, &UserInfo::FirstStartTimer), JsonMember(wire::kLastStartDayKey, &UserInfo::LastStartDay),
        JsonMember(wire::kAccumulatedDaysKey, &UserInfo::AccumulatedDays), JsonMember(wire::kMagicBottleKey, &UserInfo::MagicBottle),
        JsonMember(wire::kDailyRewardsCountKey, &UserInfo::DailyRewardsCount),
        JsonMember(wire::kDailyRewardsDayKey, &UserInfo::DailyRewardsDay),
        JsonMember(wire::kCumulativeConsumptionKey, &UserInfo::CumulativeConsumption));
};

template <>
struct JsonMembers<RetData> {
    // The first four entries are the same as in RetInfo; only the fifth differs, data here and
    // userInfo there. A change to the common part has to be made in both lists.
    static constexpr auto members = std::make_tuple(
        JsonMember(wire::kRetKey, &RetData::ret), JsonMember(wire::kValueMember, &RetData::value),
        JsonMember(wire::kTimestampKey, &RetData::timestamp), JsonMember(wire::kDayOfYearKey, &RetData::dayOfYear),
        JsonMember(wire::kDataKey, &RetData::data));
};

template <>
struct JsonMembers<RetInfo> {
    static constexpr auto members = std::make_tuple(
        JsonMember(wire::kRetKey, &RetInfo::ret), JsonMember(wire::kValueMember, &RetInfo::value),
        JsonMember(wire::kTimestampKey, &RetInfo::timestamp), JsonMember(wire::kDayOfYearKey, &RetInfo::dayOfYear),
        JsonMember(wire::kUserInfoKey, &RetInfo::userInfo));
};

template <>
struct JsonMembers<RetInfoSubmitCheck> {
    // The members type and id are read from the gift type and gift id keys, so the C++ names here
    // do not tell the key. Unlike the two replies above, this one lists no timestamp and no day of
    // the year.
    static constexpr auto members = std::make_tuple(
        JsonMember(wire::kRetKey, &RetInfoSubmitCheck::ret), JsonMember(wire::kGiftTypeKey, &RetInfoSubmitCheck::type),
        JsonMember(wire::kGiftIdKey, &RetInfoSubmitCheck::id), JsonMember(wire::kValueMember, &RetInfoSubmitCheck::value),
        JsonMember(wire::kUserInfoKey, &RetInfoSubmitCheck::userInfo));
};

template <>
struct JsonMembers<CheckAntiInfo> {
    using C = CheckAntiInfo;
    // Lists the Ios members too, although GetFlag, GetVersion and GetAntiVersion return the
    // Android ones: MyDebug prints all nine, and an unlisted one would show its default there.
    static constexpr auto members = std::make_tuple(
        JsonMember("FlagAndroid", &C::FlagAndroid), JsonMember("VersionAndroid", &C::VersionAndroid),
        JsonMember("VersionAntiAndroid", &C::VersionAntiAndroid), JsonMember("UrlAndroid", &C::UrlAndroid),
        JsonMember("FlagIos", &C::FlagIos), JsonMember("VersionIos", &C::VersionIos),
        JsonMember("VersionAntiIos", &C::VersionAntiIos), JsonMember("UrlIos", &C::UrlIos),
        JsonMember("SignInUrl", &C::SignInUrl));
};
