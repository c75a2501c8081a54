// RewardedVideoStandIn: the desktop's rewarded-video provider. It "plays" a
// video as a full-screen overlay on the engine's widgets (a short animation, a
// countdown, a skip button, and a close button once the countdown is over) and
// reports what a real provider reports. Its settings make it load or not, end
// with a close or an error, and take its time: demos switch them in the
// settings store, tests set them directly. Timing runs on unscaled time, as a
// video plays in real time whatever the game's time scale.
#pragma once

#include <memory>
#include <string>

#include "platform/RewardedVideoService.h"

namespace wf {
class GameObject;
class Settings;
}  // namespace wf

struct RewardedVideoStandInSettings {
    enum class Ending { Close, Error };

    // False: every load fails with "no fill".
    bool loads = true;
    // Error: the video fails `errorAfter` seconds in; its close button then
    // shuts the overlay and reports a close as well, as real providers do.
    Ending ending = Ending::Close;
    float loadDelay = 0.5f;
    // Seconds until the close button appears.
    float countdown = 5;
    float errorAfter = 1;
    // At the end of the countdown, offer one more video.
    bool offersAgain = false;

    // From the keys "RewardedVideoLoads" ("0"/"false" switch loading off),
    // "RewardedVideoEnding" ("error"), "RewardedVideoLoadDelay",
    // "RewardedVideoCountdown" and "RewardedVideoOffersAgain" ("1"/"true");
    // missing or unreadable values keep the defaults.
    static RewardedVideoStandInSettings FromSettings(const wf::Settings& store);
};

class RewardedVideoStandIn : public RewardedVideoService {
public:
    explicit RewardedVideoStandIn(RewardedVideoStandInSettings settings = {});
    ~RewardedVideoStandIn() override;

    // Read at every load: a loaded video keeps the settings it was loaded with.
    RewardedVideoStandInSettings settings;

    void Init(const RewardedVideoInitConfig& config, std::function<void(bool, const std::string&)> done) override;
    void Load(const RewardedVideoRequest& request, RewardedVideoLoadListener listener) override;

    int InitCount() const { return initCount_; }
    int LoadCount() const { return loadCount_; }
    const RewardedVideoInitConfig& LastConfig() const { return config_; }
    const RewardedVideoRequest& LastRequest() const { return request_; }

    // The root object of the video on screen ("RewardedVideo"), or nullptr.
    static wf::GameObject* Overlay();

private:
    // Runs `action` after `seconds` of unscaled time, from the current engine's frame.
    void After(float seconds, std::function<void()> action);

    struct Host;
    std::unique_ptr<Host> host_;
    RewardedVideoInitConfig config_;
    RewardedVideoRequest request_;
    int initCount_ = 0;
    int loadCount_ = 0;
};
