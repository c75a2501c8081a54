// Routes: the game's HTTP API. Every request is checked whole before anything
// is read or changed: texts must be UTF-8, the signed endpoints need a player
// id, the time and a signature that matches. Refusals are JSON objects with a
// non-"OK" `ret`, a `msg` for people and an HTTP error status, so the game
// never takes a refused upload for a saved one; outcomes the game shows to the
// player (gift codes, a short balance) are ordinary replies.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "server/ServerClock.h"
#include "server/Signature.h"
#include "server/Storage.h"
#include "server/VersionRecord.h"

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace wf::server {

using LogSink = std::function<void(std::string_view)>;
using VersionSource = std::function<VersionRecord()>;

class Routes {
public:
    static constexpr std::size_t kMaxBody = 4 * 1024 * 1024;

    Routes(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version, LogSink log);

    void Register(httplib::Server& server);

private:
    struct Signed {
        std::string id;
        std::string v;
    };

    void CheckAnti(const httplib::Request& req, httplib::Response& res);
    void Timestamp(const httplib::Request& req, httplib::Response& res);
    void UserData(const httplib::Request& req, httplib::Response& res);
    void GetPlayerData(const httplib::Request& req, httplib::Response& res);
    void SetPlayerData(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader);

    void GiftReply(const Signed& who, httplib::Response& res);

    // Checks the query of a signed request for operation `op` (empty: any);
    // on a fault the refusal is written and nothing is returned.
    std::optional<Signed> Authenticate(const httplib::Request& req, httplib::Response& res, std::string_view op);
    // Every query value is UTF-8 and no key is given twice.
    bool CheckQuery(const httplib::Request& req, httplib::Response& res);
    void Refuse(const httplib::Request& req, httplib::Response& res, int status, const char* code,
                std::string_view message);

    Storage& storage_;
    Signature signature_;
    const ServerClock& clock_;
    VersionSource version_;
    LogSink log_;
};

}  // namespace wf::server
