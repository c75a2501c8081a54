// WebServer: the HTTP listener around Routes, event-driven: a few I/O threads
// serve every connection, so no client, idle or slow, holds a thread; the
// routes (and so all storage work) run on a small pool of workers. Bind first
// (port 0 picks a free one, for tests), then Start; Stop stops taking
// connections, lets the requests in flight finish and closes the rest.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/Routes.h"

namespace wf::server {

struct ConnectionLimits {
    // From the first byte of a request to the end of its headers.
    std::chrono::milliseconds headerTimeout = std::chrono::seconds(10);
    // From the first byte of a request to the end of its body.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(60);
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(5);
    // How long a reply may take to go out.
    std::chrono::milliseconds writeTimeout = std::chrono::seconds(30);
    // How long Stop waits for the requests in flight.
    std::chrono::milliseconds shutdownGrace = std::chrono::seconds(30);
    int requestsPerConnection = 1000;
    int connectionsPerAddress = 256;
    int ioThreads = 4;
    int storageThreads = 8;
};

class WebServer {
public:
    WebServer(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version, LogSink log,
              ConnectionLimits limits = {});
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // The bound port, or -1 when the address cannot be bound.
    int Bind(const std::string& host, int port);
    void Start();
    void Stop();

    class Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace wf::server
