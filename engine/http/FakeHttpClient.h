// FakeHttpClient: a scripted HttpClient for tests. Replies are scripted by
// URL prefix or exact URL and used in the order scripted; every request is
// recorded. A reply is chosen when the request is sent and completes on the
// next Poll() (or, with a delay, on the first Poll once the fake's clock has
// moved that far). A reply that takes longer than the time-out, or never
// comes, fails on the first Poll after the time-out like a lost connection.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/http/HttpClient.h"

namespace wf {

struct FakeReply {
    int64_t status = 200;
    std::string body;
    std::string error;  // non-empty: the request fails with this text
    double delay = 0;   // seconds of the fake's clock before the reply arrives

    static FakeReply Ok(std::string body) { return {200, std::move(body), {}, 0}; }
    // An error status (400 and above) fails with its standard text, keeping the body.
    static FakeReply Status(int64_t status, std::string body = {});
    // No reply at all (refused, unreachable): status 0.
    static FakeReply Fail(std::string error) { return {0, {}, std::move(error), 0}; }
    static FakeReply Never() { return {200, {}, {}, std::numeric_limits<double>::infinity()}; }
    FakeReply After(double seconds) && {
        delay = seconds;
        return std::move(*this);
    }
};

struct FakeRecord {
    HttpMethod method;
    std::string url;
    HttpForm form;
};

class FakeHttpClient : public HttpClient {
public:
    FakeHttpClient() = default;
    ~FakeHttpClient() override;

    // Used by one request whose URL starts with `prefix`.
    void Reply(std::string prefix, FakeReply reply);
    // Used by one request for exactly `url`.
    void ReplyExact(std::string url, FakeReply reply);
    // Used by every request whose URL starts with `prefix`.
    void ReplyAlways(std::string prefix, FakeReply reply);
    // Requests nothing matches fail with "No scripted reply" unless this is set.
    void SetUnscripted(FakeReply reply) { unscripted_ = std::move(reply); }

    const std::vector<FakeRecord>& Requests() const { return records_; }
    void ClearRequests() { records_.clear(); }

    // The fake's clock: moved by Advance, or read from an injected source
    // (e.g. the engine's clock in a headless run).
    void Advance(double seconds) { manual_now_ += seconds; }
    void SetClock(std::function<double()> now) { clock_ = std::move(now); }
    double Now() const { return clock_ ? clock_() : manual_now_; }

    void Poll() override;

private:
    struct Script {
        bool exact;
        bool always;
        std::string url;
        FakeReply reply;
    };
    struct Pending {
        HttpRequestPtr request;
        FakeReply reply;
        double sent_at;
        double timeout;
    };

    void Start(const HttpRequestPtr& request) override;
    void Abort(HttpRequest& request) override;
    FakeReply Take(const std::string& url);

    std::vector<Script> scripts_;
    FakeReply unscripted_ = FakeReply::Fail("No scripted reply");
    std::vector<FakeRecord> records_;
    std::vector<Pending> pending_;
    double manual_now_ = 0;
    std::function<double()> clock_;
};

}  // namespace wf
