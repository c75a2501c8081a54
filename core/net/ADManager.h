// ADManager: the rewarded-video bridge. A feature asks for a video with
// ShowAD and gets one answer: Confirm when the video was closed (watched or
// skipped), Cancel when it failed. One request is pending at a time and a new
// one replaces it. The answer is bound when the video ends (TakeRequest) and
// delivered one game second later, so a request made during that second waits
// for a video of its own; a request whose requester is gone by then (its
// scene was unloaded) is dropped.
#pragma once

#include <string>

#include "core/net/RewardedVideoSdk.h"
#include "core/state/Callbacks.h"
#include "core/state/EnumNames.h"
#include "engine/Handle.h"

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

// One request: its answer function, its kind and what it belongs to.
struct ADRequest {
    CallbackFun0 m_Call;
    ADFunType m_Type = ADFunType::Empty;
    // The answer is dropped once this is gone; an empty one never expires.
    wf::Handle<wf::Object> m_Requester;
    bool m_HasRequester = false;
};

class ADManager {
public:
    ADManager() = default;
    ADManager(const ADManager&) = delete;
    ADManager& operator=(const ADManager&) = delete;

    // Initialises the video service (once, when UserControl starts).
    void Init();
    // Records `fun` as the pending request and shows the loaded video. With
    // no video ready: the "loading" toast, a new load, and no answer.
    // `requester` is the object whose life bounds the request; without one,
    // the main scene's panel registry when it exists.
    void ShowAD(CallbackFun0 fun, ADFunType type, wf::Handle<wf::Object> requester = {});
    // Takes the pending request, leaving none.
    ADRequest TakeRequest();
    // The answer to `request`: counts a watched video and calls Confirm, or
    // calls Cancel and shows the failure toast. Without a request (or with a
    // dropped one) it only logs.
    void CallbackAD(ADRequest request, bool flag);
    // The answer to whatever is pending now.
    void CallbackAD(bool flag) { CallbackAD(TakeRequest(), flag); }

    bool HasPending() const { return static_cast<bool>(m_Call); }
    // Whether a rewarded video is ready to be shown.
    bool IsLoaded() const { return m_RewardedVideoSdk.CheckRewardAd(); }

    RewardedVideoSdk m_RewardedVideoSdk;
    CallbackFun0 m_Call;
    ADFunType m_Type = ADFunType::Empty;

private:
    wf::Handle<wf::Object> m_Requester;
    bool m_HasRequester = false;
};
