// WebServer: the HTTP listener around Routes. Bind first (port 0 picks a free
// one, for tests), then Run on this thread or Start a thread of its own; Stop
// ends it and waits for the requests in flight.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/Routes.h"

namespace wf::server {

class WebServer {
public:
    WebServer(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version, LogSink log);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // The bound port, or -1 when the address cannot be bound.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when it could not listen.
    bool Run();
    void Start();
    void Stop();

    class Listener;

private:
    std::unique_ptr<Listener> http_;
    Routes routes_;
    std::thread thread_;
    std::atomic<bool> ended_{false};
};

}  // namespace wf::server
