/*
 * Builds the web API's address templates and reads the settings they depend on. Each template is
 * assembled anew from the current base address, a path and placeholders, and the caller fills
 * those in. The same settings store also holds the player's own keys, so the clean-up at the end
 * sorts configuration from player data before deleting.
 */
#include "core/net/AppInfo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Settings.h"
#include "platform/StoreService.h"
#include "wire/Endpoints.h"

namespace {

// No slash is put between the port and the path, so each path constant has to begin with one.
std::string Endpoint(std::string_view pathAndQuery) { return AppInfo::BaseAddress() + std::string(pathAndQuery); }

// "?o=<op>&id={0}&v={1}&t={2}&s={3}&b={4}&e={5}" after the path.
std::string Signed(const char* path, const char* op) {
    std::string query = std::string(path) + "?" + wire::kOpKey + "=" + op;
    const char* keys[] = {wire::kIdKey, wire::kValueKey, wire::kTimeKey, wire::kSignatureKey, wire::kBuildKey,
                          wire::kBalanceKey};
    // The placeholder number is the key's position in the array, so the array order must match the
    // order in which the values are filled in: the time key is third and gets {2}. A seventh key
    // would also need the loop bound raised.
    for (int i = 0; i < 6; ++i) query += std::string("&") + keys[i] + "={" + std::to_string(i) + "}";
    return Endpoint(query);
}

std::string UserData(const char* op) { return Signed(wire::kUserDataPath, op); }

// "?b={0}": the unsigned endpoints take the build version only.
std::string Unsigned(const char* path) { return Endpoint(std::string(path) + "?" + wire::kBuildKey + "={0}"); }

// The keys of the installation's configuration, which outlive the player.
constexpr std::array<std::string_view, 14> kConfigurationKeys{
    AppInfo::kSchemeKey,        AppInfo::kHostKey,           AppInfo::kPortKey,
    AppInfo::kSignPieceKeys[0], AppInfo::kSignPieceKeys[1],  AppInfo::kSignPieceKeys[2],
    AppInfo::kCommunityUrlKey,  AppInfo::kCommunityNumberKey, AppInfo::kRequestTimeoutKey,
    AppInfo::kStoreAppIdKey,    AppInfo::kStoreGameIdentifierKey, AppInfo::kStoreClientTokenKey,
    AppInfo::kStoreServerUrlKey, AppInfo::kStoreRegionKey};

// Matches whole key names first and the one prefix last. A new configuration setting must be added
// to kConfigurationKeys, or signing out deletes it along with the player's keys.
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
    // The finite test is needed for infinity, which would pass the >= 0 comparison. A stored -1
    // gives 30, while 0 passes through and means no limit.
    return std::isfinite(seconds) && seconds >= 0 ? seconds : kDefaultRequestTimeout;
}

std::string AppInfo::QQ_1() { return wf::Settings::Shared().GetString(kCommunityNumberKey); }
std::string AppInfo::QQ_URL_1() { return wf::Settings::Shared().GetString(kCommunityUrlKey); }
std::string AppInfo::CHECK_ANTI_URL() { return Unsigned(wire::kCheckAntiPath); }
std::string AppInfo::SERVER_TIMESTAMP_URL() { return Unsigned(wire::kTimestampPath); }
// This and the next four share one path and differ only in the operation, whereas the two player
// data addresses below have a path each and share the operation.
std::string AppInfo::INFO_URL() { return UserData(wire::kOpGetInfo); }
std::string AppInfo::DEL_CURRENCY_URL() { return UserData(wire::kOpDelCurrency); }
std::string AppInfo::DEL_USER_URL() { return UserData(wire::kOpDelUser); }
std::string AppInfo::CLEAR_USER_URL() { return UserData(wire::kOpClearUser); }
std::string AppInfo::SUBMIT_CHECK_URL() { return UserData(wire::kOpSubmitCheck); }
std::string AppInfo::SET_PLAYER_DATA_URL() { return Signed(wire::kSetPlayerDataPath, wire::kOpJson); }
std::string AppInfo::GET_PLAYER_DATA_URL() { return Signed(wire::kGetPlayerDataPath, wire::kOpJson); }

// UserControl::Upload calls this on logout, after the save has reached the server and the store
// has been signed out, and then quits.
void AppInfo::DeletePlayerSettings() {
    wf::Settings& settings = wf::Settings::Shared();
    // The keys are copied out first so that the store is not changed while its values are being
    // walked.
    std::vector<std::string> player;
    for (const auto& [key, value] : settings.Values())
        if (!Kept(key)) player.push_back(key);
    for (const std::string& key : player) settings.DeleteKey(key);
}
