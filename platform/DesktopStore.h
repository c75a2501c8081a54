// DesktopStore: the store's services on the desktop, and the test stand-in.
//
// Sign-in is a local dialog asking for the player's name; the account's open id
// is made once (random, in the store's own form) and kept in the settings store
// with the name, so the same computer is the same player on every start. A
// signed-in mark makes later sign-ins silent until Logout. No token is stored:
// each sign-in gets a fresh one in memory.
//
// The compliance kit answers 500 (play allowed) unless the setting
// "DesktopKitResult" names another of its answers (9002, 1030, 1050, 80002).
// The update page opens the web address through the opener (the engine's
// open-URL unless a test gives another). Every answer arrives on a later frame
// of the current engine, as the store's would.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "platform/StoreService.h"

namespace wf {

class GameObject;

class DesktopStore : public StoreService {
public:
    static constexpr const char* kOpenIdKey = "DesktopStoreOpenId";
    static constexpr const char* kNameKey = "DesktopStoreName";
    static constexpr const char* kSignedInKey = "DesktopStoreSignedIn";
    static constexpr const char* kKitResultKey = "DesktopKitResult";
    // The sign-in dialog's template and its widgets.
    static constexpr const char* kDialogTemplate = "UIPrefabs/DesktopStore/SignInDialog";
    static constexpr const char* kDialogName = "DesktopSignIn";

    using UrlOpener = std::function<bool(std::string_view url)>;
    explicit DesktopStore(UrlOpener opener = nullptr);
    ~DesktopStore() override;

    void SetupKit(const StoreKitConfig& config, KitResultHandler handler) override;
    void StartKit(const std::string& playerId, bool isStoreUser) override;
    void EnterGame() override;

    void InitLogin(const std::string& clientId) override;
    void Setup(const StoreConfig& config) override;
    StoreTaskPtr<std::string> GetCachedAccessToken() override;
    StoreTaskPtr<std::string> Login() override;
    StoreTaskPtr<StoreProfile> FetchProfile() override;
    void Logout() override;

    void SetAnalyticsUserId(const std::string& id) override;
    void SetAnalyticsUserName(const std::string& name) override;

    StoreTaskPtr<bool> OpenUpdatePage(const std::string& appId, const std::string& webUrl) override;

    std::span<const char* const> OwnSettingKeys() const override;

    // What the game told the stand-in, for tests.
    bool IsSignedIn() const;
    const std::string& AnalyticsUserId() const { return analyticsUserId_; }
    const std::string& AnalyticsUserName() const { return analyticsUserName_; }
    const std::vector<std::string>& KitStarts() const { return kitStarts_; }
    int EnterGameCount() const { return enterGameCount_; }
    bool IsSetUp() const { return setUp_; }
    // The open sign-in dialog, or nullptr.
    GameObject* Dialog() const;

private:
    // Runs `action` on the next frame of the current engine (at once without one),
    // unless this store is gone by then.
    void Later(std::function<void()> action);
    void ShowDialog();
    void AnswerDialog(bool confirmed);
    void CloseDialog();
    std::string OpenId();

    std::shared_ptr<char> alive_;
    UrlOpener opener_;
    KitResultHandler kitHandler_;
    std::string token_;
    std::vector<StoreTaskPtr<std::string>> logins_;
    Handle<GameObject> dialog_;
    std::string analyticsUserId_;
    std::string analyticsUserName_;
    std::vector<std::string> kitStarts_;
    int enterGameCount_ = 0;
    bool setUp_ = false;
};

}  // namespace wf
