/*
 * Answers requests from a list of scripted replies instead of a network. Start records each
 * request and picks its reply at once; Poll delivers it through Finish when its delay, or the
 * time-out, has passed on the Now() clock.
 */
#include "engine/http/FakeHttpClient.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace wf {

FakeReply FakeReply::Status(int64_t status, std::string body) {
    FakeReply reply{status, std::move(body), {}, 0};
    if (status >= 400) reply.error = HttpClient::StatusErrorText(status);
    return reply;
}

// Called here while this class's Abort can still be reached by virtual calls.
FakeHttpClient::~FakeHttpClient() { CancelAll(); }

void FakeHttpClient::Reply(std::string prefix, FakeReply reply) {
    scripts_.push_back({false, false, std::move(prefix), std::move(reply)});
}

void FakeHttpClient::ReplyExact(std::string url, FakeReply reply) {
    scripts_.push_back({true, false, std::move(url), std::move(reply)});
}

void FakeHttpClient::ReplyAlways(std::string prefix, FakeReply reply) {
    scripts_.push_back({false, true, std::move(prefix), std::move(reply)});
}

// The first match in the order of scripting wins. Two one-time replies for the same address are
// therefore given in turn, while a ReplyAlways entry hides later ones that match the same address.
FakeReply FakeHttpClient::Take(const std::string& url) {
    auto it = std::find_if(scripts_.begin(), scripts_.end(), [&](const Script& script) {
        return script.exact ? url == script.url : url.starts_with(script.url);
    });
    if (it == scripts_.end()) {
        Log::Warning("FakeHttpClient: no scripted reply for " + url);
        return unscripted_;
    }
    // Copied before the erase, which invalidates the iterator.
    FakeReply reply = it->reply;
    if (!it->always) scripts_.erase(it);
    return reply;
}

void FakeHttpClient::Start(const HttpRequestPtr& request) {
    records_.push_back({request->Method(), request->Url(), request->Form()});
    pending_.push_back({request, Take(request->Url()), Now(), Timeout()});
}

void FakeHttpClient::Abort(HttpRequest& request) {
    std::erase_if(pending_, [&](const Pending& p) { return p.request.get() == &request; });
}

void FakeHttpClient::Poll() {
    // Only requests sent before this Poll may finish in it.
    std::vector<Pending> due;
    const double now = Now();
    std::erase_if(pending_, [&](const Pending& p) {
        const double elapsed = now - p.sent_at;
        const bool timesOut = p.timeout > 0 && p.reply.delay > p.timeout;
        // With a time-out of 2 and a delay of 5 the request fails after 2 seconds; a delay equal
        // to the time-out still gets its reply.
        if (timesOut ? elapsed < p.timeout : elapsed < p.reply.delay) return false;
        due.push_back(p);
        if (timesOut) {
            auto ms = static_cast<long long>(std::llround(p.timeout * 1000.0));
            due.back().reply = FakeReply::Fail("Operation timed out after " + std::to_string(ms) +
                                               " milliseconds with 0 bytes received");
        }
        return true;
    });
    // Runs after pending_ has been updated, so callbacks can send or cancel requests without
    // disturbing the erase.
    for (Pending& p : due) Finish(p.request, p.reply.status, std::move(p.reply.body), std::move(p.reply.error));
}

}  // namespace wf
