#include "server/Routes.h"

#include <httplib.h>

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>
#include <set>

#include "server/GiftCodes.h"
#include "server/TextChecks.h"

namespace wf::server {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// One JSON reply object, written member by member in the order the client declares them.
class JsonReply {
public:
    explicit JsonReply(std::string_view ret) {
        writer_.StartObject();
        Text("ret", ret);
    }
    JsonReply& Text(const char* key, std::string_view value) {
        writer_.Key(key);
        writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        return *this;
    }
    JsonReply& Int(const char* key, std::int64_t value) {
        writer_.Key(key);
        writer_.Int64(value);
        return *this;
    }
    JsonReply& Clock(const ServerClock& clock) {
        std::int64_t now = clock.Now();
        return Int("timestamp", now).Int("dayOfYear", clock.DayOf(now).dayOfYear);
    }
    JsonReply& User(const UserInfo& info) {
        writer_.Key("userInfo");
        writer_.StartObject();
        Int("FirstStartTimer", info.FirstStartTimer);
        Int("LastStartDay", info.LastStartDay);
        Int("AccumulatedDays", info.AccumulatedDays);
        Int("MagicBottle", info.MagicBottle);
        Int("DailyRewardsCount", info.DailyRewardsCount);
        Int("DailyRewardsDay", info.DailyRewardsDay);
        Int("CumulativeConsumption", info.CumulativeConsumption);
        writer_.EndObject();
        return *this;
    }
    void Send(httplib::Response& res, int status = 200) {
        writer_.EndObject();
        res.status = status;
        res.set_content(buffer_.GetString(), buffer_.GetSize(), kJson);
    }

private:
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// The signed query keys and the informational ones the client adds.
const std::set<std::string, std::less<>> kSingleKeys = {"o", "id", "v", "t", "s", "b", "e"};

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    auto value = TextChecks::ParseInteger(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The one field of an URL-encoded form, or nothing when it is absent or given twice.
std::optional<std::string> FormField(const std::string& body, std::string_view name) {
    std::optional<std::string> found;
    std::size_t at = 0;
    while (at <= body.size()) {
        std::size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        std::string_view pair(body.data() + at, end - at);
        std::size_t eq = pair.find('=');
        std::string key = httplib::detail::decode_url(std::string(pair.substr(0, eq)), true);
        if (key == name) {
            if (found) return std::nullopt;
            found = eq == std::string_view::npos ? std::string()
                                                 : httplib::detail::decode_url(std::string(pair.substr(eq + 1)), true);
        }
        at = end + 1;
    }
    return found;
}

}  // namespace

Routes::Routes(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version, LogSink log)
    : storage_(storage), signature_(std::move(signature)), clock_(clock), version_(std::move(version)),
      log_(std::move(log)) {}

void Routes::Register(httplib::Server& server) {
    // A failure of the store answers 500 and leaves nothing half done (each change is one transaction).
    auto guard = [this](auto handler) {
        return [this, handler](const httplib::Request& req, httplib::Response& res, auto&&... rest) {
            try {
                (this->*handler)(req, res, rest...);
            } catch (const std::exception& e) {
                log_(fmt::format("{}: {}", req.path, e.what()));
                Refuse(req, res, 500, "error_server", "the server could not complete the request");
            }
        };
    };
    server.Get("/api/check_anti.php", guard(&Routes::CheckAnti));
    server.Get("/api/timestamp.php", guard(&Routes::Timestamp));
    server.Get("/api/UserData.php", guard(&Routes::UserData));
    server.Get("/api/GetPlayerData.php", guard(&Routes::GetPlayerData));
    server.Post("/api/SetPlayerData.php",
                [handler = guard(&Routes::SetPlayerData)](const httplib::Request& req, httplib::Response& res,
                                                          const httplib::ContentReader& reader) {
                    handler(req, res, reader);
                });
    server.set_payload_max_length(kMaxBody);
    server.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request& req,
                                                                         httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        if (res.status == 413)
            Refuse(req, res, 413, "error_size", "the request body is larger than 4 MiB");
        else if (res.status == 404 || res.status == 405)
            Refuse(req, res, res.status, "error_path", "no such endpoint");
        else
            Refuse(req, res, res.status, "error_request", "the request could not be read");
        return httplib::Server::HandlerResponse::Handled;
    }));
}

void Routes::Refuse(const httplib::Request& req, httplib::Response& res, int status, const char* code,
                    std::string_view message) {
    // The path only: the query holds the signature.
    log_(fmt::format("refused {} {}: {}", status, req.path, message));
    JsonReply(code).Text("msg", message).Int("value", 0).Clock(clock_).Send(res, status);
}

bool Routes::CheckQuery(const httplib::Request& req, httplib::Response& res) {
    for (const auto& [key, value] : req.params) {
        if (!TextChecks::IsUtf8(key) || !TextChecks::IsUtf8(value)) {
            Refuse(req, res, 400, "error_param", "query values must be UTF-8 text");
            return false;
        }
        if (kSingleKeys.count(key) && req.get_param_value_count(key) > 1) {
            Refuse(req, res, 400, "error_param", fmt::format("parameter {} is given more than once", key));
            return false;
        }
    }
    return true;
}

std::optional<Routes::Signed> Routes::Authenticate(const httplib::Request& req, httplib::Response& res,
                                                   std::string_view op) {
    if (!CheckQuery(req, res)) return std::nullopt;
    if (!op.empty() && req.get_param_value("o") != op) {
        Refuse(req, res, 400, "error_op", "unknown operation");
        return std::nullopt;
    }
    for (const char* key : {"id", "v", "t", "s"}) {
        if (!req.has_param(key)) {
            Refuse(req, res, 400, "error_param", fmt::format("parameter {} is missing", key));
            return std::nullopt;
        }
    }
    Signed who{req.get_param_value("id"), req.get_param_value("v")};
    std::string t = req.get_param_value("t"), s = req.get_param_value("s");
    if (!TextChecks::IsPlayerId(who.id)) {
        Refuse(req, res, 400, "error_param", "id is not a player id");
        return std::nullopt;
    }
    if (!TextChecks::ParseInteger(t)) {
        Refuse(req, res, 400, "error_param", "t is not a whole number");
        return std::nullopt;
    }
    if (req.has_param("e") && !TextChecks::ParseInteger(req.get_param_value("e"))) {
        Refuse(req, res, 400, "error_param", "e is not a whole number");
        return std::nullopt;
    }
    if (!TextChecks::IsSha1Hex(s) || !signature_.Matches(t, who.id, who.v, s)) {
        Refuse(req, res, 403, "error_sign", "the signature does not match");
        return std::nullopt;
    }
    return who;
}

void Routes::CheckAnti(const httplib::Request& req, httplib::Response& res) {
    if (!CheckQuery(req, res)) return;
    res.set_content(version_().ToJson(), kJson);
}

void Routes::Timestamp(const httplib::Request& req, httplib::Response& res) {
    if (!CheckQuery(req, res)) return;
    std::int64_t now = clock_.Now();
    res.set_content(fmt::format("{},{}", now, clock_.DayOf(now).dayOfYear), "text/plain; charset=utf-8");
}

void Routes::UserData(const httplib::Request& req, httplib::Response& res) {
    static const std::set<std::string, std::less<>> kOps = {"getinfo", "delcurrency", "deluser", "clearuser",
                                                             "submit_check"};
    std::string op = req.get_param_value("o");
    if (!kOps.count(op)) {
        if (CheckQuery(req, res)) Refuse(req, res, 400, "error_op", "unknown operation");
        return;
    }
    auto who = Authenticate(req, res, op);
    if (!who) return;
    std::int64_t now = clock_.Now();
    ServerDay today = clock_.DayOf(now);

    if (op == "getinfo") {
        JsonReply("OK").Int("value", 0).Clock(clock_).User(storage_.StartSession(who->id, now, today)).Send(res);
    } else if (op == "delcurrency") {
        auto delta = ParseInt32(who->v);
        if (!delta) return Refuse(req, res, 400, "error_param", "v is not a whole number");
        BalanceChange change = storage_.ChangeBalance(who->id, *delta, now, today);
        if (!change.applied) {
            log_(fmt::format("refused {}: the balance would leave its range", req.path));
            JsonReply("error_balance")
                .Text("msg", "not enough magic bottles")
                .Int("value", 0)
                .Clock(clock_)
                .User(change.info)
                .Send(res);
            return;
        }
        JsonReply("OK").Int("value", *delta).Clock(clock_).User(change.info).Send(res);
    } else if (op == "deluser") {
        // Supporter rewards are granted by the operator, never on the client's word: the balance stays.
        if (!ParseInt32(who->v)) return Refuse(req, res, 400, "error_param", "v is not a whole number");
        JsonReply("OK").Int("value", 0).Clock(clock_).User(storage_.Account(who->id, now, today)).Send(res);
    } else if (op == "clearuser") {
        storage_.ClearPlayer(who->id);
        JsonReply("OK").Int("value", 0).Clock(clock_).Send(res);
    } else {
        GiftReply(*who, res);
    }
}

void Routes::GiftReply(const Signed& who, httplib::Response& res) {
    GiftRedemption redemption;  // a text that cannot be a code is simply not one
    if (TextChecks::IsGiftCode(who.v)) {
        std::int64_t now = clock_.Now();
        redemption = storage_.RedeemGift(who.id, who.v, now, clock_.DayOf(now));
    }
    bool known = redemption.outcome != GiftOutcome::Unknown;
    JsonReply reply(GiftCodes::ReplyCode(redemption.outcome));
    reply.Text("type", known ? GiftCodes::TypeName(redemption.gift.type) : "")
        .Text("id", known ? redemption.gift.code : "")
        .Text("value", redemption.outcome == GiftOutcome::Granted ? std::to_string(redemption.gift.amount) : "0");
    if (redemption.outcome == GiftOutcome::Granted) reply.User(redemption.info);
    reply.Send(res);
}

void Routes::GetPlayerData(const httplib::Request& req, httplib::Response& res) {
    auto who = Authenticate(req, res, "json");
    if (!who) return;
    std::optional<std::string> text = storage_.LoadSave(who->id);
    JsonReply("OK").Int("value", 0).Clock(clock_).Text("data", text ? *text : std::string()).Send(res);
}

void Routes::SetPlayerData(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    // The body is read first, whole, so the connection stays in step even when the request is refused.
    std::string body;
    bool tooLarge = false;
    auto receive = [&](const char* data, std::size_t size) {
        if (body.size() + size > kMaxBody) {
            tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    };
    // A multipart body is read through its own parser (and refused below), the rest as it comes.
    bool read = req.is_multipart_form_data()
                    ? reader([](const httplib::MultipartFormData&) { return true; }, receive)
                    : reader(receive);
    if (tooLarge || res.status == 413)
        return Refuse(req, res, 413, "error_size", "the request body is larger than 4 MiB");
    std::string type = req.get_header_value("Content-Type");
    if (!type.empty() && type.rfind("application/x-www-form-urlencoded", 0) != 0)
        return Refuse(req, res, 415, "error_param", "the body must be an URL-encoded form");
    if (!read) return Refuse(req, res, 400, "error_request", "the request body could not be read");

    auto who = Authenticate(req, res, "json");
    if (!who) return;
    std::optional<std::string> text = FormField(body, "myField");
    if (!text || text->empty()) return Refuse(req, res, 400, "error_param", "myField is missing, empty or repeated");
    if (!TextChecks::IsUtf8(*text)) return Refuse(req, res, 400, "error_param", "myField must be UTF-8 text");
    // Not parsed (the game's text is not strict JSON), but garbage must not replace a save.
    if (text->front() != '{' || text->back() != '}')
        return Refuse(req, res, 400, "error_param", "myField must hold the saved state object");
    storage_.StoreSave(who->id, *text, clock_.Now());
    JsonReply("OK").Int("value", 0).Clock(clock_).Send(res);
}

}  // namespace wf::server
