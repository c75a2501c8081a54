/*
 * Takes the player from program start to the "StartGame" scene: version check, store set-up,
 * sign-in, then the compliance kit. Start sends the version request and hands Init to its routine;
 * Init either shows the update panel or goes straight to Play1, which sets up the kit and the
 * store and looks for a cached session. The cached and the manual sign-in both end in SignedIn,
 * which records the identity and starts the kit, and the kit's answer in OnKitResult loads the
 * scene. OpenID and UserName stay readable through Instance for the requests made later.
 */
#include "core/net/LoginControl.h"

#include <algorithm>

#include "core/net/AppInfo.h"
#include "core/net/NetRequest.h"
#include "core/net/RequestUrl.h"
#include "core/net/UtilsManager.h"
#include "core/view/SceneButtons.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "core/tools/ToolsManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/StoreService.h"
#include "tables/GameConfig.h"

// Null until Awake and again after OnDestroy, so users test it first, as UserControl::GetGUID does
// before it falls back to the device id.
LoginControl* LoginControl::Instance = nullptr;

namespace {

constexpr const char* kVerifyLabel = "实名认证";
// The analytics channel: builds are handed out through the store.
constexpr const char* kStoreChannel = "store";

wf::StoreService& Store() { return wf::StoreService::Shared(); }

// Waits until the store's task is done; the caller keeps the task.
template <typename T>
wf::WaitUntil Done(const wf::StoreTaskPtr<T>& task) {
    // The lambda holds a plain pointer, so the task must outlive the wait. Each routine here keeps
    // its task in a local variable, which lives in the coroutine's frame across the co_await.
    wf::StoreTask<T>* wait = task.get();
    return wf::WaitUntil([wait] { return wait->Done(); });
}

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

}  // namespace

void LoginControl::Fields(wf::FieldList<LoginControl>& f) {
    f.Add("m_ButtonPlay", &LoginControl::m_ButtonPlay)
        .Add("m_UpdateVersion", &LoginControl::m_UpdateVersion)
        .Add("useTimeLimit", &LoginControl::useTimeLimit)
        .Add("usePaymentLimit", &LoginControl::usePaymentLimit)
        .Add("showSwitchAccount", &LoginControl::showSwitchAccount)
        .Add("useStoreLogin", &LoginControl::useStoreLogin);
}

void LoginControl::Awake() {
    Instance = this;
    // The object has to survive the load of "StartGame", because the identity kept in it is read
    // after the sign-in scene has gone.
    if (wf::Engine* engine = GetEngine()) engine->DontDestroyOnLoad(&Owner());
    const wf::Settings& settings = wf::Settings::Shared();
    appid = settings.GetString(AppInfo::kStoreAppIdKey);
    gameIdentifier = settings.GetString(AppInfo::kStoreGameIdentifierKey);
}

void LoginControl::OnDestroy() {
    // If a second controller has already taken over Instance, destroying the older one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void LoginControl::Start() {
    // Hidden until CheckLogin has wired it; before that the store is not set up and a click could
    // not sign anyone in.
    if (m_ButtonPlay) m_ButtonPlay->SetActive(false);
    wf::GameObject* panel = m_UpdateVersion.Get();
    SceneButtons::Wire(panel, "Buttons/Play1", SceneButtons::Bound(this, &LoginControl::Play1), AudioClipType::ButtonClick);
    SceneButtons::Wire(panel, "Buttons/Play2", SceneButtons::Bound(this, &LoginControl::Play2), AudioClipType::ButtonClick);
    SceneButtons::SetText(panel, "Title", SceneButtons::Catalogue(ScreenText::UpdateTitle));
    SceneButtons::SetText(panel, "Buttons/Play1/Text", SceneButtons::Catalogue(ScreenText::UpdateContinue));
    SceneButtons::SetText(panel, "Buttons/Play2/Text", SceneButtons::Catalogue(ScreenText::UpdateNow));
    GetCheckAnti();
}

// ---- version check ----------------------------------------------------------

void LoginControl::GetCheckAnti() {
    StartRoutine(GetRequest(RequestUrl::Fill(AppInfo::CHECK_ANTI_URL(), {wf::Application::Version()}),
                            [this](bool ret, const std::string& str, int value) { CallGetCheckAnti(ret, str, value); },
                            0));
}

wf::Routine LoginControl::GetRequest(std::string url, CallbackFun5 fun, int value) {
    // Routines end with the controller, so `this` outlives them.
    return GetRoutine(std::move(url), std::move(fun), value, [this] { Init(); });
}

void LoginControl::CallGetCheckAnti(bool ret, const std::string& str, int /*value*/) {
    if (!ret) {
        wf::Log::Error("str:" + str);
        return;
    }
    // A failed or unreadable reply leaves the record as it was, and Init then compares versions
    // against that.
    if (auto record = ToolsJson::JsonDecode<CheckAntiInfo>(str)) m_CheckAntiInfo = std::move(*record);
}

void LoginControl::Init() {
    // A provisional identity, made of the device id and the program's name, so that both fields
    // are filled before anyone signs in. SignedIn overwrites them with the store profile.
    OpenID = UtilsManager::GetGUID();
    UserName = AppInfo::APP_NAME;
    const int flag = m_CheckAntiInfo.GetFlag();
    const std::string& newest = m_CheckAntiInfo.GetVersion();
    const std::string& version = wf::Application::Version();
    wf::GameObject* panel = m_UpdateVersion.Get();
    if (CheckAntiInfo::IsNewer(version, newest)) {
        if (panel) panel->SetActive(true);
        wf::Log::Error((flag == 1 ? "有最新版本强制更新：" : "有最新版本不强制更新：") + version + "->" + newest);
        SceneButtons::SetText(panel, "Desc",
                              SceneButtons::Catalogue(flag == 1 ? ScreenText::UpdateForcedDesc : ScreenText::UpdateDesc));
        if (GameConfig::Instance)
            SceneButtons::SetText(panel, "Versions",
                                  GameConfig::Instance->m_TextConfig.GetText(ScreenText::UpdateVersions, version, newest));
        // Flag 1 makes the update compulsory: the continue button goes and only the store page is
        // offered. With any other value the player sees both buttons and may carry on with the old
        // version.
        SceneButtons::SetActive(panel, "Buttons/Play1", flag != 1);
        SceneButtons::SetActive(panel, "Buttons/Play2", true);
        return;  // the player chooses
    }
    wf::Log::Info("无版本更新：" + version + "->" + newest);
    if (panel) panel->SetActive(false);
    Play1();
}

void LoginControl::Play2() { UpdataGame(); }

void LoginControl::UpdataGame() { StartRoutine(UpdateRoutine()); }

// Opens the store page and only logs how that went. Sign-in does not continue from here; that
// takes Play1.
wf::Routine LoginControl::UpdateRoutine() {
    wf::StoreTaskPtr<bool> task = Store().OpenUpdatePage(appid, m_CheckAntiInfo.UrlAndroid);
    co_await Done(task);
    if (task->Ok()) {
        wf::Log::Error(std::string("isSuccess:") + (task->Value() ? "True" : "False"));
    } else {
        wf::Log::Error("encounter message:" + task->Error().message);
    }
}

// ---- store set-up and sign-in -----------------------------------------------

void LoginControl::Play1() {
    // Cleared so that the first play-allowed answer after this set-up loads the scene; OnKitResult
    // sets it again to ignore repeats.
    IsAntiAddictionUIKit = false;
    // The kit may answer after this controller has been destroyed, so the callback holds a handle,
    // which then yields null, and not `this`.
    wf::Handle<LoginControl> self(this);
    Store().SetupKit({gameIdentifier, false, showSwitchAccount}, [self](int code, const std::string& message) {
        if (LoginControl* control = self.Get()) control->OnKitResult(code, message);
    });
    const wf::Settings& settings = wf::Settings::Shared();
    wf::StoreConfig config;
    config.clientId = gameIdentifier;
    config.clientToken = settings.GetString(AppInfo::kStoreClientTokenKey);
    config.serverUrl = settings.GetString(AppInfo::kStoreServerUrlKey);
    config.region = settings.GetString(AppInfo::kStoreRegionKey);
    config.analytics = {true, kStoreChannel, wf::Application::Version(), true};
    // Login module and store are both set up before CheckLogin, which asks the store for a cached
    // token straight away. The kit callback is registered earlier still, since SignedIn may start
    // the kit as soon as the profile arrives.
    Store().InitLogin(gameIdentifier);
    wf::Log::Info("LoginControl: the login module is set up");
    Store().Setup(config);
    wf::Log::Info("LoginControl: the store is set up");
    CheckLogin();
}

// Shows the sign-in button without waiting for the cached session. If the lookup fails, the button
// is already there as the way in.
void LoginControl::CheckLogin() {
    if (wf::GameObject* button = m_ButtonPlay.Get()) {
        ToolsManager::OnClickAddListener(button, TextType::WPText1, SceneButtons::Bound(this, &LoginControl::OnLoginClicked),
                                         AudioClipType::ButtonClick);
        button->SetActive(true);
    }
    StartRoutine(CheckLoginRoutine());
}

wf::Routine LoginControl::CheckLoginRoutine() {
    wf::StoreTaskPtr<std::string> token = Store().GetCachedAccessToken();
    co_await Done(token);
    // Only the presence of a token matters here; its value is not read. Without one the routine
    // ends quietly and the player signs in with the button.
    if (!token->Ok()) {
        wf::Log::Info("当前未登录:" + token->Error().Text());
        co_return;
    }
    wf::Log::Info("已登录");
    wf::StoreTaskPtr<wf::StoreProfile> profile = Store().FetchProfile();
    co_await Done(profile);
    if (!profile->Ok()) {
        wf::Log::Info("当前未登录:" + profile->Error().Text());
        co_return;
    }
    // The profile's values stay out of the log.
    wf::Log::Info("LoginControl: the profile is fetched");
    SignedIn(profile->Value());
}

void LoginControl::OnLoginClicked() { StartRoutine(LoginRoutine()); }

wf::Routine LoginControl::LoginRoutine() {
    wf::StoreTaskPtr<std::string> token = Store().Login();
    co_await Done(token);
    const wf::StoreError* error = token->Ok() ? nullptr : &token->Error();
    // Declared outside the branch because `error` may point into this task. It and `token` both
    // live until the routine ends, so the log lines below can still read the error.
    wf::StoreTaskPtr<wf::StoreProfile> profile;
    if (!error) {
        wf::Log::Info("LoginControl: signed in");  // never the token
        profile = Store().FetchProfile();
        co_await Done(profile);
        if (profile->Ok()) {
            wf::Log::Info("LoginControl: the profile is fetched");
            SignedIn(profile->Value());
            co_return;
        }
        error = &profile->Error();
    }
    // The sign-in button stays for another try.
    wf::Log::Info(ToolsManager::FormatText("encounter exception:{0} message:{1}",
                                           {std::to_string(error->code), error->message}));
    if (error->code == wf::StoreService::kLoginCancelled) wf::Log::Info("登录取消");
}

// The common end of both sign-in routines. Analytics gets the id and name unchanged, while the
// stored copies are altered: the id "a/b" becomes "a1b". OpenID has to be set before the last
// call, which passes it to the kit.
void LoginControl::SignedIn(const wf::StoreProfile& profile) {
    Store().SetAnalyticsUserId(profile.openId);
    Store().SetAnalyticsUserName(profile.name);
    // Server states are keyed by the id with "/" as "1"; names keep no double quotes.
    OpenID = Replaced(profile.openId, '/', '1');
    UserName = Replaced(profile.name, '"', '|');
    CheckAntiAddictionUIKit();
}

// ---- compliance kit ---------------------------------------------------------

void LoginControl::CheckAntiAddictionUIKit() {
    if (m_ButtonPlay) m_ButtonPlay->SetActive(false);
    Store().StartKit(OpenID, false);
}

void LoginControl::OnStartClicked() {
    Store().EnterGame();
    ToolsManager::LoadScene("StartGame");
}

// Handles the kit's answers, which can come more than once. Stopped verification brings the button
// back, relabelled, to start the kit again; permission to play starts the game once; other codes
// are only logged.
void LoginControl::OnKitResult(int code, const std::string& errorMsg) {
    if (code == wf::StoreService::kKitVerificationStopped) {
        if (wf::GameObject* button = m_ButtonPlay.Get()) {
            SceneButtons::SetText(button, "Text", kVerifyLabel);
            ToolsManager::OnClickAddListener(button, SceneButtons::Bound(this, &LoginControl::CheckAntiAddictionUIKit),
                                             AudioClipType::ButtonClick);
            button->SetActive(true);
        }
    } else if (code == wf::StoreService::kKitPlayAllowed) {
        if (IsAntiAddictionUIKit) {
            // A repeated answer must not load "StartGame" a second time.
            wf::Log::Info("LoginControl: the kit let the player in again; ignored");
        } else {
            // Set before the scene load is requested, so that a further answer finds it already
            // true.
            IsAntiAddictionUIKit = true;
            OnStartClicked();
            // The mark is written here and not in SignedIn, so a player who signed in but was
            // never let in by the kit leaves none.
            wf::Settings::Shared().SetString(kLoginStateKey, "LoginOK");
        }
    } else {
        wf::Log::Info("code:" + std::to_string(code));
    }
    wf::Log::Info(ToolsManager::FormatText("code: {0} error Message: {1}", {std::to_string(code), errorMsg}));
}
