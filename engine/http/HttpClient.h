// HttpClient: asynchronous GET and URL-encoded form POST behind an interface,
// driven from the main loop by Poll(). Nothing here blocks: a request is sent,
// the caller holds its handle, and the outcome is filled in (and the optional
// callback run, on the main thread) by a later Poll().
//
// Outcome of a finished request: Ok() when a reply came with a status below
// 400. An HTTP error status, no connection, a time-out or a cancel give
// Ok() == false with an error text; Status() is 0 when no reply came. The
// body of an error reply is still in Body().
//
// Implementations: CurlHttpClient (libcurl multi interface) and
// FakeHttpClient (scripted, for tests). The game reaches the client through
// Shared(); tests swap in a fake with SetShared().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wf {

enum class HttpMethod { Get, Post };

// Form fields, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

class HttpClient;

class HttpRequest {
public:
    using Callback = std::function<void(HttpRequest&)>;

    HttpRequest(HttpMethod method, std::string url, HttpForm form, Callback done);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    HttpMethod Method() const { return method_; }
    const std::string& Url() const { return url_; }
    const HttpForm& Form() const { return form_; }

    bool Done() const { return done_; }
    bool Ok() const { return done_ && error_.empty(); }
    bool Cancelled() const { return cancelled_; }
    const std::string& Body() const { return body_; }
    const std::string& Error() const { return error_; }
    int64_t Status() const { return status_; }

    // Replaces the completion callback; it runs only if the request has not finished yet.
    void SetCallback(Callback done) { callback_ = std::move(done); }
    // Stops the transfer. The request ends not Ok with the error "Request cancelled";
    // its callback is not run. Nothing happens when it has already finished.
    void Cancel();

private:
    friend class HttpClient;

    HttpMethod method_;
    std::string url_;
    HttpForm form_;
    Callback callback_;
    HttpClient* owner_ = nullptr;  // set while in flight
    bool done_ = false;
    bool cancelled_ = false;
    int64_t status_ = 0;
    std::string body_;
    std::string error_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

class HttpClient {
public:
    static constexpr double kDefaultTimeout = 30.0;

    virtual ~HttpClient() = default;

    // The game's client: a CurlHttpClient made on first use unless one was set.
    static HttpClient& Shared();
    // Installs `client` as the shared one and returns the previous one (may be null).
    // Null goes back to a CurlHttpClient made on next use.
    static std::shared_ptr<HttpClient> SetShared(std::shared_ptr<HttpClient> client);
    // Polls the shared client when one exists; the main loop calls it once per frame.
    static void PollShared();

    HttpRequestPtr Get(std::string url, HttpRequest::Callback done = {});
    // Body is the fields as name=value pairs joined by '&', both percent-encoded.
    HttpRequestPtr PostForm(std::string url, HttpForm fields, HttpRequest::Callback done = {});

    // Advances every transfer and finishes those that completed, running their
    // callbacks. Never blocks. Requests sent from a callback finish on a later Poll.
    virtual void Poll() = 0;

    // Applies to requests sent afterwards; a request that takes longer fails like a
    // lost connection. 0 means no limit.
    void SetTimeout(double seconds) { timeout_ = seconds; }
    double Timeout() const { return timeout_; }
    size_t InFlight() const { return in_flight_.size(); }

    // "HTTP/1.1 404 Not Found": the error text of an error status when the server gave none.
    static std::string StatusErrorText(int64_t status);
    // The encoded form body: a=1&b=x%20y
    static std::string EncodeForm(const HttpForm& fields);

protected:
    HttpClient() = default;

    // Begins the transfer of a request that was just sent.
    virtual void Start(const HttpRequestPtr& request) = 0;
    // Drops the transfer of a request that is being cancelled.
    virtual void Abort(HttpRequest& request) = 0;

    // Records the outcome and runs the callback; ignored when the request already
    // ended (cancelled by an earlier callback of the same Poll).
    void Finish(const HttpRequestPtr& request, int64_t status, std::string body, std::string error);
    // Cancels everything in flight; implementations call it from their destructor.
    void CancelAll();

private:
    friend class HttpRequest;
    HttpRequestPtr Send(HttpRequestPtr request);
    void Cancel(HttpRequest& request);

    double timeout_ = kDefaultTimeout;
    std::vector<HttpRequestPtr> in_flight_;
};

}  // namespace wf
