// UserControl: the web API client and the server clock: signed addresses, the
// GET and upload routines on the engine's HTTP client, the clock request.
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/net/LoginControl.h"
#include "core/net/NetRequest.h"
#include "core/net/RequestUrl.h"
#include "core/net/UtilsManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/http/HttpClient.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "platform/StoreService.h"
#include "tables/GameConfig.h"
#include "wire/Endpoints.h"

std::string UserControl::GetGUID() {
    if (LoginControl::Instance && !LoginControl::Instance->OpenID.empty()) return LoginControl::Instance->OpenID;
    return UtilsManager::GetGUID();
}

std::string UserControl::GetUserName() {
    if (LoginControl::Instance && !LoginControl::Instance->UserName.empty()) return LoginControl::Instance->UserName;
    return AppInfo::APP_NAME;
}

std::string UserControl::GetUrl(const std::string& url, const std::string& value) {
    return RequestUrl::Build(url, GetGUID(), value, m_Timestamp.GetTime(), wf::Application::Version(),
                             m_UData.MagicBottle, AppInfo::SignPieces());
}

wf::Routine UserControl::GetRequest(std::string url, CallbackFun5 fun, int value) {
    return GetRoutine(std::move(url), std::move(fun), value);
}

wf::Routine UserControl::Upload(std::string url, std::string data, ExitGameType exitGameType) {
    // Counted for as long as the routine lives, whichever way it ends.
    struct InFlight {
        int& count;
        explicit InFlight(int& c) : count(c) { ++count; }
        ~InFlight() { --count; }
    } inFlight(m_UploadsInFlight);
    RequestHold hold(NetClient().PostForm(url, {{wire::kSaveField, std::move(data)}}));
    wf::HttpRequest* request = &hold.Get();
    co_await wf::WaitUntil([request] { return request->Done(); });
    if (!request->Ok()) {
        // The game goes on, also after an exit save: the next save tries again.
        // A player who asked to leave or log out must hear that it did not happen.
        wf::Log::Info(request->Error());
        if (exitGameType != ExitGameType::Empty) {
            if (auto* tips = UIControl::Find<TipsView>(ViewType::TipsView)) {
                tips->ShowInformation(TextType::InformationErrorTitle,
                                      GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(TextType::Config62)
                                                           : std::string(),
                                      2);
            }
        }
        co_return;
    }
    switch (exitGameType) {
        case ExitGameType::Empty:
            break;
        case ExitGameType::Offline:
            wf::Application::Quit();
            break;
        case ExitGameType::Logout: {
            wf::StoreService::Shared().Logout();
            wf::Settings::Shared().SetString("LoginState", "");
            AppInfo::DeletePlayerSettings();
            wf::Application::Quit();
            break;
        }
    }
}

void UserControl::SendGet(const std::string& url, CallbackFun5 fun, int value) {
    StartRoutine(GetRequest(url, std::move(fun), value));
}

void UserControl::SendGet(const std::string& url, void (UserControl::*handler)(bool, const std::string&, int),
                          int value) {
    // Routines end with the controller, so the callback never outlives it.
    SendGet(url, [this, handler](bool ret, const std::string& str, int v) { (this->*handler)(ret, str, v); }, value);
}

void UserControl::GetTimestamp() {
    wf::Log::Info("GetTimestamp");
    SendGet(RequestUrl::Fill(AppInfo::SERVER_TIMESTAMP_URL(), {wf::Application::Version()}),
            &UserControl::CallGetTimestamp, 0);
}

void UserControl::CallGetTimestamp(bool ret, const std::string& str, int /*value*/) {
    if (ret) m_Timestamp.Resync(str);  // a failure was logged by the request; an unreadable reply changes nothing
}
