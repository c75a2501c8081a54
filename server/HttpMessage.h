// HttpMessage: a request as Routes sees it (already read whole by the
// connection) and the reply it gives back. Free of the network library, so the
// routes run on the storage workers and are easy to drive in tests.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wf::server {

struct HttpRequest {
    std::string method;       // "GET", "HEAD", "POST", ...
    std::string path;         // percent-decoded, without the query
    std::multimap<std::string, std::string> params;  // the decoded query, sorted by key
    std::string contentType;
    std::string body;

    // Splits a request target into the decoded path and query.
    void SetTarget(std::string_view target);

    bool HasParam(const std::string& key) const { return params.count(key) != 0; }
    std::size_t ParamCount(const std::string& key) const { return params.count(key); }
    // The first value given for `key`, "" when absent.
    std::string Param(const std::string& key) const;
};

struct HttpReply {
    int status = 200;
    std::string contentType;
    std::string body;
};

// Percent-decoding as browsers and the game's client encode: %XX is a byte
// (a malformed escape stays as it is), "+" is a space when `plusAsSpace`.
std::string DecodeUrl(std::string_view text, bool plusAsSpace);

// "key=value&..." into decoded pairs; empty pieces and empty keys are skipped.
std::multimap<std::string, std::string> ParseQuery(std::string_view text);

}  // namespace wf::server
