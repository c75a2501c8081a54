// Routes: the game's HTTP API. Every request is checked whole before anything
// is read or changed: texts must be UTF-8, the signed endpoints need a player
// id, the time and a signature that matches. Refusals are JSON objects with a
// non-"OK" `ret`, a `msg` for people and an HTTP error status, so the game
// never takes a refused upload for a saved one; outcomes the game shows to the
// player (gift codes, a short balance) are ordinary replies.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "server/HttpMessage.h"
#include "server/ServerClock.h"
#include "server/Signature.h"
#include "server/Storage.h"
#include "server/VersionRecord.h"

namespace wf::server {

using LogSink = std::function<void(std::string_view)>;
using VersionSource = std::function<VersionRecord()>;

class Routes {
public:
    static constexpr std::size_t kMaxBody = 4 * 1024 * 1024;

    Routes(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version, LogSink log);

    // Answers one request read whole; storage work happens here, so the
    // connections call it from the storage workers. Never throws.
    HttpReply Handle(const HttpRequest& req);
    // The same, with the reply handed to `answer`: an upload's once its save is on
    // the disk (maybe on another thread), so no thread waits for the disk meanwhile.
    void Handle(const HttpRequest& req, std::function<void(HttpReply)> answer);
    // The refusal of a request the connection could not read (413, 400), for
    // `path` ("" when not even the request line was read). Touches no storage.
    HttpReply Unreadable(int status, const std::string& path);

private:
    struct Signed {
        std::string id;
        std::string v;
    };
    struct Upload {
        std::string id;
        std::string text;
    };

    void CheckAnti(const HttpRequest& req, HttpReply& res);
    void Timestamp(const HttpRequest& req, HttpReply& res);
    void UserData(const HttpRequest& req, HttpReply& res);
    void GetPlayerData(const HttpRequest& req, HttpReply& res);
    void SetPlayerData(const HttpRequest& req, HttpReply& res);
    // The player and the text of an upload that may be stored; on a fault the refusal is written.
    std::optional<Upload> CheckUpload(const HttpRequest& req, HttpReply& res);
    // The reply to a stored upload.
    void Saved(HttpReply& res);
    // The reply to a request the store failed, logged.
    void Failed(const std::string& path, const std::exception& e, HttpReply& res);

    void GiftReply(const Signed& who, HttpReply& res);
    // A line of the operator's audit trail: what was done to whose account, and how it ended.
    void Audit(std::string_view op, const std::string& id, std::string_view detail, std::string_view result);

    // Checks the query of a signed request for operation `op` (empty: any);
    // on a fault the refusal is written and nothing is returned.
    std::optional<Signed> Authenticate(const HttpRequest& req, HttpReply& res, std::string_view op);
    // Every query value is UTF-8 and no key is given twice.
    bool CheckQuery(const HttpRequest& req, HttpReply& res);
    void Refuse(const std::string& path, HttpReply& res, int status, const char* code, std::string_view message);

    Storage& storage_;
    Signature signature_;
    const ServerClock& clock_;
    VersionSource version_;
    LogSink log_;
};

}  // namespace wf::server
