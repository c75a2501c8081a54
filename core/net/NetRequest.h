// NetRequest: what every web API request of the game shares: the engine's
// shared HTTP client with the "RequestTimeout" setting, the hold that cancels a
// request whose routine ends early, and the GET routine.
#pragma once

#include <functional>
#include <string>

#include "core/state/Callbacks.h"
#include "engine/Routine.h"
#include "engine/http/HttpClient.h"

// The shared client, its time-out set from the settings (a request that takes
// longer fails like a lost connection).
wf::HttpClient& NetClient();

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

// One GET, as a routine for a component to start: `fun(true, body, value)` on
// success, else `fun(false, error, value)` and the error-level line "error:" +
// error + "," + status + "," + url (the url with its signature hidden).
// `after`, when given, runs after the callback in both outcomes (before the
// error line). Nothing is retried.
wf::Routine GetRoutine(std::string url, CallbackFun5 fun, int value, std::function<void()> after = {});
