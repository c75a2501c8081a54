// RewardedVideoService: the rewarded-video provider as the game sees it:
// initialise once, load one video for a slot, ask whether it is ready, show
// it, release it. Every answer arrives on the main thread, from the engine's
// frame, never inside the call that asked for it.
//
// The process has one shared service (like the shared HTTP client); tests and
// demos swap in a configured one with SetShared().
#pragma once

#include <functional>
#include <memory>
#include <string>

struct RewardedVideoInitConfig {
    std::string appId;
    std::string appName;
    bool mediation = true;
    bool debug = false;
    // The provider's own mediation configuration, passed through unchanged.
    std::string mediationConfig;
    // The user segment.
    std::string userId;
    std::string channel;
    std::string subChannel;
    int age = 18;
    int gender = 0;
    std::string userValueGroup;
    std::string customKey;
    std::string customValue;
    // Privacy: what the provider may read of the device.
    bool canUseLocation = false;
    bool canUsePhoneState = false;
    double latitude = 39.4;
    double longitude = 115.7;
    bool canUseOaid = false;
    bool limitPersonalAds = false;
    bool programmaticRecommend = false;
    bool forbidCaid = false;
};

struct RewardedVideoRequest {
    std::string slotId;
    std::string userId;
    bool vertical = true;
    bool mediation = true;
};

// What a shown video reports. Any member may be empty.
struct RewardedVideoShowListener {
    // `details`: the provider's price and load details, for the log.
    std::function<void(const std::string& details)> onShown;
    std::function<void()> onClicked;
    std::function<void()> onSkipped;
    std::function<void()> onCompleted;
    std::function<void()> onRewardVerified;
    std::function<void()> onClosed;
    std::function<void(int code, const std::string& message)> onError;
    // The provider offers `count` more videos; true accepts. Empty declines.
    std::function<bool(int count)> onPlayAgain;
};

// One loaded video.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Ready to show: loaded and neither shown nor released.
    virtual bool IsReady() const = 0;
    virtual void Show(RewardedVideoShowListener listener) = 0;
    // Frees the video; a released video is never shown and reports nothing more.
    virtual void Release() = 0;
};

struct RewardedVideoLoadListener {
    std::function<void(std::shared_ptr<RewardedVideo> video)> onLoaded;
    std::function<void(int code, const std::string& message)> onError;
};

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    // `done(success, message)` when the provider is ready.
    virtual void Init(const RewardedVideoInitConfig& config, std::function<void(bool, const std::string&)> done) = 0;
    virtual void Load(const RewardedVideoRequest& request, RewardedVideoLoadListener listener) = 0;

    // The shared service; the desktop stand-in, configured from the settings
    // store, until one is set.
    static RewardedVideoService& Shared();
    // Replaces the shared service and returns the previous one (null restores the default).
    static std::shared_ptr<RewardedVideoService> SetShared(std::shared_ptr<RewardedVideoService> service);
};
