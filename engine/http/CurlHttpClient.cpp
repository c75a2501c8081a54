/*
 * Runs HTTP requests side by side on one libcurl multi handle. Start configures an easy handle for
 * a request and adds it to the multi handle; Poll drives all transfers, turns the completed ones
 * into outcomes and passes those to Finish. A request that cannot be started takes the same way
 * out through unstarted_, so its failure also arrives from Poll and not from inside the sending
 * call.
 */
#include "engine/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace wf {

// Everything libcurl needs for one request. It holds raw pointers to this object and to its body,
// statusLine and errorBuffer, so a Transfer must keep its address while its handle is in use; that
// is why transfers_ stores unique_ptrs.
struct CurlHttpClient::Transfer {
    HttpRequestPtr request;
    CURL* easy = nullptr;
    std::string body;
    std::string statusLine;  // of the last response (after redirects)
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Called once per chunk of the reply. Returning any other number than the bytes received makes
// libcurl abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Called once per header line. Each response in a redirect chain begins with its own status line,
// which overwrites the previous one.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
            line.remove_suffix(1);
        }
        *static_cast<std::string*>(user) = std::string(line);
    }
    return size * count;
}

// The error text of a reply with an error status: the server's status line
// ("HTTP/1.1 404 Not Found"), or the standard one when it sent a bare code.
std::string StatusError(const std::string& statusLine, int64_t status) {
    size_t space = statusLine.find(' ');
    // A reason needs a second space: "HTTP/1.1 404 Not Found" has one, "HTTP/2 404" does not.
    // OnHeader trims trailing spaces, so "HTTP/2 404 " counts as bare too.
    bool hasReason = space != std::string::npos && statusLine.find(' ', space + 1) != std::string::npos;
    return hasReason ? statusLine : HttpClient::StatusErrorText(status);
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    // Global set-up belongs to the process, not to a client, so further clients skip it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Done here because virtual calls from the base destructor would no longer reach this class's
    // Abort, and before the cleanup of the multi handle, from which easy handles must be removed
    // first.
    CancelAll();
    unstarted_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

void CurlHttpClient::Start(const HttpRequestPtr& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = multi_ ? curl_easy_init() : nullptr;
    if (!transfer->easy) {
        unstarted_.emplace_back(request, "Could not start the HTTP request");
        return;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->statusLine);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Neither the address nor a redirect may lead to file:, ftp: or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Wrenfell");
    if (Timeout() > 0) {
        // Rounded up because libcurl takes 0 as no time-out at all: 0.0004 seconds becomes 1 ms.
        const double ms = std::min(std::ceil(Timeout() * 1000.0), 1e12);  // a huge setting must not overflow
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
    }
    if (request->Method() == HttpMethod::Post) {
        std::string body = EncodeForm(request->Form());
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once. The
        // copy is needed because body goes out of scope before the transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        // No "Expect: 100-continue" on large saves: some servers never answer it, costing a second each time.
        transfer->headers = curl_slist_append(nullptr, "Expect:");
        // libcurl does not copy the list, so the Transfer keeps it until the handle has been
        // cleaned up.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    // On failure the handle never joined the multi handle, so it is freed directly and not through
    // Remove.
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        unstarted_.emplace_back(request, "Could not start the HTTP request");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

// Detaches the handle before freeing it. The erase destroys the Transfer itself, so the reference
// must not be used after this call.
void CurlHttpClient::Remove(Transfer& transfer) {
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

// A request is in at most one of the two lists. One whose outcome Poll has already collected is in
// neither, and nothing happens here.
void CurlHttpClient::Abort(HttpRequest& request) {
    std::erase_if(unstarted_, [&](const auto& entry) { return entry.first.get() == &request; });
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const std::unique_ptr<Transfer>& t) { return t->request.get() == &request; });
    if (it != transfers_.end()) Remove(**it);
}

void CurlHttpClient::Poll() {
    if (polling_) return;  // a callback polling again must not re-enter libcurl
    polling_ = true;

    struct Outcome {
        HttpRequestPtr request;
        int64_t status;
        std::string body;
        std::string error;
    };
    std::vector<Outcome> finished;
    for (auto& [request, error] : unstarted_) finished.push_back({request, 0, {}, error});
    unstarted_.clear();

    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int queued = 0;
        // Removing a handle invalidates its message, so everything is read from it before Remove
        // at the end of the pass.
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            long code = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            Outcome outcome{transfer->request, code, std::move(transfer->body), {}};
            if (message->data.result != CURLE_OK) {
                // A time-out or a broken connection: no usable reply, whatever arrived.
                outcome.status = 0;
                // Part of a body may have arrived before the failure; it is dropped so that it
                // can't pass for a full reply.
                outcome.body.clear();
                outcome.error = transfer->errorBuffer[0] ? transfer->errorBuffer
                                                         : curl_easy_strerror(message->data.result);
            } else if (code >= 400) {
                outcome.error = StatusError(transfer->statusLine, code);
            }
            finished.push_back(std::move(outcome));
            Remove(*transfer);
        }
    }

    // Callbacks last: they may send or cancel requests.
    for (Outcome& outcome : finished) {
        Finish(outcome.request, outcome.status, std::move(outcome.body), std::move(outcome.error));
    }
    polling_ = false;
}

}  // namespace wf
