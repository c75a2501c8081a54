// ServerConfig: the server's settings file (JSON) with the listening address,
// the database, the three signature pieces, the version record and the
// community link. The file holds the pieces, so it is private to its owner.
#pragma once

#include <array>
#include <string>

#include "server/Storage.h"
#include "server/VersionRecord.h"
#include "server/WebServer.h"

namespace wf::server {

struct ServerConfig {
    static constexpr int kDefaultPort = 8083;
    static constexpr const char* kDefaultCommunityUrl = "https://community.wrenfell.example/";

    int port = kDefaultPort;
    std::string bind = "127.0.0.1";
    std::string database;  // absolute, or relative to the configuration file's folder
    std::array<std::string, 3> pieces;
    std::string communityUrl = kDefaultCommunityUrl;
    VersionRecord version;
    // Optional keys, read when present and never written: what is kept and the connection limits.
    StorageSettings storage;
    ConnectionLimits limits;

    // Throws std::runtime_error naming the file and the fault; false when the file is missing.
    bool Load(const std::string& path);
    // Replaces the file atomically; keys this version does not know are kept.
    void Save(const std::string& path) const;
    // The database path with a relative one resolved against the file's folder.
    std::string DatabasePath(const std::string& configPath) const;

    // A new configuration: fresh random pieces, the database beside the file.
    static ServerConfig Generate();
    // Letters and digits from the system's secure random source.
    static std::string RandomPiece(std::size_t length);

    // $XDG_CONFIG_HOME/wrenfell, else ~/.config/wrenfell; throws when neither is known.
    static std::string DefaultFolder();
    static std::string DefaultConfigPath();
    static std::string DefaultSettingsPath();
    static bool ValidPort(long long port) { return port >= 1 && port <= 65535; }
};

}  // namespace wf::server
