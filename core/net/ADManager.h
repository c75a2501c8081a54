// ADManager: the rewarded-video bridge. One request is pending at a time (a
// new one replaces it); its answer comes through CallbackAD one second after
// the video closes. The desktop has no ad SDK yet: no video is ever loaded,
// so a request shows the "loading" toast and is never answered.
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "core/state/EnumNames.h"

// Why an ad is asked for; only logged.
enum class ADFunType : int32_t {
    Empty = 0,
    AD_Adwell = 1,
    AD_Def = 2,
    AD_Philanthropist = 3,
    AD_OffLine = 4,
    AD_DoubleSpeed = 5,
    AD_DoubleAtt = 6,
    AD_DevilsEye = 7,
    AD_CandyBar = 8,
    AD_GoldSwitch = 9,
    AD_ShiningVeil = 10,
    AD_ChestRefresh = 11,
};

template <>
struct EnumNames<ADFunType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "AD_Adwell"}, {2, "AD_Def"}, {3, "AD_Philanthropist"},
        {4, "AD_OffLine"}, {5, "AD_DoubleSpeed"}, {6, "AD_DoubleAtt"}, {7, "AD_DevilsEye"},
        {8, "AD_CandyBar"}, {9, "AD_GoldSwitch"}, {10, "AD_ShiningVeil"}, {11, "AD_ChestRefresh"},
    };
};

// The ad SDK wrapper.
class AdwellSDKManager {
public:
    // Asks the SDK to have a rewarded video ready.
    void LoadRewardAd();
    bool IsLoaded() const { return m_Loaded; }

    // Set by the SDK while a video is ready; the desktop has none.
    bool m_Loaded = false;
};

class ADManager {
public:
    // Initialises the ad SDK.
    void Init();
    // Keeps `fun` as the one pending request and shows a video when one is loaded.
    void ShowAD(CallbackFun0 fun, ADFunType type);
    // The delayed answer: true when the video was closed (watched), false on a video error.
    void CallbackAD(bool success);
    // Whether a rewarded video is ready to be shown.
    bool IsLoaded() const { return m_AdwellSDKManager.IsLoaded(); }

    AdwellSDKManager m_AdwellSDKManager;

private:
    CallbackFun0 m_Pending;
};
