#include "server/WebServer.h"

#include <httplib.h>
#include <sys/socket.h>

namespace wf::server {

// The library listens with a backlog of 5, so a burst of new connections loses
// SYNs and waits a second for the retry; the socket is re-listened wider.
class WebServer::Listener : public httplib::Server {
public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

WebServer::WebServer(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version,
                     LogSink log)
    : http_(std::make_unique<Listener>()),
      routes_(storage, std::move(signature), clock, std::move(version), std::move(log)) {
    routes_.Register(*http_);
    // Without it small replies wait for the peer's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    // The library's default adds SO_REUSEPORT, which lets a second server take the same
    // port silently and share the traffic; a taken port must be an error instead.
    http_->set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_->set_keep_alive_max_count(1000);
    http_->set_read_timeout(10);
    http_->set_write_timeout(10);
}

WebServer::~WebServer() { Stop(); }

int WebServer::Bind(const std::string& host, int port) {
    int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound > 0) http_->WidenBacklog();
    return bound;
}

bool WebServer::Run() { return http_->listen_after_bind(); }

void WebServer::Start() {
    ended_ = false;
    thread_ = std::thread([this] {
        Run();
        ended_ = true;
    });
    // Stop does nothing to a listener that has not begun, so begin before returning.
    while (!http_->is_running() && !ended_) std::this_thread::yield();
}

void WebServer::Stop() {
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace wf::server
