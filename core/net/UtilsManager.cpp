/*
 * Returns the stored id, or draws 16 bytes from OpenSSL's random generator, formats them and
 * stores the result for later calls. A failed draw stores nothing, so the next call tries again.
 */
#include "core/net/UtilsManager.h"

#include <openssl/rand.h>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

// "Android_" + a random (version 4) GUID as 32 lower-case hex digits; empty
// when the system cannot give random bytes.
std::string NewDeviceId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    // Sets the GUID's version in the high half of byte 6 and its variant in the top two bits of
    // byte 8: 0xFF becomes 0x4F and 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = "Android_";
    for (unsigned char b : bytes) {
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

}  // namespace

std::string UtilsManager::GetGUID() {
    wf::Settings& settings = wf::Settings::Shared();
    std::string id = settings.GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    id = NewDeviceId();
    if (id.empty()) {
        wf::Log::Error("GetGUID: no random bytes for a device id");
        return id;
    }
    settings.SetString(kDeviceIdKey, id);
    wf::Log::Error("New:" + id);
    return id;
}
