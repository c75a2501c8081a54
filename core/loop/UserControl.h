// UserControl: the game's controller for the whole run, reached through
// Instance. It wakes in the StartGame scene and survives every later scene
// load. It owns the player state and drives the one-second tick that every
// other part reads through m_CurrentTimer.
//
// The tick, the game states, saving, pause and the ad delay live here
// (UserControl.cpp). Every other concern is an owned member built from
// references to the controller's state, and the controller's methods of that
// concern forward to it:
//   effect table                                    EffectTable
//   player-record queries                           PlayerRecords
//   currencies                                      Wallet
//   purchases                                       Purchases
//   production calculation                          ProductionRun
//   web API client and server clock                 RequestClient
//   account operations and cloud save               CloudSaveChain
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/loop/BuildingsProduce.h"
#include "core/loop/ClickDelayManager.h"
#include "core/loop/CloudSaveChain.h"
#include "core/loop/EffectTable.h"
#include "core/loop/FunInfo.h"
#include "core/loop/PlayerRecords.h"
#include "core/loop/ProductionRun.h"
#include "core/loop/Purchases.h"
#include "core/loop/RequestClient.h"
#include "core/loop/Wallet.h"
#include "core/net/ADManager.h"
#include "core/net/Timestamp.h"
#include "core/state/Callbacks.h"
#include "core/state/DataValue.h"
#include "core/state/GameEnums.h"
#include "core/state/RetInfo.h"
#include "core/state/SavedData.h"
#include "core/state/UserInfo.h"
#include "core/view/MiniGamePort.h"
#include "engine/GameObject.h"
#include "engine/OrderedMap.h"
#include "engine/Routine.h"

class SmallGameManager;

// Makes the mini-game manager; defined with it, so the controller owns one
// without seeing its definition.
std::unique_ptr<SmallGameManager> MakeSmallGameManager();

class UserControl : public wf::Component {
public:
    static UserControl* Instance;

    UserControl();
    ~UserControl() override;

    // ---- Tick, game states and saving (UserControl.cpp) ---------------------

    // Game seconds gathered since the last tick (single precision, as the
    // tick table is defined in it).
    float m_SecondTimer = 0;
    // Tick numbers at which the next server-clock re-read and the next
    // autosave are due; whole numbers kept in floats.
    float m_UpdataTimer = 0;
    float m_SavedTimer = 0;
    // The effect table: empty until the account reply, then one entry per
    // EffectType 0-40 for the rest of the run.
    wf::OrderedMap<EffectType, DataValue> m_EffectDataValue;
    // Building whose quality upgrade waits for the server's reply.
    int m_BuyQualityID = 0;
    // Whole game seconds counted since the controller's first frame.
    int m_CurrentTimer = 0;
    Timestamp m_Timestamp;
    // The server-held account values; replaced by every account reply.
    UserInfo m_UData;
    // The player state: null until a save is downloaded or a new player is
    // made. Shared so that a running routine never holds a record a load has
    // thrown away.
    std::shared_ptr<SavedData> m_SData;
    // Built when the account reply arrives; kept for the run.
    std::unique_ptr<SmallGameManager> m_SmallGameManager;
    ClickDelayManager m_ClickDelayManager;
    ADManager m_ADManager;

    // The per-second activity of a running game; called only by the tick.
    void UpdateActivity();
    // True when a save is loaded and its state is StartGame.
    bool IsStartGame() const;
    // Logs, stores the state, then runs the state's entry action. Without a
    // loaded save it logs and changes nothing.
    void SetGameState(GameState state);
    // Logs the reason; saves and uploads only in state StartGame. A request
    // of the rebirth or the offline panel made outside StartGame (ExitGameType
    // Empty) is kept and uploaded on the first tick back in StartGame.
    void SavePlyaerData(ExitGameType exitGameType, const std::string& message);
    // The end of a shown video: the pending ad request is taken now and
    // answered one second of game time later.
    void SDKCallbackAD(bool flag);
    wf::Routine TimeOut(float timer, ADRequest request, bool flag);

    // Installs a downloaded or new player state. The session is not ready
    // again until StartSession: no per-second activity and no autosave run
    // against a state whose account reply has not arrived.
    void InstallPlayerData(std::shared_ptr<SavedData> data);
    // The end of the start-up, once the account reply has arrived: the effect
    // table's 41 entries, the mini-game manager, Calc, state Empty, scene "Main".
    void StartSession();
    bool IsSessionReady() const { return m_SessionReady; }

    // ---- Effect table (EffectTable) and player-record queries (PlayerRecords) -

    // Adds the 41 entries (types 0-40, value 0) to an empty table.
    void InitEffectDataValue() { effects_.Init(); }
    // The entry's value; the lowest double (logged) when the type has none.
    double GetEffectDataValue(EffectType type) const { return effects_.Get(type); }
    // Writers: `id` is the recipe or node causing the change (log only). A
    // type without an entry logs and changes nothing.
    void SetEffectDataValue(EffectType type, int id, double data) { effects_.Set(type, id, data); }
    void AddEffectDataValue(EffectType type, int id, double data) { effects_.Add(type, id, data); }
    // Also raises "BuffTotalPriceChange" on every successful multiplication.
    void MultEffectDataValue(EffectType type, int id, double data) { effects_.Mult(type, id, data); }
    void DebugEffectDataValue(EffectType type) const { effects_.Debug(type); }
    // Rebuilds the whole table and the building multipliers from the bought
    // rebirth nodes and recipes.
    void Calc();

    wf::OrderedMap<int, BuildingData>& GetBuildingDatas() { return records_.GetBuildingDatas(); }
    BuildingData* GetBuildingInfoDataByID(int id) { return records_.GetBuildingInfoDataByID(id); }
    int GetBuildingDatasUlockCount() { return records_.GetBuildingDatasUlockCount(); }
    int GetBuildingLevelSum() { return records_.GetBuildingLevelSum(); }
    int GetBuildingLevelMiner() { return records_.GetBuildingLevelMiner(); }
    // The lowest building level; the id does not matter. 100000 without records.
    int GetBuildingsMinLevel(int /*id*/) { return records_.GetBuildingsMinLevel(); }
    double GetBuildingsProduce(int id) { return records_.GetBuildingsProduce(id); }
    int GetBuildingsByCandle() { return records_.GetBuildingsByCandle(); }

    wf::OrderedMap<int, BuffData>& GetBuffDatas() { return records_.GetBuffDatas(); }
    BuffData* GetBuffDatasByID(int id) { return records_.GetBuffDatasByID(id); }
    int GetBuffDatasUlockCount() { return records_.GetBuffDatasUlockCount(); }
    bool CheckBuffBuy(int id) { return records_.CheckBuffBuy(id); }
    bool CheckBuffNotUnlocked(int id) { return records_.CheckBuffNotUnlocked(id); }

    wf::OrderedMap<int, AchievementData>* GetAchievementDatasByType(UnlockType type) {
        return records_.GetAchievementDatasByType(type);
    }
    AchievementData* GetAchievementDatasByID(UnlockType type, int id) {
        return records_.GetAchievementDatasByID(type, id);
    }
    int GetAchievementDatasUlockCount() { return records_.GetAchievementDatasUlockCount(); }

    wf::OrderedMap<int, InheritData>& GetInheritDatas() { return records_.GetInheritDatas(); }
    InheritData* GetInheritDatasByID(int id) { return records_.GetInheritDatasByID(id); }
    int GetInheritDatasUlockCount() { return records_.GetInheritDatasUlockCount(); }
    bool CheckInheritBuy(int id) { return records_.CheckInheritBuy(id); }

    wf::OrderedMap<int, MonsterData>& GetMonsterDatas() { return records_.GetMonsterDatas(); }
    MonsterData* GetMonsterDataByID(int id) { return records_.GetMonsterDataByID(id); }
    CharacterData* GetCharacterDatasByID(int id) { return records_.GetCharacterDatasByID(id); }
    ChestData* GetChestDatasByID(int slot) { return records_.GetChestDatasByID(slot); }
    Chest* GetChestsByID(int grade) { return records_.GetChestsByID(grade); }
    void SetChestsByID(int grade) { records_.SetChestsByID(grade); }

    // (GoldenCoinHistory / 10^12)^(1/3).
    double GetSumMagicCoin() { return records_.GetSumMagicCoin(); }
    double GetSumMagicCoinExp() { return records_.GetSumMagicCoinExp(); }

    // ---- Currencies (Wallet), purchases (Purchases), button registry --------

    // The balance of `type`; the lowest double (logged "GetCoins:") when absent.
    double GetCoins(CoinType type) { return wallet_.GetCoins(type); }
    // Earns gold: only GoldenCoin and a finite amount above 0 (anything else
    // is logged and ignored). Keeps the round and lifetime counters, the
    // round's magic coins and the season's counter; `flag` shows a toast.
    void SetCoins(CoinType type, double val, bool flag) { wallet_.SetCoins(type, val, flag); }
    // Spends gold: false, silently, when the balance is short; a bad type or
    // an amount that is not finite and above 0 is logged and refused.
    bool ReduceCoins(CoinType type, double val) { return wallet_.ReduceCoins(type, val); }

    // Buys `level` more levels of a building at the catalogue's price.
    bool BuyBuildingLevel(int id, int level) { return purchases_.BuyBuildingLevel(id, level); }
    // Takes `level` levels off without refund; false when it has fewer.
    bool SellBuildingLevel(int id, int level) { return purchases_.SellBuildingLevel(id, level); }
    // Buys an unlocked rebirth node with magic coins.
    bool BuyInherit(int inheritID) { return purchases_.BuyInherit(inheritID); }
    // Buys a recipe (in state U only, with `flag`) and pays its gold grant.
    bool BuyBuff(int buffID, bool flag) { return purchases_.BuyBuff(buffID, flag); }
    // Asks the server for the bottles of the next quality level; true when
    // the cap allowed the request.
    bool BuyQuality(int id) { return purchases_.BuyQuality(id); }
    // The reply of a quality request for the building m_BuyQualityID.
    void CallbackBuyQuality(bool ret, const std::string& str, int magicBottle) {
        purchases_.CallbackBuyQuality(ret, str, magicBottle, m_BuyQualityID);
    }
    // The reply of the quality request that paid for building `id`.
    void CallbackBuyQuality(bool ret, const std::string& str, int magicBottle, int id) {
        purchases_.CallbackBuyQuality(ret, str, magicBottle, id);
    }
    // Pays a season's opening price and makes it the current season.
    bool BuySeason(int gameID, double openCoin) { return purchases_.BuySeason(gameID, openCoin); }
    // Moves a locked recipe to U; the state after the call (N without a record).
    InfoState FunctionUnlockedBuff(int buffID) { return purchases_.FunctionUnlockedBuff(buffID); }

    // The bar buttons by FunType, registered anew by the bars on every load of "Main".
    wf::OrderedMap<FunType, FunInfo> m_FunDic;
    void InitFunDic(FunType type, wf::GameObject* go, bool active);
    // The entry, or nullptr after the error line "type:" + the type's name.
    FunInfo* GetFunDic(FunType type);

    // The festival id of the season being played; 0 when none runs.
    int CurrentFestivalID() const;

    // ---- Production calculation (ProductionRun) ----------------------------

    // Starts a new production run (its first step runs within the call). A
    // newer run supersedes the older ones: they stop at their next step.
    void CalcBuildingsProduce() { production_.CalcBuildingsProduce(); }
    // One run: a producing building per step, `timerout` seconds after each.
    wf::Routine Calcbuildings(float timerout) { return production_.Calcbuildings(timerout); }
    // Waits `timerout` seconds, then starts a run.
    wf::Routine TimeroutCalcBuildingsProduce(float timerout) {
        return production_.TimeroutCalcBuildingsProduce(timerout);
    }

    // The parts of a run, without its waits. A step computes the building at
    // position i of the building records and adds its production to the sum;
    // false when the building does not produce (no row, no quality record, level 0).
    ProduceRunFactors StartCalcBuildings() { return production_.StartCalcBuildings(); }
    bool CalcBuildingsStep(size_t i, const ProduceRunFactors& run, double& buildingsProduceSum,
                           BuildingProduce& produce) {
        return production_.CalcBuildingsStep(i, run, buildingsProduceSum, produce);
    }
    // The two sums and the attackers' attack.
    void EndCalcBuildings(double buildingsProduceSum) { production_.EndCalcBuildings(buildingsProduceSum); }

    // ---- Web API client and server clock (RequestClient) -------------------
    // Requests go through the engine's shared HTTP client with the time-out of
    // the "RequestTimeout" setting (30 s by default); a request that takes
    // longer fails like a lost connection. Nothing is retried.

    // A signed template (AppInfo) filled for this player: the server time is
    // read once for the address and the signature; `e` is the balance now.
    std::string GetUrl(const std::string& url, const std::string& value) { return requests_.GetUrl(url, value); }
    // One GET: `fun(true, body, value)` on success, else `fun(false, error,
    // value)` and the log line "error:" + error + "," + status + "," + url
    // (the url with its signature hidden). `fun` may be empty.
    wf::Routine GetRequest(std::string url, CallbackFun5 fun, int value) {
        return requests_.GetRequest(std::move(url), std::move(fun), value);
    }
    // Posts `data` as the form field "myField". On success: Offline quits,
    // Logout ends the store's login, deletes the player's settings
    // (AppInfo::DeletePlayerSettings) and quits; a failure is logged and the
    // game goes on.
    wf::Routine Upload(std::string url, std::string data, ExitGameType exitGameType) {
        return requests_.Upload(std::move(url), std::move(data), exitGameType);
    }
    // Starts GetRequest on the controller, answering `fun` or one of its handlers.
    void SendGet(const std::string& url, CallbackFun5 fun, int value) { requests_.SendGet(url, std::move(fun), value); }
    void SendGet(const std::string& url, void (UserControl::*handler)(bool, const std::string&, int), int value);

    // Requests the server clock; the reply resynchronises m_Timestamp.
    void GetTimestamp() { requests_.GetTimestamp(); }
    // "seconds,dayOfYear"; a failed or unreadable reply leaves the clock running.
    void CallGetTimestamp(bool ret, const std::string& str, int /*value*/) { requests_.CallGetTimestamp(ret, str); }
    // Server seconds now.
    int64_t GetTime() const { return m_Timestamp.GetTime(); }

    // ---- Account operations and cloud save (CloudSaveChain) ----------------
    // Start-up: download -> (new player | stored state) -> account fetch ->
    // StartSession. A stop shows StartGameControl's letter: 1 for no usable
    // reply, 2 for a stored state that cannot be read; nothing is created then,
    // so no upload can replace what the server holds.

    // Downloads the player state (or creates a new player).
    void GetPlayerData() { cloud_.GetPlayerData(); }
    void CallGetPlayerData(bool ret, const std::string& str, int /*value*/) { cloud_.CallGetPlayerData(ret, str); }
    // The `data` of a download reply; empty for a failure or a reply that is not "OK".
    std::string GetRetPlayerData(bool ret, const std::string& str) { return cloud_.GetRetPlayerData(ret, str); }
    void CallGetInfo(bool ret, const std::string& str, int /*value*/) { cloud_.CallGetInfo(ret, str); }
    // Decodes an account reply: the clock follows every reply that decodes;
    // an "OK" one replaces m_UData when it carries userInfo. Nothing otherwise.
    std::optional<RetInfo> SetRetInfo(bool ret, const std::string& str) { return cloud_.SetRetInfo(ret, str); }

    // Sends a signed change of magic bottles (negative spends); false, and
    // nothing sent, for 0 or a spend above the balance. `fun` gets the change back.
    bool DelCurrency(CallbackFun5 fun, int magicBottle) { return cloud_.DelCurrency(std::move(fun), magicBottle); }
    // The delcurrency reply for the caller's completion; with `flag` a
    // positive value is announced.
    std::optional<RetInfo> GetCurrency(bool ret, const std::string& str, bool flag) {
        return cloud_.GetCurrency(ret, str, flag);
    }
    void CallbackSubmitCheckMagicBottle(bool ret, const std::string& str, int magicBottle) {
        cloud_.CallbackSubmitCheckMagicBottle(ret, str, magicBottle);
    }

    // Redeems a gift code. Amounts count only as finite numbers in range; any
    // other reply is logged as bad and grants nothing.
    void GetSubmitCheck(const std::string& gift_code) { cloud_.GetSubmitCheck(gift_code); }
    void CallGetSubmitCheckUrl(bool ret, const std::string& str, int /*value*/) {
        cloud_.CallGetSubmitCheckUrl(ret, str);
    }

    // Deletes the player's server data. Only a confirmed deletion deletes the
    // player's settings and quits; a failure leaves everything and shows an error.
    void DelGameData() { cloud_.DelGameData(); }
    void CallDelGameData(bool ret, const std::string& str, int /*value*/) { cloud_.CallDelGameData(ret, str); }

    // Uploads the saved text; what follows success depends on exitGameType.
    void SetPlayerData(const std::string& data, ExitGameType exitGameType) { cloud_.SetPlayerData(data, exitGameType); }

    // The supporter reward request; nothing sends it.
    void PhilanthropistReceive(int value) { cloud_.PhilanthropistReceive(value); }
    void CallPhilanthropistReceive(bool ret, const std::string& str, int value) {
        cloud_.CallPhilanthropistReceive(ret, str, value);
    }

    // ---- Signed-in identity ------------------------------------------------

    // The player id: OpenID of LoginControl (the store's id once signed in,
    // the device id before); without a LoginControl, the device id
    // (UtilsManager::GetGUID).
    std::string GetGUID() { return RequestClient::GetGUID(); }
    // The player's name: UserName of LoginControl; the game's title without one.
    std::string GetUserName() { return RequestClient::GetUserName(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

private:
    // The account reply has completed for the installed player state.
    bool m_SessionReady = false;
    // A save asked for outside StartGame, uploaded on the first tick back in it.
    bool m_SavePending = false;
    std::string m_SavePendingMessage;
    // The mini-game port while the controller owns a manager, else nullptr.
    MiniGamePort* OwnedMiniGames() const;

    // The members each concern lives in; declared after the state they refer to.
    EffectTable effects_{m_EffectDataValue};
    PlayerRecords records_{m_SData};
    Wallet wallet_;
    RequestClient requests_;
    CloudSaveChain cloud_;
    ProductionRun production_;
    Purchases purchases_;
};
