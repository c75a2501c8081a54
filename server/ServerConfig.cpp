/*
 * Reads the server's JSON settings over the values an object already holds, checks them, and
 * writes them back into the same document. Load goes key by key through small helpers, which keep
 * the present value when a key is absent and throw with the path and the key when its type or
 * range is wrong. A throw midway leaves the keys read so far applied. Save starts from the file on
 * disk, so settings it does not manage survive.
 */
#include "server/ServerConfig.h"

#include <openssl/rand.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "server/JsonFile.h"
#include "server/Signature.h"

namespace wf::server {

namespace {

// In the order of `pieces` and of Signature::kPieceLengths, which share one index.
constexpr const char* kPieceKeys[] = {"sign_piece1", "sign_piece2", "sign_piece3"};

std::string StringMember(const rapidjson::Value& doc, const char* key, const std::string& fallback,
                         const std::string& path) {
    auto found = doc.FindMember(key);
    if (found == doc.MemberEnd()) return fallback;
    if (!found->value.IsString()) throw std::runtime_error(path + ": \"" + key + "\" must be a string");
    return std::string(found->value.GetString(), found->value.GetStringLength());
}

// A whole number from `low` to `high` under `key`, when the key is there.
template <class T>
void NumberMember(const rapidjson::Value& doc, const char* key, std::int64_t low, std::int64_t high, T& field,
                  const std::string& path) {
    auto found = doc.FindMember(key);
    if (found == doc.MemberEnd()) return;
    // 5.0 is refused too, since it is parsed as a double. The range is tested before the cast, so
    // `high` must fit T.
    if (!found->value.IsInt64() || found->value.GetInt64() < low || found->value.GetInt64() > high)
        throw std::runtime_error(path + ": \"" + key + "\" must be a whole number from " + std::to_string(low) +
                                 " to " + std::to_string(high));
    field = static_cast<T>(found->value.GetInt64());
}

void SecondsMember(const rapidjson::Value& doc, const char* key, std::int64_t high, std::chrono::milliseconds& field,
                   const std::string& path) {
    // The present value seeds the number, so an absent key gives it back in whole seconds: 2500 ms
    // would become 2 s.
    std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(field).count();
    NumberMember(doc, key, 1, high, seconds, path);
    field = std::chrono::seconds(seconds);
}

}  // namespace

bool ServerConfig::Load(const std::string& path) {
    rapidjson::Document doc;
    if (!JsonFile::Read(path, doc)) return false;
    if (auto found = doc.FindMember("port"); found != doc.MemberEnd()) {
        if (!found->value.IsInt() || !ValidPort(found->value.GetInt()))
            throw std::runtime_error(path + ": \"port\" must be a number from 1 to 65535");
        port = found->value.GetInt();
    }
    bind = StringMember(doc, "bind", bind, path);
    database = StringMember(doc, "database", database, path);
    // There is no fallback to the present pieces: a missing key gives an empty piece, which
    // ValidPieces refuses.
    for (int i = 0; i < 3; ++i) pieces[i] = StringMember(doc, kPieceKeys[i], "", path);
    if (!Signature::ValidPieces(pieces))
        throw std::runtime_error(path +
                                 ": sign_piece1, sign_piece2 and sign_piece3 must be 5, 3 and 18 printable "
                                 "characters without spaces");
    communityUrl = StringMember(doc, "community_url", communityUrl, path);
    if (auto found = doc.FindMember("version"); found != doc.MemberEnd()) {
        try {
            version.ReadFrom(found->value);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(path + ": version: " + e.what());
        }
    }
    NumberMember(doc, "keep_saves", 1, 1000, storage.keepSaves, path);
    // The file counts days and the storage seconds: 30 becomes 2592000. With the key absent the
    // default goes through the same division, so it should be a whole number of days.
    std::int64_t graceDays = storage.deletedGraceSeconds / 86400;
    NumberMember(doc, "deleted_grace_days", 0, 3650, graceDays, path);
    storage.deletedGraceSeconds = graceDays * 86400;
    SecondsMember(doc, "header_timeout", 3600, limits.headerTimeout, path);
    SecondsMember(doc, "request_timeout", 3600, limits.requestTimeout, path);
    SecondsMember(doc, "idle_timeout", 3600, limits.idleTimeout, path);
    NumberMember(doc, "requests_per_connection", 1, 1'000'000, limits.requestsPerConnection, path);
    NumberMember(doc, "connections_per_address", 1, 1'000'000, limits.connectionsPerAddress, path);
    if (database.empty()) throw std::runtime_error(path + ": \"database\" is missing");
    return true;
}

void ServerConfig::Save(const std::string& path) const {
    rapidjson::Document doc;
    if (!JsonFile::Read(path, doc)) doc.SetObject();
    auto& alloc = doc.GetAllocator();
    if (auto found = doc.FindMember("port"); found != doc.MemberEnd())
        found->value.SetInt(port);
    else
        doc.AddMember("port", port, alloc);
    JsonFile::SetString(doc, "bind", bind);
    JsonFile::SetString(doc, "database", database);
    for (int i = 0; i < 3; ++i) JsonFile::SetString(doc, kPieceKeys[i], pieces[i]);
    JsonFile::SetString(doc, "community_url", communityUrl);
    rapidjson::Value record;
    // Built with the document's allocator, because the value is moved into the document below and
    // `record` is left null. The old record is replaced whole, with any other keys inside it.
    version.WriteTo(record, alloc);
    if (auto found = doc.FindMember("version"); found != doc.MemberEnd())
        found->value = record;
    else
        doc.AddMember("version", record, alloc);
    JsonFile::Write(path, doc);
}

std::string ServerConfig::DatabasePath(const std::string& configPath) const {
    std::filesystem::path db(database);
    if (db.is_absolute()) return database;
    // "server.db" beside /srv/wf/server.json gives /srv/wf/server.db. A bare configuration file
    // name has an empty parent, so the result stays relative to the working directory.
    return (std::filesystem::path(configPath).parent_path() / db).string();
}

std::string ServerConfig::RandomPiece(std::size_t length) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // 256 % 62 is 8, so bytes 0 to 247 are used and 248 to 255 dropped; 61 gives '9' and 62 wraps
    // to 'A'.
    constexpr unsigned kSize = sizeof(kAlphabet) - 1;  // 62
    std::string piece;
    while (piece.size() < length) {
        unsigned char bytes[32];
        if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("the system's random source failed");
        for (unsigned char b : bytes) {
            // Bytes past the last whole multiple of 62 are dropped, so every character is equally likely.
            if (b < 256 - 256 % kSize && piece.size() < length) piece += kAlphabet[b % kSize];
        }
    }
    return piece;
}

ServerConfig ServerConfig::Generate() {
    ServerConfig config;
    config.database = "server.db";
    // Letters and digits in these lengths pass ValidPieces, so Load accepts the pieces once they
    // are saved.
    for (int i = 0; i < 3; ++i) config.pieces[i] = RandomPiece(Signature::kPieceLengths[i]);
    return config;
}

std::string ServerConfig::DefaultFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME.
    if (xdg && *xdg == '/') return std::string(xdg) + "/wrenfell";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/wrenfell";
    throw std::runtime_error("neither XDG_CONFIG_HOME nor HOME is set; pass --config");
}

std::string ServerConfig::DefaultConfigPath() { return DefaultFolder() + "/server.json"; }
std::string ServerConfig::DefaultSettingsPath() { return DefaultFolder() + "/settings.json"; }

}  // namespace wf::server
