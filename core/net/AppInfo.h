// AppInfo: the web API's endpoint templates and the values shared with the
// server. The base address (scheme, host, port), the three signature pieces
// and the community link are read from the settings store on every call, so
// a settings file written by `wrenfell-server init` takes effect without a
// rebuild; nothing secret is built into the program.
//
// Templates keep their placeholders: {0} is the version for the two unsigned
// ones; the signed ones take {0} id, {1} v, {2} t, {3} s, {4} b and {5} e.
#pragma once

#include <array>
#include <string>

#include "wire/SettingsKeys.h"

class AppInfo {
public:
    // Settings keys and their defaults.
    static constexpr const char* kSchemeKey = wire::kSchemeSetting;
    static constexpr const char* kHostKey = wire::kHostSetting;
    static constexpr const char* kPortKey = wire::kPortSetting;
    static constexpr const char* kCommunityUrlKey = wire::kCommunityUrlSetting;
    static constexpr const char* kCommunityNumberKey = "CommunityNumber";
    static constexpr const char* kRequestTimeoutKey = "RequestTimeout";
    static constexpr std::array<const char*, 3> kSignPieceKeys{
        wire::kSignPieceSettings[0], wire::kSignPieceSettings[1], wire::kSignPieceSettings[2]};
    static constexpr std::array<size_t, 3> kSignPieceLengths{5, 3, 18};
    // The game's registration with the store (empty until configured; never logged).
    static constexpr const char* kStoreAppIdKey = "StoreAppId";
    static constexpr const char* kStoreGameIdentifierKey = "StoreGameIdentifier";
    static constexpr const char* kStoreClientTokenKey = "StoreClientToken";
    static constexpr const char* kStoreServerUrlKey = "StoreServerUrl";
    static constexpr const char* kStoreRegionKey = "StoreRegion";
    static constexpr const char* kDefaultScheme = "http";
    static constexpr const char* kDefaultHost = "127.0.0.1";
    static constexpr int kDefaultPort = 83;
    static constexpr double kDefaultRequestTimeout = 30.0;

    // "http://127.0.0.1:83": scheme, host and port from the settings.
    static std::string BaseAddress();
    // The three pieces every signature mixes in; empty when not configured.
    static std::array<std::string, 3> SignPieces();
    // Seconds a request may take before it fails like a lost connection
    // (0: no limit). A value that does not read as a number >= 0 gives the default.
    static double RequestTimeout();

    static std::string QQ_1();
    static std::string QQ_URL_1();
    static std::string CHECK_ANTI_URL();
    static std::string SERVER_TIMESTAMP_URL();
    static std::string INFO_URL();
    static std::string DEL_CURRENCY_URL();
    static std::string DEL_USER_URL();
    static std::string CLEAR_USER_URL();
    static std::string SUBMIT_CHECK_URL();
    static std::string SET_PLAYER_DATA_URL();
    static std::string GET_PLAYER_DATA_URL();
    static constexpr const char* APP_NAME = "Wrenfell";

    // Forgets the player on this device (sign-out, deleted server data): every
    // key of the settings store goes, the sign-in mark and the device id with
    // them, except the configuration read above (server address, signature
    // pieces, community link and number, time-out, the store registration)
    // and the keys the store keeps for itself. The next start is then a new
    // device that still reaches its server.
    static void DeletePlayerSettings();
};
