// UserInfo: the account values the server holds (magic bottles, login days ...),
// replaced by every successful account reply.
#pragma once

struct UserInfo {
    int FirstStartTimer = 0;
    int LastStartDay = 0;
    int AccumulatedDays = 1;
    int MagicBottle = 0;
    int DailyRewardsCount = 1;
    int DailyRewardsDay = 0;
    int CumulativeConsumption = 0;

    bool operator==(const UserInfo&) const = default;
};
