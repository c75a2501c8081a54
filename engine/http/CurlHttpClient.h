// CurlHttpClient: the real HTTP client on libcurl's multi interface. Every
// transfer advances inside Poll() without blocking (name lookups run on
// libcurl's resolver thread); no signals are used, so it is safe in a
// program with other threads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/http/HttpClient.h"

namespace wf {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Poll() override;

private:
    struct Transfer;

    void Start(const HttpRequestPtr& request) override;
    void Abort(HttpRequest& request) override;
    void Remove(Transfer& transfer);

    void* multi_ = nullptr;  // CURLM*, kept out of the header
    std::vector<std::unique_ptr<Transfer>> transfers_;
    // Requests that could not even be started; they fail on the next Poll.
    std::vector<std::pair<HttpRequestPtr, std::string>> unstarted_;
    bool polling_ = false;
};

}  // namespace wf
