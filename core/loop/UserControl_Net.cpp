// UserControl: the web API client and the server clock: signed addresses, the
// GET and upload routines on the engine's HTTP client, the clock request.
#include <openssl/rand.h>

#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/net/LoginControl.h"
#include "core/net/RequestUrl.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/http/HttpClient.h"

namespace {

constexpr const char* kDeviceIdKey = "TQGUID";

// Holds a request for its routine; a routine ended early (its object gone)
// takes its transfer with it. A plain class with a raw pointer for the wait:
// GCC 12 mis-destroys aggregates and init-captures inside coroutines.
class RequestHold {
public:
    explicit RequestHold(wf::HttpRequestPtr request) : request_(std::move(request)) {}
    ~RequestHold() {
        if (request_ && !request_->Done()) request_->Cancel();
    }
    RequestHold(const RequestHold&) = delete;
    RequestHold& operator=(const RequestHold&) = delete;
    wf::HttpRequest& Get() const { return *request_; }

private:
    wf::HttpRequestPtr request_;
};

wf::HttpClient& Client() {
    wf::HttpClient& client = wf::HttpClient::Shared();
    client.SetTimeout(AppInfo::RequestTimeout());
    return client;
}

// "Android_" + a random (version 4) GUID as 32 lower-case hex digits; empty
// when the system cannot give random bytes.
std::string NewDeviceId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = "Android_";
    for (unsigned char b : bytes) {
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

}  // namespace

std::string UserControl::GetGUID() {
    if (LoginControl::Instance && !LoginControl::Instance->OpenID.empty()) return LoginControl::Instance->OpenID;
    wf::Settings& settings = wf::Settings::Shared();
    std::string id = settings.GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    id = NewDeviceId();
    if (id.empty()) {
        wf::Log::Error("GetGUID: no random bytes for a device id");
        return id;
    }
    settings.SetString(kDeviceIdKey, id);
    wf::Log::Error("New:" + id);
    return id;
}

std::string UserControl::GetUrl(const std::string& url, const std::string& value) {
    return RequestUrl::Build(url, GetGUID(), value, m_Timestamp.GetTime(), wf::Application::Version(),
                             m_UData.MagicBottle, AppInfo::SignPieces());
}

wf::Routine UserControl::GetRequest(std::string url, CallbackFun5 fun, int value) {
    RequestHold hold(Client().Get(url));
    wf::HttpRequest* request = &hold.Get();
    co_await wf::WaitUntil([request] { return request->Done(); });
    if (request->Ok()) {
        if (fun) fun(true, request->Body(), value);
        co_return;
    }
    if (fun) fun(false, request->Error(), value);
    // The address without its signature: signatures are never logged.
    wf::Log::Error("error:" + request->Error() + "," + std::to_string(request->Status()) + "," +
                   RequestUrl::Redacted(url));
}

wf::Routine UserControl::Upload(std::string url, std::string data, ExitGameType exitGameType) {
    RequestHold hold(Client().PostForm(url, {{"myField", std::move(data)}}));
    wf::HttpRequest* request = &hold.Get();
    co_await wf::WaitUntil([request] { return request->Done(); });
    if (!request->Ok()) {
        // The game goes on, also after an exit save: the next save tries again.
        wf::Log::Info(request->Error());
        co_return;
    }
    switch (exitGameType) {
        case ExitGameType::Empty:
            break;
        case ExitGameType::Offline:
            wf::Application::Quit();
            break;
        case ExitGameType::Logout: {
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
