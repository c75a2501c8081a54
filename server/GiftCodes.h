// GiftCodes: the texts around gift codes: type names, the reply code of each
// outcome, and the dates an operator types for an expiry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/ServerClock.h"
#include "server/Storage.h"

namespace wf::server {

class GiftCodes {
public:
    static std::optional<GiftType> ParseType(std::string_view text);
    static const char* TypeName(GiftType type);
    // The `ret` the client reads for a redemption.
    static const char* ReplyCode(GiftOutcome outcome);

    // "YYYY-MM-DD" (redeemable through that whole day) or "YYYY-MM-DDTHH:MM[:SS]"
    // (redeemable until that moment), in the server's time zone.
    static std::optional<std::int64_t> ParseExpiry(std::string_view text, const ServerClock& clock);
    // "YYYY-MM-DD HH:MM:SS" in the server's time zone.
    static std::string FormatTime(std::int64_t t, const ServerClock& clock);
};

}  // namespace wf::server
