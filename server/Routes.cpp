/*
 * Answers the game's HTTP endpoints: a request is matched to a handler by path and method, its
 * query is checked, signed operations are authenticated, and the store is then asked to read or
 * change the player's data. Helpers that can refuse fill the reply themselves and return false or
 * nothing, so a caller only has to return. Uploads can also finish later through a callback,
 * sharing their checks and their success reply with the direct path. Exceptions caught on either
 * path are logged in detail and answered with a general message.
 */
#include "server/Routes.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>
#include <set>

#include "server/GiftCodes.h"
#include "server/TextChecks.h"
#include "wire/Endpoints.h"
#include "wire/Replies.h"

namespace wf::server {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// One JSON reply object, written member by member in the order the client declares them.
class JsonReply {
public:
    // Opens the object and writes the result code first. Every chain must end in one Send or
    // SendWithLiteral, since only these close the object and fill the reply.
    explicit JsonReply(std::string_view ret) {
        writer_.StartObject();
        Text(wire::kRetKey, ret);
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
    // Both members come from one reading of the clock, so the timestamp and the day cannot fall on
    // different sides of midnight.
    JsonReply& Clock(const ServerClock& clock) {
        std::int64_t now = clock.Now();
        return Int(wire::kTimestampKey, now).Int(wire::kDayOfYearKey, clock.DayOf(now).dayOfYear);
    }
    JsonReply& User(const UserInfo& info) {
        writer_.Key(wire::kUserInfoKey);
        writer_.StartObject();
        Int(wire::kFirstStartTimerKey, info.FirstStartTimer);
        Int(wire::kLastStartDayKey, info.LastStartDay);
        Int(wire::kAccumulatedDaysKey, info.AccumulatedDays);
        Int(wire::kMagicBottleKey, info.MagicBottle);
        Int(wire::kDailyRewardsCountKey, info.DailyRewardsCount);
        Int(wire::kDailyRewardsDayKey, info.DailyRewardsDay);
        Int(wire::kCumulativeConsumptionKey, info.CumulativeConsumption);
        writer_.EndObject();
        return *this;
    }
    // Ends the object with a last member whose value is a JSON string literal made
    // earlier (quotes included), spliced in as bytes.
    void SendWithLiteral(HttpReply& res, std::string_view key, std::string_view literal) {
        writer_.EndObject();
        // The constructor has already written a member, so the head is never a bare brace and the
        // comma added below is valid JSON. The literal goes in unescaped and must already be
        // well-formed.
        std::string_view head(buffer_.GetString(), buffer_.GetSize() - 1);  // without the closing brace
        res.contentType = kJson;
        // The 5 counts the punctuation added: comma and quote, quote and colon, closing brace.
        res.body.reserve(head.size() + key.size() + literal.size() + 5);
        res.body.append(head).append(",\"").append(key).append("\":").append(literal).append("}");
    }
    void Send(HttpReply& res, int status = 200) {
        writer_.EndObject();
        res.status = status;
        res.contentType = kJson;
        res.body.assign(buffer_.GetString(), buffer_.GetSize());
    }

private:
    // Declared before the writer, which is built on it; members are initialized in this order.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// The signed query keys and the informational ones the client adds.
const std::set<std::string, std::less<>> kSingleKeys = {wire::kOpKey,   wire::kIdKey,        wire::kValueKey,
                                                         wire::kTimeKey, wire::kSignatureKey, wire::kBuildKey,
                                                         wire::kBalanceKey};

// The range is tested before narrowing: 2147483648 gives nothing instead of wrapping to a negative
// number.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    auto value = TextChecks::ParseInteger(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The one field of an URL-encoded form, or nothing when it is absent or given twice.
std::optional<std::string> FormField(const std::string& body, std::string_view name) {
    // Tells an absent field from an empty one: "name=" and a bare "name" both give an empty
    // string. A second occurrence gives nothing even if both values are equal, so no choice
    // between them is needed.
    std::optional<std::string> found;
    std::size_t at = 0;
    while (at <= body.size()) {
        std::size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        std::string_view pair(body.data() + at, end - at);
        std::size_t eq = pair.find('=');
        // Names are compared after decoding, so an escaped spelling of the field also counts, both
        // as a match and as a repeat.
        if (DecodeUrl(pair.substr(0, eq), true) == name) {
            if (found) return std::nullopt;
            found = eq == std::string_view::npos ? std::string() : DecodeUrl(pair.substr(eq + 1), true);
        }
        at = end + 1;
    }
    return found;
}

}  // namespace

Routes::Routes(Storage& storage, Signature signature, const ServerClock& clock, VersionSource version, LogSink log)
    : storage_(storage), signature_(std::move(signature)), clock_(clock), version_(std::move(version)),
      log_(std::move(log)) {}

// Answers a request completely before returning, uploads included.
HttpReply Routes::Handle(const HttpRequest& req) {
    using Handler = void (Routes::*)(const HttpRequest&, HttpReply&);
    struct Route {
        const char* path;
        bool post;
        Handler handler;
    };
    static constexpr Route kRoutes[] = {
        {wire::kCheckAntiPath, false, &Routes::CheckAnti},
        {wire::kTimestampPath, false, &Routes::Timestamp},
        {wire::kUserDataPath, false, &Routes::UserData},
        {wire::kGetPlayerDataPath, false, &Routes::GetPlayerData},
        {wire::kSetPlayerDataPath, true, &Routes::SetPlayerData},
    };
    HttpReply res;
    // HEAD takes the same routes as GET and gets the same reply, body included.
    bool get = req.method == "GET" || req.method == "HEAD";
    if (!get && req.method != "POST") {
        Refuse(req.path, res, 400, wire::kErrorRequest, "the request could not be read");
        return res;
    }
    for (const Route& route : kRoutes) {
        // Skips the route when the method does not fit: for a GET, get is true and a route with
        // post false goes on to its handler. A known path with the wrong method therefore ends in
        // the 404 below.
        if (req.path != route.path || route.post == get) continue;
        // A failure of the store answers 500 and leaves nothing half done (each change is one transaction).
        try {
            (this->*route.handler)(req, res);
        } catch (const std::exception& e) {
            Failed(req.path, e, res);
        }
        return res;
    }
    Refuse(req.path, res, 404, wire::kErrorPath, "no such endpoint");
    return res;
}

// Only a POST to the upload path goes to the store asynchronously; every other request is answered
// before this returns.
void Routes::Handle(const HttpRequest& req, std::function<void(HttpReply)> answer) {
    if (req.method != "POST" || req.path != wire::kSetPlayerDataPath) return answer(Handle(req));
    HttpReply res;
    try {
        std::optional<Upload> upload = CheckUpload(req, res);
        // A refused upload is answered at once, with the reply CheckUpload has filled, and the
        // store is not touched.
        if (!upload) return answer(std::move(res));
        // The callback may run after this call has returned, so it holds its own copy of the path
        // and owns the answer function. It also uses this object, which must outlive the stores
        // still pending.
        storage_.StoreSaveAsync(upload->id, upload->text, clock_.Now(),
                                [this, path = req.path, answer = std::move(answer)](std::exception_ptr error) {
                                    // A reply of its own, because the outer one may be gone by
                                    // now.
                                    HttpReply res;
                                    try {
                                        // Rethrowing turns the stored pointer back into an
                                        // exception whose message can be logged by the same
                                        // handler as a direct failure.
                                        if (error) std::rethrow_exception(error);
                                        Saved(res);
                                    } catch (const std::exception& e) {
                                        Failed(path, e, res);
                                    }
                                    answer(std::move(res));
                                });
    } catch (const std::exception& e) {
        Failed(req.path, e, res);
        answer(std::move(res));
    }
}

// The exception's message goes to the log alone; the client gets a fixed sentence.
void Routes::Failed(const std::string& path, const std::exception& e, HttpReply& res) {
    log_(fmt::format("{}: {}", TextChecks::ForLog(path), e.what()));
    // Drops whatever the handler had filled in before it threw.
    res = HttpReply();
    Refuse(path, res, 500, wire::kErrorServer, "the server could not complete the request");
}

// Builds the refusal for a request that never reaches Handle. A 413 has its own code and names the
// limit; other statuses share one text.
HttpReply Routes::Unreadable(int status, const std::string& path) {
    HttpReply res;
    if (status == 413)
        Refuse(path, res, 413, wire::kErrorSize, "the request body is larger than 4 MiB");
    else
        Refuse(path, res, status, wire::kErrorRequest, "the request could not be read");
    return res;
}

// The same message goes to the log and to the client, so it must hold nothing the client should
// not read.
void Routes::Refuse(const std::string& path, HttpReply& res, int status, const char* code, std::string_view message) {
    // The path only: the query holds the signature.
    log_(fmt::format("refused {} {}: {}", status, TextChecks::ForLog(path), message));
    JsonReply(code).Text(wire::kMsgKey, message).Int(wire::kValueMember, 0).Clock(clock_).Send(res, status);
}

// The detail brings its own leading space: " v=5" gives "id=... v=5 at ...", while an empty one
// leaves no gap.
void Routes::Audit(std::string_view op, const std::string& id, std::string_view detail, std::string_view result) {
    log_(fmt::format("audit: {} id={}{} at {}: {}", op, TextChecks::ForLog(id), detail, clock_.Now(), result));
}

// Single keys may appear only once because Param returns one value: with "v=1&v=2" it would be
// unclear which one was meant. Repeats of other keys are let through.
bool Routes::CheckQuery(const HttpRequest& req, HttpReply& res) {
    for (const auto& [key, value] : req.params) {
        if (!TextChecks::IsUtf8(key) || !TextChecks::IsUtf8(value)) {
            Refuse(req.path, res, 400, wire::kErrorParam, "query values must be UTF-8 text");
            return false;
        }
        if (kSingleKeys.count(key) && req.ParamCount(key) > 1) {
            Refuse(req.path, res, 400, wire::kErrorParam, fmt::format("parameter {} is given more than once", key));
            return false;
        }
    }
    return true;
}

// Returns the player id and v only once the signature matches t, id and v; otherwise the reply
// already holds the refusal. The checks run from the form of the query to the signature, so a
// malformed request gets a 400 and only a wrong signature a 403.
std::optional<Routes::Signed> Routes::Authenticate(const HttpRequest& req, HttpReply& res,
                                                   std::string_view op) {
    if (!CheckQuery(req, res)) return std::nullopt;
    // An empty op skips this test.
    if (!op.empty() && req.Param(wire::kOpKey) != op) {
        Refuse(req.path, res, 400, wire::kErrorOp, "unknown operation");
        return std::nullopt;
    }
    // This asks only for presence: a key given with an empty value passes here and is left to the
    // checks below.
    for (const char* key : {wire::kIdKey, wire::kValueKey, wire::kTimeKey, wire::kSignatureKey}) {
        if (!req.HasParam(key)) {
            Refuse(req.path, res, 400, wire::kErrorParam, fmt::format("parameter {} is missing", key));
            return std::nullopt;
        }
    }
    Signed who{req.Param(wire::kIdKey), req.Param(wire::kValueKey)};
    std::string t = req.Param(wire::kTimeKey), s = req.Param(wire::kSignatureKey);
    if (!TextChecks::IsPlayerId(who.id)) {
        Refuse(req.path, res, 400, wire::kErrorParam, "id is not a player id");
        return std::nullopt;
    }
    if (!TextChecks::ParseInteger(t)) {
        Refuse(req.path, res, 400, wire::kErrorParam, "t is not a whole number");
        return std::nullopt;
    }
    // The balance is optional, and only its form is checked; no handler here reads its value.
    if (req.HasParam(wire::kBalanceKey) && !TextChecks::ParseInteger(req.Param(wire::kBalanceKey))) {
        Refuse(req.path, res, 400, wire::kErrorParam, "e is not a whole number");
        return std::nullopt;
    }
    // The form is tested first, so Matches is called only with text that passed IsSha1Hex.
    if (!TextChecks::IsSha1Hex(s) || !signature_.Matches(t, who.id, who.v, s)) {
        Refuse(req.path, res, 403, wire::kErrorSign, "the signature does not match");
        return std::nullopt;
    }
    return who;
}

void Routes::CheckAnti(const HttpRequest& req, HttpReply& res) {
    // No signature is asked for here, only a well-formed query.
    if (!CheckQuery(req, res)) return;
    res.contentType = kJson;
    res.body = version_().ToJson();
}

void Routes::Timestamp(const HttpRequest& req, HttpReply& res) {
    if (!CheckQuery(req, res)) return;
    // Read once, so both numbers describe the same moment.
    std::int64_t now = clock_.Now();
    res.contentType = "text/plain; charset=utf-8";
    res.body = fmt::format("{},{}", now, clock_.DayOf(now).dayOfYear);
}

void Routes::UserData(const HttpRequest& req, HttpReply& res) {
    static const std::set<std::string, std::less<>> kOps(std::begin(wire::kUserDataOps), std::end(wire::kUserDataOps));
    std::string op = req.Param(wire::kOpKey);
    if (!kOps.count(op)) {
        // CheckQuery goes first so that a repeated or badly encoded parameter is reported as such.
        // When it fails it has already written its refusal, and a second one would replace it.
        if (CheckQuery(req, res)) Refuse(req.path, res, 400, wire::kErrorOp, "unknown operation");
        return;
    }
    auto who = Authenticate(req, res, op);
    if (!who) return;
    // The day is derived from this same reading, so the store never gets a time and a day that
    // disagree.
    std::int64_t now = clock_.Now();
    ServerDay today = clock_.DayOf(now);

    if (op == wire::kOpGetInfo) {
        JsonReply(wire::kOk).Int(wire::kValueMember, 0).Clock(clock_).User(storage_.StartSession(who->id, now, today)).Send(res);
    } else if (op == wire::kOpDelCurrency) {
        // A positive v adds to the balance and a negative one spends: v=-3 asks for three less.
        auto delta = ParseInt32(who->v);
        if (!delta) return Refuse(req.path, res, 400, wire::kErrorParam, "v is not a whole number");
        BalanceChange change = storage_.ChangeBalance(who->id, *delta, now, today);
        // Money paid in is what the operator audits; spends are the game's ordinary traffic.
        if (*delta > 0) Audit(wire::kOpDelCurrency, who->id, fmt::format(" v={}", *delta), change.applied ? wire::kOk : wire::kErrorBalance);
        // A balance refusal is an ordinary answer: status 200 with the error in the result code,
        // plus the account as the store returned it.
        if (!change.applied) {
            log_(fmt::format("refused {}: the balance would leave its range", TextChecks::ForLog(req.path)));
            JsonReply(wire::kErrorBalance)
                .Text(wire::kMsgKey, "not enough magic bottles")
                .Int(wire::kValueMember, 0)
                .Clock(clock_)
                .User(change.info)
                .Send(res);
            return;
        }
        // The value echoes the change that was applied, not the new balance, which is among the
        // user members.
        JsonReply(wire::kOk).Int(wire::kValueMember, *delta).Clock(clock_).User(change.info).Send(res);
    } else if (op == wire::kOpDelUser) {
        // Supporter rewards are granted by the operator, never on the client's word: the balance stays.
        if (!ParseInt32(who->v)) return Refuse(req.path, res, 400, wire::kErrorParam, "v is not a whole number");
        JsonReply(wire::kOk).Int(wire::kValueMember, 0).Clock(clock_).User(storage_.Account(who->id, now, today)).Send(res);
    } else if (op == wire::kOpClearUser) {
        storage_.ClearPlayer(who->id, now);
        Audit(wire::kOpClearUser, who->id, "", "OK, kept as a deleted state");
        // Carries no user members, unlike the other successful replies in this handler.
        JsonReply(wire::kOk).Int(wire::kValueMember, 0).Clock(clock_).Send(res);
    } else {
        // Takes every operation in kUserDataOps that has no branch above. A new entry in that list
        // needs its own branch, or its v would be redeemed as a gift code.
        GiftReply(*who, res);
    }
}

void Routes::GiftReply(const Signed& who, HttpReply& res) {
    GiftRedemption redemption;  // a text that cannot be a code is simply not one
    // Text that fails the form check never reaches the store and gets the same reply as an unknown
    // code.
    if (TextChecks::IsGiftCode(who.v)) {
        std::int64_t now = clock_.Now();
        redemption = storage_.RedeemGift(who.id, who.v, now, clock_.DayOf(now));
    }
    // Expired, used-up and already redeemed gifts still name their type and code; the amount and
    // the account go out only with a grant. The amount is sent as text here, while other replies
    // send this member as a number.
    bool known = redemption.outcome != GiftOutcome::Unknown;
    JsonReply reply(GiftCodes::ReplyCode(redemption.outcome));
    reply.Text(wire::kGiftTypeKey, known ? GiftCodes::TypeName(redemption.gift.type) : "")
        .Text(wire::kGiftIdKey, known ? redemption.gift.code : "")
        .Text(wire::kValueMember, redemption.outcome == GiftOutcome::Granted ? std::to_string(redemption.gift.amount) : "0");
    if (redemption.outcome == GiftOutcome::Granted) reply.User(redemption.info);
    reply.Send(res);
}

void Routes::GetPlayerData(const HttpRequest& req, HttpReply& res) {
    auto who = Authenticate(req, res, wire::kOpJson);
    if (!who) return;
    std::optional<std::string> literal = storage_.LoadSaveLiteral(who->id);
    // A player without a save gets an empty JSON string: the fallback is two quote characters,
    // because the splice needs a complete literal. The data has to be the last member, as nothing
    // can be written after it.
    JsonReply(wire::kOk).Int(wire::kValueMember, 0).Clock(clock_).SendWithLiteral(res, wire::kDataKey, literal ? *literal : "\"\"");
}

// Holds all the checks of an upload and changes nothing in the store, so both upload paths refuse
// for the same reasons.
std::optional<Routes::Upload> Routes::CheckUpload(const HttpRequest& req, HttpReply& res) {
    // The connection has read the body whole (and refused one over the limit), so it stays in step.
    const std::string& type = req.contentType;
    // A missing content type is accepted. The prefix comparison also lets through parameters after
    // the type, such as a charset.
    if (!type.empty() && type.rfind("application/x-www-form-urlencoded", 0) != 0) {
        Refuse(req.path, res, 415, wire::kErrorParam, "the body must be an URL-encoded form");
        return std::nullopt;
    }
    const std::string& body = req.body;

    auto who = Authenticate(req, res, wire::kOpJson);
    if (!who) return std::nullopt;
    // The form is decoded only after the signature has matched, which spares that work on a large
    // body that would be refused anyway.
    std::optional<std::string> text = FormField(body, wire::kSaveField);
    // Refusing an empty text here also guarantees that front() and back() below have a character
    // to read.
    if (!text || text->empty()) {
        Refuse(req.path, res, 400, wire::kErrorParam, "myField is missing, empty or repeated");
        return std::nullopt;
    }
    if (!TextChecks::IsUtf8(*text)) {
        Refuse(req.path, res, 400, wire::kErrorParam, "myField must be UTF-8 text");
        return std::nullopt;
    }
    // Not parsed (the game's text is not strict JSON), but garbage must not replace a save.
    if (text->front() != '{' || text->back() != '}') {
        Refuse(req.path, res, 400, wire::kErrorParam, "myField must hold the saved state object");
        return std::nullopt;
    }
    // Both texts are moved, so a large save is not copied again on its way to the store.
    return Upload{std::move(who->id), std::move(*text)};
}

// The direct counterpart of the asynchronous upload: StoreSave must return before the success
// reply is built, and an exception from it passes up to Handle.
void Routes::SetPlayerData(const HttpRequest& req, HttpReply& res) {
    std::optional<Upload> upload = CheckUpload(req, res);
    if (!upload) return;
    storage_.StoreSave(upload->id, upload->text, clock_.Now());
    Saved(res);
}

// Shared by both upload paths, so the client cannot tell which one stored its save.
void Routes::Saved(HttpReply& res) { JsonReply(wire::kOk).Int(wire::kValueMember, 0).Clock(clock_).Send(res); }

}  // namespace wf::server
