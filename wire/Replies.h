// The JSON replies of the web API: their member names, the account's members
// and the `ret` codes the game tells apart.
#pragma once

namespace wire {

// Members of a reply object.
inline constexpr const char* kRetKey = "ret";
inline constexpr const char* kMsgKey = "msg";
inline constexpr const char* kValueMember = "value";
inline constexpr const char* kTimestampKey = "timestamp";
inline constexpr const char* kDayOfYearKey = "dayOfYear";
inline constexpr const char* kDataKey = "data";
inline constexpr const char* kUserInfoKey = "userInfo";
inline constexpr const char* kGiftTypeKey = "type";
inline constexpr const char* kGiftIdKey = "id";

// Members of `userInfo`, the account the server keeps.
inline constexpr const char* kFirstStartTimerKey = "FirstStartTimer";
inline constexpr const char* kLastStartDayKey = "LastStartDay";
inline constexpr const char* kAccumulatedDaysKey = "AccumulatedDays";
inline constexpr const char* kMagicBottleKey = "MagicBottle";
inline constexpr const char* kDailyRewardsCountKey = "DailyRewardsCount";
inline constexpr const char* kDailyRewardsDayKey = "DailyRewardsDay";
inline constexpr const char* kCumulativeConsumptionKey = "CumulativeConsumption";

// Gift types, as `type` names them.
inline constexpr const char* kGiftCoin = "Coin";
inline constexpr const char* kGiftMagicBottle = "MagicBottle";

// `ret` codes.
inline constexpr const char* kOk = "OK";
inline constexpr const char* kGiftUnknown = "submit_check_not";
inline constexpr const char* kGiftAlreadyRedeemed = "submit_check_user_ok";
inline constexpr const char* kGiftExpired = "submit_check_user_times";  // also used up
inline constexpr const char* kErrorBalance = "error_balance";
inline constexpr const char* kErrorServer = "error_server";
inline constexpr const char* kErrorRequest = "error_request";
inline constexpr const char* kErrorPath = "error_path";
inline constexpr const char* kErrorSize = "error_size";
inline constexpr const char* kErrorParam = "error_param";
inline constexpr const char* kErrorOp = "error_op";
inline constexpr const char* kErrorSign = "error_sign";

}  // namespace wire
