// The web API as both ends type it: endpoint paths, the operations of the
// user-data endpoint, the query keys of a signed request and the upload's
// form field. Includes nothing of the game's or the server's.
#pragma once

namespace wire {

// Paths. Every endpoint but the upload is a GET.
inline constexpr const char* kCheckAntiPath = "/api/check_anti.php";
inline constexpr const char* kTimestampPath = "/api/timestamp.php";
inline constexpr const char* kUserDataPath = "/api/UserData.php";
inline constexpr const char* kGetPlayerDataPath = "/api/GetPlayerData.php";
inline constexpr const char* kSetPlayerDataPath = "/api/SetPlayerData.php";

// Values of the operation key "o".
inline constexpr const char* kOpGetInfo = "getinfo";
inline constexpr const char* kOpDelCurrency = "delcurrency";
inline constexpr const char* kOpDelUser = "deluser";
inline constexpr const char* kOpClearUser = "clearuser";
inline constexpr const char* kOpSubmitCheck = "submit_check";
inline constexpr const char* kOpJson = "json";  // the save endpoints
inline constexpr const char* kUserDataOps[] = {kOpGetInfo, kOpDelCurrency, kOpDelUser, kOpClearUser, kOpSubmitCheck};

// Query keys: the operation, then the signed ones (id, value, time, signature)
// and the informational build version and balance.
inline constexpr const char* kOpKey = "o";
inline constexpr const char* kIdKey = "id";
inline constexpr const char* kValueKey = "v";
inline constexpr const char* kTimeKey = "t";
inline constexpr const char* kSignatureKey = "s";
inline constexpr const char* kBuildKey = "b";
inline constexpr const char* kBalanceKey = "e";

// The one field of the upload's URL-encoded form: the saved text.
inline constexpr const char* kSaveField = "myField";

}  // namespace wire
