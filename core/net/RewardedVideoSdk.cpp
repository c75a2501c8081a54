/*
 * Drives a cycle of load, show and reload over the shared video service. Init's answer starts the
 * first load, a loaded video waits in rewardAd, and the end of a show requests the next one before
 * the result goes to Answer. The service can call back after the adapter is gone or after a newer
 * request, so the callbacks that use members first check a weak reference to m_Life, and a loaded
 * video is also matched by serial number.
 */
#include "core/net/RewardedVideoSdk.h"

#include "core/net/AppInfo.h"
#include "engine/Log.h"
#include "engine/Settings.h"

std::thread::id RewardedVideoSdk::MainThreadId;

namespace {
std::string OnMainThread() {
    return std::this_thread::get_id() == RewardedVideoSdk::MainThreadId ? "main thread" : "another thread";
}
}  // namespace

RewardedVideoSdk::RewardedVideoSdk() { MainThreadId = std::this_thread::get_id(); }

// The held video goes with the adapter; it reports nothing more, and nothing
// here touches the engine, which may be shutting down.
RewardedVideoSdk::~RewardedVideoSdk() = default;

RewardedVideoInitConfig RewardedVideoSdk::BuildConfig() {
    const wf::Settings& settings = wf::Settings::Shared();
    RewardedVideoInitConfig config;
    config.appId = settings.GetString(kAppIdKey, kDefaultAppId);
    config.appName = settings.GetString(kAppNameKey, AppInfo::APP_NAME);
    config.mediation = true;
    config.debug = false;
    config.mediationConfig = settings.GetString(kMediationConfigKey);
    // Placeholders: the game tells the ad platform nothing about its players.
    config.userId = "user";
    config.channel = "channel";
    config.subChannel = "sub-channel";
    config.age = 18;
    config.gender = 0;
    config.userValueGroup = "group";
    config.customKey = "key";
    config.customValue = "value";
    return config;
}

void RewardedVideoSdk::Init() {
    std::weak_ptr<char> life = m_Life;
    // The callback holds m_Life weakly, so it does not keep the adapter's token alive. Its log
    // line uses no member and can run even after the adapter is destroyed.
    RewardedVideoService::Shared().Init(BuildConfig(), [this, life](bool success, const std::string& message) {
        wf::Log::Info(std::string("RewardedVideo Init:") + (success ? "True" : "False") + "," + message);
        if (!life.expired()) LoadRewardAd();
    });
}

void RewardedVideoSdk::LoadRewardAd() {
    wf::Log::Info("LoadRewardAd");
    // From here until a load succeeds rewardAd is empty, so CheckRewardAd returns false and
    // ShowRewardAd only logs.
    DisposeAds();
    // Each request captures its own number. If request 1 answers after request 2 has started, 1
    // differs from m_LoadSerial and its video is released instead of replacing the newer one.
    const uint64_t serial = ++m_LoadSerial;
    RewardedVideoRequest request;
    request.slotId = wf::Settings::Shared().GetString(kSlotIdKey, kDefaultSlotId);
    request.userId = PlayerGUID();
    std::weak_ptr<char> life = m_Life;
    RewardedVideoLoadListener listener;
    listener.onLoaded = [this, life, serial](std::shared_ptr<RewardedVideo> video) {
        // The life test comes first because reading m_LoadSerial needs a live adapter.
        if (life.expired() || serial != m_LoadSerial) {
            if (video) video->Release();
            return;
        }
        wf::Log::Info("RewardedVideo loaded (" + OnMainThread() + ")");
        rewardAd = std::move(video);
    };
    // Captures nothing, so it needs no life check. A failed load leaves rewardAd empty until
    // LoadRewardAd is called again.
    listener.onError = [](int code, const std::string& message) {
        wf::Log::Error("RewardedVideo load error:" + std::to_string(code) + "," + message);
    };
    RewardedVideoService::Shared().Load(request, std::move(listener));
}

bool RewardedVideoSdk::CheckRewardAd() const { return rewardAd && rewardAd->IsReady(); }

void RewardedVideoSdk::ShowRewardAd() {
    if (!rewardAd) {
        wf::Log::Info("ShowRewardAd: no video is loaded");
        return;
    }
    std::weak_ptr<char> life = m_Life;
    // Held weakly so that the listeners do not prolong the video's life; finish uses it only to
    // compare identity.
    std::weak_ptr<RewardedVideo> shown = rewardAd;
    // Releases the video that ended, if it is still the one held, and asks for the next.
    auto finish = [this, life, shown] {
        // False tells the caller that the adapter is gone and Answer must not be reached.
        if (life.expired()) return false;
        // If another load replaced or released the video during the show, the pointers differ and
        // that newer request is left undisturbed.
        if (rewardAd && rewardAd == shown.lock()) LoadRewardAd();
        return true;
    };
    RewardedVideoShowListener listener;
    listener.onShown = [](const std::string& details) { wf::Log::Info("RewardedVideo shown:" + details); };
    listener.onClicked = [] { wf::Log::Info("RewardedVideo clicked"); };
    listener.onSkipped = [] { wf::Log::Info("RewardedVideo skipped"); };
    listener.onCompleted = [] { wf::Log::Info("RewardedVideo completed"); };
    listener.onRewardVerified = [] { wf::Log::Info("RewardedVideo reward verified"); };
    listener.onClosed = [this, finish] {
        wf::Log::Info("RewardedVideo closed (" + OnMainThread() + ")");
        // The next load is requested before Answer runs, so code reached from the answer finds the
        // old video already released.
        if (finish()) Answer(true);
    };
    listener.onError = [this, finish](int code, const std::string& message) {
        wf::Log::Error("RewardedVideo error:" + std::to_string(code) + "," + message);
        if (finish()) Answer(false);
    };
    // One more video would pay nothing more to the player: declined.
    listener.onPlayAgain = [](int count) {
        wf::Log::Info("RewardedVideo declined " + std::to_string(count) + " more");
        return false;
    };
    rewardAd->Show(std::move(listener));
}

void RewardedVideoSdk::DisposeAds() {
    // Does nothing when no video is held; the reset after the release keeps a released video from
    // being shown.
    if (rewardAd) rewardAd->Release();
    rewardAd.reset();
}

