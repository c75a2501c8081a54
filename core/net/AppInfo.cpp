#include "core/net/AppInfo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Settings.h"
#include "platform/StoreService.h"

namespace {

std::string Endpoint(std::string_view pathAndQuery) { return AppInfo::BaseAddress() + std::string(pathAndQuery); }

constexpr const char* kSignedQuery = "&id={0}&v={1}&t={2}&s={3}&b={4}&e={5}";

std::string UserData(std::string_view op) {
    return Endpoint("/api/UserData.php?o=" + std::string(op) + kSignedQuery);
}

// The keys of the installation's configuration, which outlive the player.
constexpr std::array<std::string_view, 14> kConfigurationKeys{
    AppInfo::kSchemeKey,        AppInfo::kHostKey,           AppInfo::kPortKey,
    AppInfo::kSignPieceKeys[0], AppInfo::kSignPieceKeys[1],  AppInfo::kSignPieceKeys[2],
    AppInfo::kCommunityUrlKey,  AppInfo::kCommunityNumberKey, AppInfo::kRequestTimeoutKey,
    AppInfo::kStoreAppIdKey,    AppInfo::kStoreGameIdentifierKey, AppInfo::kStoreClientTokenKey,
    AppInfo::kStoreServerUrlKey, AppInfo::kStoreRegionKey};

bool Kept(std::string_view key) {
    if (std::find(kConfigurationKeys.begin(), kConfigurationKeys.end(), key) != kConfigurationKeys.end()) return true;
    for (const char* own : wf::StoreService::Shared().OwnSettingKeys())
        if (key == own) return true;
    // The rewarded-video settings ("RewardedVideo...") are configuration too.
    return key.starts_with("RewardedVideo");
}

}  // namespace

std::string AppInfo::BaseAddress() {
    const wf::Settings& settings = wf::Settings::Shared();
    return settings.GetString(kSchemeKey, kDefaultScheme) + "://" + settings.GetString(kHostKey, kDefaultHost) + ":" +
           std::to_string(settings.GetInt(kPortKey, kDefaultPort));
}

std::array<std::string, 3> AppInfo::SignPieces() {
    const wf::Settings& settings = wf::Settings::Shared();
    return {settings.GetString(kSignPieceKeys[0]), settings.GetString(kSignPieceKeys[1]),
            settings.GetString(kSignPieceKeys[2])};
}

double AppInfo::RequestTimeout() {
    const float seconds = wf::Settings::Shared().GetFloat(kRequestTimeoutKey, static_cast<float>(kDefaultRequestTimeout));
    return std::isfinite(seconds) && seconds >= 0 ? seconds : kDefaultRequestTimeout;
}

std::string AppInfo::QQ_1() { return wf::Settings::Shared().GetString(kCommunityNumberKey); }
std::string AppInfo::QQ_URL_1() { return wf::Settings::Shared().GetString(kCommunityUrlKey); }
std::string AppInfo::CHECK_ANTI_URL() { return Endpoint("/api/check_anti.php?b={0}"); }
std::string AppInfo::SERVER_TIMESTAMP_URL() { return Endpoint("/api/timestamp.php?b={0}"); }
std::string AppInfo::INFO_URL() { return UserData("getinfo"); }
std::string AppInfo::DEL_CURRENCY_URL() { return UserData("delcurrency"); }
std::string AppInfo::DEL_USER_URL() { return UserData("deluser"); }
std::string AppInfo::CLEAR_USER_URL() { return UserData("clearuser"); }
std::string AppInfo::SUBMIT_CHECK_URL() { return UserData("submit_check"); }
std::string AppInfo::SET_PLAYER_DATA_URL() { return Endpoint(std::string("/api/SetPlayerData.php?o=json") + kSignedQuery); }
std::string AppInfo::GET_PLAYER_DATA_URL() { return Endpoint(std::string("/api/GetPlayerData.php?o=json") + kSignedQuery); }

void AppInfo::DeletePlayerSettings() {
    wf::Settings& settings = wf::Settings::Shared();
    std::vector<std::string> player;
    for (const auto& [key, value] : settings.Values())
        if (!Kept(key)) player.push_back(key);
    for (const std::string& key : player) settings.DeleteKey(key);
}
