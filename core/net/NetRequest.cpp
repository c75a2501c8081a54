/*
 * Runs one GET on the shared client as a coroutine: the hold owns the transfer, the routine sleeps
 * until it is done, and one of two branches reports the outcome.
 */
#include "core/net/NetRequest.h"

#include "core/net/AppInfo.h"
#include "core/net/RequestUrl.h"
#include "engine/Log.h"


wf::HttpClient& NetClient() {
    wf::HttpClient& client = wf::HttpClient::Shared();
    client.SetTimeout(AppInfo::RequestTimeout());
    return client;
}

wf::Routine GetRoutine(std::string url, CallbackFun5 fun, int value, std::function<void()> after) {
    RequestHold hold(NetClient().Get(url));
    wf::HttpRequest* request = &hold.Get();
    // The captured raw pointer stays valid during the wait because the hold lives in the
    // coroutine's frame.
    co_await wf::WaitUntil([request] { return request->Done(); });
    if (request->Ok()) {
        if (fun) fun(true, request->Body(), value);
        if (after) after();
        co_return;
    }
    if (fun) fun(false, request->Error(), value);
    if (after) after();
    // The address without its signature: signatures are never logged.
    wf::Log::Error("error:" + request->Error() + "," + std::to_string(request->Status()) + "," +
                   RequestUrl::Redacted(url));
}
