#include "server/WebServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <fmt/format.h>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/TextChecks.h"

namespace wf::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;

constexpr std::uint32_t kHeaderLimit = 16 * 1024;
constexpr std::size_t kReadChunk = 16 * 1024;
// After a reply that closes the connection, what the client still sends is read
// and dropped for this long, so the close does not reset the reply away.
constexpr auto kLinger = std::chrono::seconds(2);
constexpr auto kPurgeEvery = std::chrono::hours(1);

std::string_view View(beast::string_view text) { return std::string_view(text.data(), text.size()); }

bool Quiet(const beast::error_code& ec) {
    return ec == beast::error::timeout || ec == http::error::end_of_stream || ec == asio::error::eof ||
           ec == asio::error::operation_aborted || ec == asio::error::connection_reset ||
           ec == http::error::partial_message || ec == asio::error::broken_pipe;
}

}  // namespace

class Session;

class WebServer::Core {
public:
    Core(Storage& storage, Routes routes, LogSink log, ConnectionLimits limits, const ServerClock& clock)
        : storage(storage), clock(clock), routes(std::move(routes)), log(std::move(log)), limits(limits),
          workers(static_cast<std::size_t>(std::max(1, limits.storageThreads))) {}
    ~Core() { Stop(); }

    int Bind(const std::string& host, int port);
    void Start();
    void Stop();
    void Forget(Session* session, const std::string& address);
    // A request handed to the routes, and its reply handed back: Stop waits for
    // every reply, which an upload may give from the thread that commits it.
    void Began();
    void Ended();

    Storage& storage;
    const ServerClock& clock;
    Routes routes;
    LogSink log;
    const ConnectionLimits limits;

private:
    void Accept();
    void Admit(tcp::socket socket);
    void SchedulePurge(std::chrono::steady_clock::duration after);

    std::mutex mutex_;
    std::condition_variable ended_;
    std::unordered_map<Session*, std::weak_ptr<Session>> sessions_;
    std::unordered_map<std::string, int> perAddress_;
    std::unordered_set<std::string> refusing_;  // addresses at their cap, logged once
    bool started_ = false;
    bool stopping_ = false;
    int answering_ = 0;  // requests with the routes
    std::condition_variable answered_;

    // Declared after what the sessions touch when they go: sessions still queued
    // at the end are destroyed with the context.
    asio::io_context io_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    tcp::acceptor acceptor_{io_};
    asio::steady_timer purge_{io_};
    std::vector<std::thread> threads_;

public:
    asio::thread_pool workers;
};

// One client connection: waits for a request (idle deadline), reads its
// headers (header deadline) and body (request deadline), lets a worker answer
// it and writes the reply; everything on the connection's own strand.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(WebServer::Core& core, tcp::socket socket, std::string address)
        : core_(core), stream_(std::move(socket)), address_(std::move(address)) {}
    ~Session() { core_.Forget(this, address_); }

    asio::any_io_executor Executor() { return stream_.get_executor(); }
    void Start() { Await(); }

    // From Stop: a connection between requests closes now; one in the middle
    // of a request answers it and closes then.
    void Shutdown() {
        stopping_ = true;
        if (state_ == State::Waiting || state_ == State::Header) stream_.cancel();
    }

private:
    enum class State { Waiting, Header, Body, Working, Writing, Closing, Closed };

    const ConnectionLimits& Limits() const { return core_.limits; }

    void Await() {
        state_ = State::Waiting;
        if (stopping_) return Close();
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        // The announced length is checked by hand once the headers are in, so the
        // refusal can name the path; the limit guards chunked bodies.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        if (buffer_.size() > 0) {
            started_ = Steady::now();
            return ReadHeader();
        }
        stream_.expires_after(Limits().idleTimeout);
        stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](beast::error_code ec,
                                                                                          std::size_t n) {
            if (ec) return self->Close();
            self->buffer_.commit(n);
            self->started_ = Steady::now();
            self->ReadHeader();
        });
    }

    void ReadHeader() {
        state_ = State::Header;
        if (stopping_) return Close();
        stream_.expires_at(started_ + Limits().headerTimeout);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
    }

    void OnHeader(beast::error_code ec) {
        if (ec) {
            if (Quiet(ec)) return Close();
            return Refuse(400);
        }
        const auto& message = parser_->get();
        if (parser_->content_length() && *parser_->content_length() > Routes::kMaxBody) return Refuse(413);
        if (parser_->is_done()) return Dispatch();
        parser_->body_limit(Routes::kMaxBody);
        if (beast::iequals(message[http::field::expect], "100-continue")) {
            state_ = State::Writing;
            stream_.expires_after(Limits().writeTimeout);
            static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            return asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                         if (ec) return self->Close();
                                         self->ReadBody();
                                     });
        }
        ReadBody();
    }

    void ReadBody() {
        state_ = State::Body;
        stream_.expires_at(started_ + Limits().requestTimeout);
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec == http::error::body_limit) return self->Refuse(413);
            if (ec) return Quiet(ec) ? self->Close() : self->Refuse(400);
            self->Dispatch();
        });
    }

    // The decoded path of the request being read, for a refusal's log line.
    std::string Path() const {
        HttpRequest request;
        request.SetTarget(parser_ ? View(parser_->get().target()) : std::string_view());
        return request.path;
    }

    // The rest of what the client sends is not read: the connection closes after the reply.
    void Refuse(int status) {
        unread_ = true;
        Reply(core_.routes.Unreadable(status, Path()), true);
    }

    void Dispatch() {
        state_ = State::Working;
        stream_.expires_never();
        auto& message = parser_->get();
        HttpRequest request;
        request.method = std::string(message.method_string());
        request.SetTarget(View(message.target()));
        request.contentType = std::string(message[http::field::content_type]);
        request.body = std::move(message.body());
        keepAlive_ = message.keep_alive();
        head_ = message.method() == http::verb::head;
        auto executor = stream_.get_executor();
        core_.Began();
        asio::post(core_.workers, [self = shared_from_this(), request = std::move(request), executor,
                                   work = asio::make_work_guard(executor)]() mutable {
            Session* session = self.get();
            session->core_.routes.Handle(request, [self = std::move(self), executor, work](HttpReply reply) mutable {
                WebServer::Core& core = self->core_;
                asio::post(executor, [self = std::move(self), reply = std::move(reply)]() mutable {
                    self->Reply(std::move(reply), false);
                });
                core.Ended();
            });
        });
    }

    void Reply(HttpReply reply, bool mustClose) {
        state_ = State::Writing;
        ++served_;
        closeAfter_ = mustClose || !keepAlive_ || stopping_ || served_ >= Limits().requestsPerConnection;
        std::string connection =
            closeAfter_ ? std::string("Connection: close\r\n")
                        : fmt::format("Keep-Alive: timeout={}, max={}\r\n",
                                      std::chrono::duration_cast<std::chrono::seconds>(Limits().idleTimeout).count(),
                                      Limits().requestsPerConnection - served_ + 1);
        header_ = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nContent-Type: {}\r\n{}\r\n", reply.status,
                              View(http::obsolete_reason(http::int_to_status(reply.status))),
                              reply.body.size(), reply.contentType, connection);
        reply_ = std::move(reply);
        std::array<asio::const_buffer, 2> buffers{asio::buffer(header_),
                                                  head_ ? asio::const_buffer() : asio::buffer(reply_.body)};
        stream_.expires_after(Limits().writeTimeout);
        asio::async_write(stream_, buffers, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->reply_ = HttpReply();
            if (ec) return self->Close();
            if (self->closeAfter_) return self->unread_ ? self->Linger() : self->Close();
            self->Await();
        });
    }

    // After a refusal, what the client still sends is read and dropped for a while, so
    // closing with unread data does not reset the connection before the reply is read.
    void Linger() {
        state_ = State::Closing;
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(kLinger);
        Drain();
    }

    void Drain() {
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(kReadChunk),
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec) return self->Close();
                                    self->Drain();
                                });
    }

    void Close() {
        if (state_ == State::Closed) return;
        state_ = State::Closed;
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

    WebServer::Core& core_;
    beast::tcp_stream stream_;
    std::string address_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    State state_ = State::Waiting;
    Steady::time_point started_;
    std::string header_;
    HttpReply reply_;
    int served_ = 0;
    bool keepAlive_ = true;
    bool head_ = false;
    bool closeAfter_ = false;
    bool unread_ = false;
    bool stopping_ = false;
};

int WebServer::Core::Bind(const std::string& host, int port) {
    beast::error_code ec;
    tcp::resolver resolver(io_);
    auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service,
                                  ec);
    if (ec || found.empty()) return -1;
    tcp::endpoint endpoint = found.begin()->endpoint();
    acceptor_.open(endpoint.protocol(), ec);
    // SO_REUSEADDR only: a port another server listens on must be an error, never shared.
    if (!ec) acceptor_.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        beast::error_code ignored;
        acceptor_.close(ignored);
        return -1;
    }
    return acceptor_.local_endpoint().port();
}

void WebServer::Core::Start() {
    {
        std::lock_guard lock(mutex_);
        if (started_) return;
        started_ = true;
    }
    work_.emplace(io_.get_executor());
    if (acceptor_.is_open()) Accept();
    SchedulePurge(std::chrono::seconds(0));
    for (int i = 0; i < std::max(1, limits.ioThreads); ++i) threads_.emplace_back([this] { io_.run(); });
}

void WebServer::Core::SchedulePurge(std::chrono::steady_clock::duration after) {
    purge_.expires_after(after);
    purge_.async_wait([this](beast::error_code ec) {
        if (ec) return;
        auto work = asio::make_work_guard(io_);
        asio::post(workers, [this, work] {
            try {
                if (int purged = storage.PurgeDeleted(clock.Now()); purged > 0)
                    log(fmt::format("forgot {} deleted player states past their grace period", purged));
            } catch (const std::exception& e) {
                log(fmt::format("purging deleted player states: {}", e.what()));
            }
        });
        SchedulePurge(kPurgeEvery);
    });
}

void WebServer::Core::Accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
        if (!ec) {
            Admit(std::move(socket));
            return Accept();
        }
        // Out of file descriptors or the like: try again shortly instead of spinning.
        log(fmt::format("accepting a connection: {}", ec.message()));
        auto retry = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(100));
        retry->async_wait([this, retry](beast::error_code waited) {
            if (!waited && acceptor_.is_open()) Accept();
        });
    });
}

void WebServer::Core::Admit(tcp::socket socket) {
    beast::error_code ec;
    // Without it small replies wait for the peer's delayed acknowledgement.
    socket.set_option(tcp::no_delay(true), ec);
    std::string address = socket.remote_endpoint(ec).address().to_string();
    if (ec) return;
    std::shared_ptr<Session> session;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        int& open = perAddress_[address];
        if (open >= limits.connectionsPerAddress) {
            if (refusing_.insert(address).second)
                log(fmt::format("refusing connections from {}: {} are open", address, open));
            return;  // the socket closes as it goes
        }
        ++open;
        session = std::make_shared<Session>(*this, std::move(socket), address);
        sessions_[session.get()] = session;
    }
    session->Start();
}

void WebServer::Core::Forget(Session* session, const std::string& address) {
    std::lock_guard lock(mutex_);
    sessions_.erase(session);
    if (auto found = perAddress_.find(address); found != perAddress_.end()) {
        if (--found->second < limits.connectionsPerAddress) refusing_.erase(address);
        if (found->second == 0) perAddress_.erase(found);
    }
    if (sessions_.empty()) ended_.notify_all();
}

void WebServer::Core::Stop() {
    std::vector<std::shared_ptr<Session>> open;
    {
        std::lock_guard lock(mutex_);
        if (!started_ || stopping_) return;
        stopping_ = true;
        for (auto& [raw, weak] : sessions_)
            if (auto session = weak.lock()) open.push_back(std::move(session));
    }
    // Outside the lock: the last reference to a session may go here, and it takes the lock to leave.
    for (auto& session : open) asio::post(session->Executor(), [session] { session->Shutdown(); });
    open.clear();
    asio::post(io_, [this] {
        beast::error_code ignored;
        acceptor_.close(ignored);
        purge_.cancel();
    });
    work_.reset();
    {
        std::unique_lock lock(mutex_);
        ended_.wait_for(lock, limits.shutdownGrace, [this] { return sessions_.empty(); });
    }
    io_.stop();  // whatever is still open past the grace period
    for (auto& thread : threads_) thread.join();
    threads_.clear();
    workers.join();
    // A reply still to come would be posted to the context after it is gone.
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return answering_ == 0; });
}

void WebServer::Core::Began() {
    std::lock_guard lock(mutex_);
    ++answering_;
}

void WebServer::Core::Ended() {
    std::lock_guard lock(mutex_);
    if (--answering_ == 0) answered_.notify_all();
}

WebServer::WebServer(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version,
                     LogSink log, ConnectionLimits limits)
    : core_(std::make_shared<Core>(storage, Routes(storage, std::move(signature), clock, std::move(version), log),
                                   log, limits, clock)) {}

WebServer::~WebServer() { Stop(); }

int WebServer::Bind(const std::string& host, int port) { return core_->Bind(host, port); }
void WebServer::Start() { core_->Start(); }
void WebServer::Stop() { core_->Stop(); }

}  // namespace wf::server
