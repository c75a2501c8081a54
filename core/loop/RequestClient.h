// RequestClient: the web API client of the running game: the signed
// addresses for the player, the GET and upload routines on the engine's
// shared HTTP client (time-out from the "RequestTimeout" setting, 30 s by
// default; nothing is retried), and the server clock. Its routines run on the
// component it is given, so they end with it.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/Callbacks.h"
#include "core/state/GameEnums.h"
#include "engine/Routine.h"

namespace wf {
class Component;
}
class GameConfig;
class Timestamp;
class UserInfo;

class RequestClient {
public:
    RequestClient(wf::Component& owner, Timestamp& clock, const UserInfo& account, GameConfig* const& hub)
        : owner_(owner), clock_(clock), account_(account), hub_(hub) {}

    // A signed template (AppInfo) filled for this player: the server time is
    // read once for the address and the signature; `e` is the balance now.
    std::string GetUrl(const std::string& url, const std::string& value) const;
    // One GET: `fun(true, body, value)` on success, else `fun(false, error,
    // value)` and the log line "error:" + error + "," + status + "," + url
    // (the url with its signature hidden). `fun` may be empty.
    wf::Routine GetRequest(std::string url, CallbackFun5 fun, int value);
    // Posts `data` as the form field "myField". On success: Offline quits,
    // Logout ends the store's login, deletes the player's settings and quits;
    // a failure is logged and the game goes on.
    wf::Routine Upload(std::string url, std::string data, ExitGameType exitGameType);
    // Starts GetRequest on the owner.
    void SendGet(const std::string& url, CallbackFun5 fun, int value);
    // Starts Upload on the owner.
    void SendUpload(const std::string& url, const std::string& data, ExitGameType exitGameType);
    // Uploads started and not yet answered.
    int UploadsInFlight() const { return uploadsInFlight_; }

    // Requests the server clock; the reply resynchronises the clock.
    void GetTimestamp();
    // "seconds,dayOfYear"; a failed or unreadable reply leaves the clock running.
    void CallGetTimestamp(bool ret, const std::string& str);

    // The player id: OpenID of LoginControl (the store's id once signed in,
    // the device id before); without a LoginControl, the device id.
    static std::string GetGUID();
    // The player's name: UserName of LoginControl; the game's title without one.
    static std::string GetUserName();

private:
    wf::Component& owner_;
    Timestamp& clock_;
    const UserInfo& account_;
    GameConfig* const& hub_;
    int uploadsInFlight_ = 0;
};
