// CloudSaveChain: the account operations on the server and the cloud save.
// Start-up: download -> (new player | stored state) -> account fetch -> the
// session's start. A stop shows StartGameControl's letter: 1 for no usable
// reply, 2 for a stored state that cannot be read; nothing is created then, so
// no upload can replace what the server holds. Also: magic bottles, gift
// codes, deletion of the server data and the upload of the player state.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/state/Callbacks.h"
#include "core/state/GameEnums.h"
#include "core/state/RetInfo.h"
#include "engine/Routine.h"

namespace wf {
class Component;
}
class GameConfig;
class RequestClient;
class SavedData;
class Timestamp;
class UserInfo;
class Wallet;

class CloudSaveChain {
public:
    // What the chain asks of the session that owns the player state.
    struct Session {
        // Makes `data` the loaded player state.
        std::function<void(std::shared_ptr<SavedData>)> install;
        // Called once the account reply has arrived for the installed state.
        std::function<void()> start;
    };

    CloudSaveChain(wf::Component& owner, RequestClient& client, const std::shared_ptr<SavedData>& data,
                   UserInfo& account, Timestamp& clock, Wallet& wallet, GameConfig* const& hub, Session session)
        : owner_(owner), client_(client), data_(data), account_(account), clock_(clock), wallet_(wallet),
          hub_(hub), session_(std::move(session)) {}

    // Downloads the player state (or creates a new player).
    void GetPlayerData();
    void CallGetPlayerData(bool ret, const std::string& str);
    // The `data` of a download reply; empty for a failure or a reply that is not "OK".
    std::string GetRetPlayerData(bool ret, const std::string& str) const;
    void CallGetInfo(bool ret, const std::string& str);
    // Decodes an account reply: the clock follows every reply that decodes;
    // an "OK" one replaces the account values when it carries userInfo.
    std::optional<RetInfo> SetRetInfo(bool ret, const std::string& str);

    // Sends a signed change of magic bottles (negative spends); false, and
    // nothing sent, for 0 or a spend above the balance. `fun` gets the change back.
    bool DelCurrency(CallbackFun5 fun, int magicBottle);
    // The delcurrency reply for the caller's completion; with `flag` a
    // positive value is announced.
    std::optional<RetInfo> GetCurrency(bool ret, const std::string& str, bool flag);
    void CallbackSubmitCheckMagicBottle(bool ret, const std::string& str, int magicBottle);

    // Redeems a gift code. Amounts count only as finite numbers in range; any
    // other reply is logged as bad and grants nothing.
    void GetSubmitCheck(const std::string& gift_code);
    void CallGetSubmitCheckUrl(bool ret, const std::string& str);

    // Marks the server data as being deleted (nothing may upload from now on)
    // and remembers the state to take back should the deletion fail.
    void BeginDelete(GameState previous);
    bool DataDeleted() const { return dataDeleted_; }
    // Sends the deletion once no upload is on its way. Only a confirmed
    // deletion deletes the player's settings and quits; a failure leaves
    // everything and shows an error.
    void DelGameData();
    void CallDelGameData(bool ret, const std::string& str);

    // Uploads the saved text; what follows success depends on exitGameType.
    void SetPlayerData(const std::string& data, ExitGameType exitGameType);

    // The supporter reward request; nothing sends it.
    void PhilanthropistReceive(int value);
    void CallPhilanthropistReceive(bool ret, const std::string& str, int value);

private:
    wf::Routine DelGameDataAfterUploads();
    // `handler` as a request callback on this chain.
    CallbackFun5 Reply(void (CloudSaveChain::*handler)(bool, const std::string&));

    wf::Component& owner_;
    RequestClient& client_;
    const std::shared_ptr<SavedData>& data_;
    UserInfo& account_;
    Timestamp& clock_;
    Wallet& wallet_;
    GameConfig* const& hub_;
    Session session_;
    // The server data was deleted: nothing may upload any more.
    bool dataDeleted_ = false;
    // The game state a deletion came from, taken back when the deletion fails.
    GameState stateBeforeDelete_ = GameState::Empty;
};
