/*
 * Translates between the gift types, outcomes and times used by the server and the texts that
 * clients and operators see. Expiry parsing checks the fixed positions of the separators first,
 * then reads each field with Digits, and leaves the time zone to the ServerClock it is given. Bad
 * input yields nullopt instead of an exception.
 */
#include "server/GiftCodes.h"

#include <fmt/format.h>

#include <ctime>

#include "server/TextChecks.h"
#include "wire/Replies.h"

namespace wf::server {

namespace {

// Reads `count` digits at `at` of `text`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (text.size() < at + count) return std::nullopt;
    auto value = TextChecks::ParseInteger(text.substr(at, count));
    // A leading minus is refused, so "-5" cannot pass as a two-digit field.
    if (!value || text[at] == '-') return std::nullopt;
    return static_cast<int>(*value);
}

// The table gives February 29 days, and the leap test then takes one back: 2000-02-29 passes,
// 2100-02-29 does not, as 2100 divides by 100 but not by 400.
bool ValidDate(int year, int month, int day) {
    static constexpr int kLength[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kLength[month - 1]) return false;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return !(month == 2 && day == 29 && !leap);
}

}  // namespace

std::optional<GiftType> GiftCodes::ParseType(std::string_view text) {
    if (text == wire::kGiftCoin) return GiftType::Coin;
    if (text == wire::kGiftMagicBottle) return GiftType::MagicBottle;
    return std::nullopt;
}

const char* GiftCodes::TypeName(GiftType type) { return type == GiftType::Coin ? wire::kGiftCoin : wire::kGiftMagicBottle; }

const char* GiftCodes::ReplyCode(GiftOutcome outcome) {
    switch (outcome) {
        case GiftOutcome::Granted: return wire::kOk;
        case GiftOutcome::Unknown: return wire::kGiftUnknown;
        case GiftOutcome::AlreadyRedeemed: return wire::kGiftAlreadyRedeemed;
        // The client gets one code for both outcomes and cannot tell a used-up gift from an
        // expired one.
        case GiftOutcome::Expired:
        case GiftOutcome::UsedUp: return wire::kGiftExpired;
        case GiftOutcome::WouldOverflow: return wire::kErrorBalance;
    }
    return wire::kErrorServer;
}

std::optional<std::int64_t> GiftCodes::ParseExpiry(std::string_view text, const ServerClock& clock) {
    // The length test comes first, because indexes 4 and 7 are read straight after it.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    if (!year || !month || !day || !ValidDate(*year, *month, *day)) return std::nullopt;
    if (text.size() == 10) {
        // Through the whole day: until the next midnight (day + 1 may run past the month; the count is linear).
        return clock.FromLocal(*year, *month, *day + 1, 0, 0, 0);
    }
    if ((text.size() != 16 && text.size() != 19) || text[10] != 'T' || text[13] != ':') return std::nullopt;
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    std::optional<int> second = 0;
    // Sixteen characters carry no seconds and keep the 0; nineteen need a colon at index 16.
    if (text.size() == 19) second = text[16] == ':' ? Digits(text, 17, 2) : std::nullopt;
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return clock.FromLocal(*year, *month, *day, *hour, *minute, *second);
}

std::string GiftCodes::FormatTime(std::int64_t t, const ServerClock& clock) {
    // Shifting by the offset first makes gmtime_r yield the clock's local fields, whatever zone
    // the process runs in.
    std::time_t local = static_cast<std::time_t>(t + clock.UtcOffset(t));
    std::tm tm{};
    gmtime_r(&local, &tm);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                       tm.tm_min, tm.tm_sec);
}

}  // namespace wf::server
