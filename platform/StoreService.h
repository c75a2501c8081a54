// StoreService: the game store's services the game calls, behind one
// interface: the compliance kit (real-name verification and play-time limits),
// the SDK's configuration and set-up, the login module (cached token,
// interactive login, profile, logout), analytics and the store's update page.
//
// Everything runs on the main thread. Operations that wait for the store give a
// StoreTask, which completes on a later frame; the kit answers through the
// result handler given at its set-up, also on a later frame. Shared() is the
// process-wide store (the desktop stand-in unless a test installs another).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace wf {

// An error of the store: its code and message.
struct StoreError {
    int code = 0;
    std::string message;
    // The error's full text, "code:message".
    std::string Text() const { return std::to_string(code) + ":" + message; }
};

// The result of an operation that waits for the store: pending, then a value or an error.
template <typename T>
class StoreTask {
public:
    bool Done() const { return done_; }
    bool Ok() const { return done_ && !failed_; }
    const T& Value() const { return value_; }
    const StoreError& Error() const { return error_; }

    void Complete(T value) {
        if (done_) return;
        value_ = std::move(value);
        done_ = true;
    }
    void Fail(StoreError error) {
        if (done_) return;
        error_ = std::move(error);
        failed_ = done_ = true;
    }

private:
    bool done_ = false;
    bool failed_ = false;
    T value_{};
    StoreError error_;
};

template <typename T>
using StoreTaskPtr = std::shared_ptr<StoreTask<T>>;

struct StoreProfile {
    std::string openId;
    std::string name;
};

struct StoreKitConfig {
    std::string gameId;
    bool useStoreLogin = false;
    bool showSwitchAccount = false;
};

struct StoreAnalyticsConfig {
    bool enable = true;
    std::string channel;
    std::string gameVersion;
    bool collectAdvertiserId = true;
};

struct StoreConfig {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    std::string region;
    StoreAnalyticsConfig analytics;
};

class StoreService {
public:
    // The kit's answer: a result code (500 play allowed, 9002 verification
    // stopped, 1030 outside the allowed hours, 1050 play time used up ...) and a message.
    using KitResultHandler = std::function<void(int code, const std::string& message)>;

    static constexpr int kKitPlayAllowed = 500;
    static constexpr int kKitVerificationStopped = 9002;
    static constexpr int kKitOutsideAllowedHours = 1030;
    static constexpr int kKitPlayTimeUsedUp = 1050;
    static constexpr int kLoginCancelled = 80002;

    virtual ~StoreService() = default;

    static StoreService& Shared();
    // Installs `store` as the shared one and gives the previous one back.
    static std::shared_ptr<StoreService> SetShared(std::shared_ptr<StoreService> store);

    // Compliance kit.
    virtual void SetupKit(const StoreKitConfig& config, KitResultHandler handler) = 0;
    virtual void StartKit(const std::string& playerId, bool isStoreUser) = 0;
    virtual void EnterGame() = 0;

    // SDK and login module.
    virtual void InitLogin(const std::string& clientId) = 0;
    virtual void Setup(const StoreConfig& config) = 0;
    // The access token of a player signed in before; fails when there is none.
    virtual StoreTaskPtr<std::string> GetCachedAccessToken() = 0;
    // The player signs in; gives the access token, or fails (80002: cancelled).
    virtual StoreTaskPtr<std::string> Login() = 0;
    virtual StoreTaskPtr<StoreProfile> FetchProfile() = 0;
    virtual void Logout() = 0;

    // Analytics.
    virtual void SetAnalyticsUserId(const std::string& id) = 0;
    virtual void SetAnalyticsUserName(const std::string& name) = 0;

    // Opens the store's page of the game (application id), else the web address.
    virtual StoreTaskPtr<bool> OpenUpdatePage(const std::string& appId, const std::string& webUrl) = 0;

    // Settings keys the store keeps for itself: they outlive the player's settings.
    virtual std::span<const char* const> OwnSettingKeys() const = 0;
};

}  // namespace wf
