// UtilsManager: the device id, one per installation, kept in the settings key
// "TQGUID": "Android_" + a new GUID as 32 lower-case hexadecimal digits. It is
// the player id of a player who has not signed in through the store.
#pragma once

#include <string>

class UtilsManager {
public:
    static constexpr const char* kDeviceIdKey = "TQGUID";

    // The stored id; on first use a new one is stored and logged ("New:" + id).
    // Empty (logged) when the system cannot give random bytes.
    static std::string GetGUID();
};
