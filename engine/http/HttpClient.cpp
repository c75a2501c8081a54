/*
 * Takes a request from Get or PostForm through Send, which registers it and hands it to the
 * implementation's Start, to one of two ends: Finish with an outcome, or Cancel without a
 * callback. Both ends clear owner_, set done_ and drop the request from in_flight_, so it ends
 * once. Nothing here locks, so the calls and the shared pointer belong to one thread.
 */
#include "engine/http/HttpClient.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/UrlEncode.h"

namespace wf {

namespace {
std::shared_ptr<HttpClient> g_shared;
}  // namespace

HttpRequest::HttpRequest(HttpMethod method, std::string url, HttpForm form, Callback done)
    : method_(method), url_(std::move(url)), form_(std::move(form)), callback_(std::move(done)) {}

// owner_ is null before Send and after either end, so cancelling an unsent or finished request
// does nothing.
void HttpRequest::Cancel() {
    if (owner_) owner_->Cancel(*this);
}

HttpClient& HttpClient::Shared() {
    if (!g_shared) g_shared = std::make_shared<CurlHttpClient>();
    return *g_shared;
}

// After the swap the parameter holds the previous client. Its unfinished requests stay with it and
// are not moved to the new one.
std::shared_ptr<HttpClient> HttpClient::SetShared(std::shared_ptr<HttpClient> client) {
    std::swap(g_shared, client);
    return client;
}

void HttpClient::PollShared() {
    // Held for the call: a callback may swap the shared client.
    if (std::shared_ptr<HttpClient> client = g_shared) client->Poll();
}

HttpRequestPtr HttpClient::Get(std::string url, HttpRequest::Callback done) {
    return Send(std::make_shared<HttpRequest>(HttpMethod::Get, std::move(url), HttpForm{}, std::move(done)));
}

HttpRequestPtr HttpClient::PostForm(std::string url, HttpForm fields, HttpRequest::Callback done) {
    return Send(std::make_shared<HttpRequest>(HttpMethod::Post, std::move(url), std::move(fields), std::move(done)));
}

HttpRequestPtr HttpClient::Send(HttpRequestPtr request) {
    request->owner_ = this;
    // Listed before Start, so an implementation that finishes the request inside Start can still
    // have it removed.
    in_flight_.push_back(request);
    Start(request);
    return request;
}

void HttpClient::Finish(const HttpRequestPtr& request, int64_t status, std::string body, std::string error) {
    if (request->done_) return;
    request->owner_ = nullptr;
    std::erase(in_flight_, request);
    request->done_ = true;
    request->status_ = status;
    request->body_ = std::move(body);
    request->error_ = std::move(error);
    // Moved to a local, so a callback that calls SetCallback does not destroy the function being
    // run.
    HttpRequest::Callback callback = std::move(request->callback_);
    if (!callback) return;
    // One faulty callback must not keep the others of this Poll from running.
    try {
        callback(*request);
    } catch (const std::exception& e) {
        Log::Error(std::string("HTTP callback failed: ") + e.what());
    } catch (...) {
        Log::Error("HTTP callback failed");
    }
}

void HttpClient::Cancel(HttpRequest& request) {
    Abort(request);
    request.owner_ = nullptr;
    request.done_ = true;
    request.cancelled_ = true;
    request.status_ = 0;
    request.error_ = "Request cancelled";
    request.callback_ = nullptr;
    // Comes last because the list may hold the final reference, and erasing it then destroys the
    // request.
    std::erase_if(in_flight_, [&](const HttpRequestPtr& r) { return r.get() == &request; });
}

void HttpClient::CancelAll() {
    // A copy, since each Cancel erases from in_flight_.
    std::vector<HttpRequestPtr> all = in_flight_;
    for (const HttpRequestPtr& request : all) request->Cancel();
}

std::string HttpClient::StatusErrorText(int64_t status) {
    struct Reason {
        int64_t status;
        const char* text;
    };
    static constexpr Reason kReasons[] = {
        {400, "Bad Request"},          {401, "Unauthorized"},        {403, "Forbidden"},
        {404, "Not Found"},            {405, "Method Not Allowed"},  {408, "Request Timeout"},
        {409, "Conflict"},             {413, "Payload Too Large"},   {429, "Too Many Requests"},
        {500, "Internal Server Error"}, {502, "Bad Gateway"},        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    std::string text = "HTTP/1.1 " + std::to_string(status);
    for (const Reason& reason : kReasons) {
        if (reason.status == status) return text + " " + reason.text;
    }
    // A status outside the table gets no reason: 418 gives "HTTP/1.1 418".
    return text;
}

std::string HttpClient::EncodeForm(const HttpForm& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least "=", so body is empty only before the first.
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    return body;
}

}  // namespace wf
