// Storage: what the server keeps, behind an interface so that another back end
// (a shared database for several machines) can replace SQLite. Every operation
// that changes something is one transaction: it happens whole or not at all.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/ServerClock.h"

namespace wf::server {

// The account values the client decodes as `UserInfo`.
struct UserInfo {
    std::int32_t FirstStartTimer = 0;
    std::int32_t LastStartDay = 0;  // the server's day number (days since 1970-01-01)
    std::int32_t AccumulatedDays = 1;
    std::int32_t MagicBottle = 0;
    std::int32_t DailyRewardsCount = 1;
    std::int32_t DailyRewardsDay = 0;
    std::int32_t CumulativeConsumption = 0;

    bool operator==(const UserInfo&) const = default;
};

enum class GiftType { Coin, MagicBottle };

struct GiftCode {
    std::string code;
    GiftType type = GiftType::Coin;
    std::int64_t amount = 0;
    std::optional<std::int64_t> expires;  // Unix seconds; redeemable while now < expires
    std::optional<std::int64_t> maxUses;  // over all players; none = unlimited
    std::int64_t used = 0;
};

enum class GiftOutcome { Granted, Unknown, AlreadyRedeemed, Expired, UsedUp, WouldOverflow };

struct GiftRedemption {
    GiftOutcome outcome = GiftOutcome::Unknown;
    GiftCode gift;   // filled when the code exists
    UserInfo info;   // the account after the redemption (Granted only)
};

struct BalanceChange {
    bool applied = false;  // false: the balance would leave 0..INT32_MAX, nothing changed
    UserInfo info;         // the account after the change (or as it stays)
};

// What the store keeps of the past: the last saves of each player, and a
// player's whole state for a while after `clearuser`.
struct StorageSettings {
    int keepSaves = 10;
    std::int64_t deletedGraceSeconds = 30 * 86400;
};

// One kept save. Version numbers grow per player and are never reused.
struct SaveVersion {
    std::int64_t version = 0;
    std::int64_t savedAt = 0;
    std::int64_t size = 0;
    std::int64_t deletedAt = 0;  // 0: the player's live state; else the time of the `clearuser` that put it away
};

struct PlayerHistory {
    bool live = false;                  // an account or a save is there now
    std::vector<SaveVersion> saves;     // newest first
    std::vector<std::int64_t> deletions;  // times of the deleted states still kept, newest first
};

enum class RestoreOutcome { Restored, NoSuchVersion, NothingDeleted };

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::NoSuchVersion;
    std::int64_t version = 0;  // the player's current save version afterwards (0: none)
};

// A failure of the store itself (disk, corruption); the request fails, nothing is half done.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Storage {
public:
    virtual ~Storage() = default;

    // The saved text exactly as uploaded, or nothing when the player has none.
    virtual std::optional<std::string> LoadSave(const std::string& id) = 0;
    // The same text as a JSON string literal (see JsonStringLiteral), made when it was stored.
    virtual std::optional<std::string> LoadSaveLiteral(const std::string& id) = 0;
    virtual void StoreSave(const std::string& id, std::string_view text, std::int64_t now) = 0;
    // Called once, when the save is on the disk (no error) or has failed (nothing stored);
    // maybe on another caller's thread.
    using SaveDone = std::function<void(std::exception_ptr)>;
    // StoreSave without waiting for the disk: `done` tells the outcome.
    virtual void StoreSaveAsync(const std::string& id, std::string_view text, std::int64_t now, SaveDone done) {
        std::exception_ptr error;
        try {
            StoreSave(id, text, now);
        } catch (...) {
            error = std::current_exception();
        }
        done(error);
    }

    // A start of the game: creates the account on first contact, and counts a
    // new day when `today` is later than the last start day.
    virtual UserInfo StartSession(const std::string& id, std::int64_t now, ServerDay today) = 0;
    // The account as it is (created on first contact, no day counted).
    virtual UserInfo Account(const std::string& id, std::int64_t now, ServerDay today) = 0;
    // Adds `delta` (negative spends) unless the balance would go below 0.
    virtual BalanceChange ChangeBalance(const std::string& id, std::int32_t delta, std::int64_t now,
                                        ServerDay today) = 0;
    // Puts the player's saves, account and gift redemptions away as a deleted
    // state (kept for the grace period); the player starts anew. Nothing to put
    // away (a repeated request) changes nothing.
    virtual void ClearPlayer(const std::string& id, std::int64_t now) = 0;
    // Forgets deleted states older than the grace period; returns how many.
    virtual int PurgeDeleted(std::int64_t now) = 0;

    virtual PlayerHistory History(const std::string& id, std::int64_t now) = 0;
    // With a version: that save becomes the current one (a live version is copied as the
    // newest; one of a deleted state brings that state back whole). Without: the newest
    // deleted state comes back. A live state that is replaced is put away as deleted first.
    virtual RestoreResult Restore(const std::string& id, std::optional<std::int64_t> version, std::int64_t now) = 0;

    virtual GiftRedemption RedeemGift(const std::string& id, const std::string& code, std::int64_t now,
                                      ServerDay today) = 0;
    // False when the code exists already (nothing changed).
    virtual bool AddGift(const GiftCode& gift) = 0;
    virtual std::vector<GiftCode> Gifts() = 0;
};

}  // namespace wf::server
