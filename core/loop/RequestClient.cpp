/*
 * Builds addresses for the player and runs web requests as routines on the owner component, so
 * callers return at once and the result arrives later. SendGet and SendUpload start the routines;
 * GetRequest reports through its callback, while Upload acts on the outcome itself, including
 * leaving the game. GetTimestamp uses the same GET path to resynchronise the clock that GetUrl
 * reads for its addresses.
 */
#include "core/loop/RequestClient.h"

#include "core/net/AppInfo.h"
#include "core/net/LoginControl.h"
#include "core/net/NetRequest.h"
#include "core/net/RequestUrl.h"
#include "core/net/Timestamp.h"
#include "core/net/UtilsManager.h"
#include "core/state/UserInfo.h"
#include "core/view/ViewPort.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/http/HttpClient.h"
#include "platform/StoreService.h"
#include "tables/GameConfig.h"
#include "wire/Endpoints.h"

std::string RequestClient::GetGUID() {
    // An empty OpenID counts as not known yet and falls back to the device id, so the addresses do
    // not carry a blank player.
    if (LoginControl::Instance && !LoginControl::Instance->OpenID.empty()) return LoginControl::Instance->OpenID;
    return UtilsManager::GetGUID();
}

std::string RequestClient::GetUserName() {
    if (LoginControl::Instance && !LoginControl::Instance->UserName.empty()) return LoginControl::Instance->UserName;
    return AppInfo::APP_NAME;
}

std::string RequestClient::GetUrl(const std::string& url, const std::string& value) const {
    return RequestUrl::Build(url, GetGUID(), value, clock_.GetTime(), wf::Application::Version(),
                             account_.MagicBottle, AppInfo::SignPieces());
}

wf::Routine RequestClient::GetRequest(std::string url, CallbackFun5 fun, int value) {
    return GetRoutine(std::move(url), std::move(fun), value);
}

wf::Routine RequestClient::Upload(std::string url, std::string data, ExitGameType exitGameType) {
    // Counted for as long as the routine lives, whichever way it ends.
    struct InFlight {
        int& count;
        explicit InFlight(int& c) : count(c) { ++count; }
        ~InFlight() { --count; }
    } inFlight(uploadsInFlight_);
    // The hold lives in the routine's frame, so the request outlasts the wait below and the raw
    // pointer captured there stays valid.
    RequestHold hold(NetClient().PostForm(url, {{wire::kSaveField, std::move(data)}}));
    wf::HttpRequest* request = &hold.Get();
    // Done covers failure as well as success; Ok tells them apart afterwards.
    co_await wf::WaitUntil([request] { return request->Done(); });
    if (!request->Ok()) {
        // The game goes on, also after an exit save: the next save tries again.
        // A player who asked to leave or log out must hear that it did not happen.
        wf::Log::Info(request->Error());
        // Empty marks an ordinary save, whose failure is only logged.
        if (exitGameType != ExitGameType::Empty) {
            Views().ShowInformation(TextType::InformationErrorTitle,
                                    hub_ ? hub_->m_TextConfig.GetText(TextType::Config62) : std::string(), 2);
        }
        co_return;
    }
    // Reached only after a successful post, so the game never quits here on an upload that failed.
    switch (exitGameType) {
        case ExitGameType::Empty:
            break;
        case ExitGameType::Offline:
            wf::Application::Quit();
            break;
        case ExitGameType::Logout: {
            // The login and the local settings are cleared before Quit, which comes last so that
            // the logout is complete when the game closes.
            wf::StoreService::Shared().Logout();
            wf::Settings::Shared().SetString("LoginState", "");
            AppInfo::DeletePlayerSettings();
            wf::Application::Quit();
            break;
        }
    }
}

void RequestClient::SendGet(const std::string& url, CallbackFun5 fun, int value) {
    // GetRequest takes its url by value: the routine can outlive this call, and a reference to the
    // caller's string could dangle.
    owner_.StartRoutine(GetRequest(url, std::move(fun), value));
}

void RequestClient::SendUpload(const std::string& url, const std::string& data, ExitGameType exitGameType) {
    owner_.StartRoutine(Upload(url, data, exitGameType));
}

void RequestClient::GetTimestamp() {
    wf::Log::Info("GetTimestamp");
    SendGet(RequestUrl::Fill(AppInfo::SERVER_TIMESTAMP_URL(), {wf::Application::Version()}),
            [this](bool ret, const std::string& str, int) { CallGetTimestamp(ret, str); }, 0);
}

void RequestClient::CallGetTimestamp(bool ret, const std::string& str) {
    if (ret) clock_.Resync(str);  // a failure was logged by the request; an unreadable reply changes nothing
}
