// RewardedVideoSdk: the game's adapter over the rewarded-video service. It
// initialises the service with the game's ad settings, keeps at most one
// loaded video, shows it, and hands the end of a shown video (closed: true,
// failed: false) to its answer function, which UserControl delays by one
// second. After a close or an error the video is released and the next one
// is requested at once, so a later request normally finds one ready.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/RewardedVideoService.h"

class RewardedVideoSdk {
public:
    // Settings keys of the ad platform's values and their defaults.
    static constexpr const char* kAppIdKey = "RewardedVideoAppId";
    static constexpr const char* kAppNameKey = "RewardedVideoAppName";
    static constexpr const char* kSlotIdKey = "RewardedVideoSlotId";
    static constexpr const char* kMediationConfigKey = "RewardedVideoMediationConfig";
    static constexpr const char* kDefaultAppId = "5201314";
    static constexpr const char* kDefaultSlotId = "948117203";

    RewardedVideoSdk();
    ~RewardedVideoSdk();
    RewardedVideoSdk(const RewardedVideoSdk&) = delete;
    RewardedVideoSdk& operator=(const RewardedVideoSdk&) = delete;

    // Initialises the service; the first video is requested when it reports
    // back, whatever it reports.
    void Init();
    // Releases the held video and requests a new one; an answer to an older
    // request is dropped (its video released).
    void LoadRewardAd();
    bool CheckRewardAd() const;
    // Shows the held video; without one, only logs.
    void ShowRewardAd();
    void DisposeAds();

    // The configuration Init passes: the settings' values, the fixed user
    // segment and the privacy choices.
    static RewardedVideoInitConfig BuildConfig();

    // Where the end of a shown video goes; UserControl's SDKCallbackAD unless set.
    std::function<void(bool flag)> m_Answer;

    std::shared_ptr<RewardedVideo> rewardAd;
    // The thread that made the adapter; answers log whether they run on it.
    static std::thread::id MainThreadId;

private:
    // The live player's side, defined with the controller: the end of a
    // video goes to m_Answer, else to the controller; the request carries
    // the player's GUID ("" without a controller).
    void Answer(bool flag);
    static std::string PlayerGUID();
    // Lets late answers of the service see that the adapter is gone.
    std::shared_ptr<char> m_Life = std::make_shared<char>(0);
    uint64_t m_LoadSerial = 0;
};
