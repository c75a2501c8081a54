// UserControl: the game's controller for the whole run, reached through
// Instance. It wakes in the StartGame scene and survives every later scene
// load. It owns the player state and drives the one-second tick that every
// other part reads through m_CurrentTimer.
//
// The class grows by concern; each concern has its section here and its own
// source file:
//   tick, game states, saving, pause, ad delay      UserControl.cpp
//   effect table and player-record queries          UserControl_Effects.cpp
//   currencies, purchases, button registry          UserControl_Coins.cpp
//   production calculation                          UserControl_Production.cpp
//   web API client and server clock                 UserControl_Net.cpp
//   account operations and cloud save               UserControl_Cloud.cpp
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/loop/BuildingsProduce.h"
#include "core/loop/ClickDelayManager.h"
#include "core/loop/FunInfo.h"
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

    // ---- Effect table and player-record queries (UserControl_Effects.cpp) ----

    // Adds the 41 entries (types 0-40, value 0) to an empty table.
    void InitEffectDataValue();
    // The entry's value; the lowest double (logged) when the type has none.
    double GetEffectDataValue(EffectType type) const;
    // Writers: `id` is the recipe or node causing the change (log only). A
    // type without an entry logs and changes nothing.
    void SetEffectDataValue(EffectType type, int id, double data);
    void AddEffectDataValue(EffectType type, int id, double data);
    // Also raises "BuffTotalPriceChange" on every successful multiplication.
    void MultEffectDataValue(EffectType type, int id, double data);
    void DebugEffectDataValue(EffectType type) const;
    // Rebuilds the whole table and the building multipliers from the bought
    // rebirth nodes and recipes.
    void Calc();

    wf::OrderedMap<int, BuildingData>& GetBuildingDatas();
    BuildingData* GetBuildingInfoDataByID(int id);
    int GetBuildingDatasUlockCount();
    int GetBuildingLevelSum();
    int GetBuildingLevelMiner();
    // The lowest building level; the id does not matter. 100000 without records.
    int GetBuildingsMinLevel(int id);
    double GetBuildingsProduce(int id);
    int GetBuildingsByCandle();

    wf::OrderedMap<int, BuffData>& GetBuffDatas();
    BuffData* GetBuffDatasByID(int id);
    int GetBuffDatasUlockCount();
    bool CheckBuffBuy(int id);
    bool CheckBuffNotUnlocked(int id);

    wf::OrderedMap<int, AchievementData>* GetAchievementDatasByType(UnlockType type);
    AchievementData* GetAchievementDatasByID(UnlockType type, int id);
    int GetAchievementDatasUlockCount();

    wf::OrderedMap<int, InheritData>& GetInheritDatas();
    InheritData* GetInheritDatasByID(int id);
    int GetInheritDatasUlockCount();
    bool CheckInheritBuy(int id);

    wf::OrderedMap<int, MonsterData>& GetMonsterDatas();
    MonsterData* GetMonsterDataByID(int id);
    CharacterData* GetCharacterDatasByID(int id);
    ChestData* GetChestDatasByID(int slot);
    Chest* GetChestsByID(int grade);
    void SetChestsByID(int grade);

    // (GoldenCoinHistory / 10^12)^(1/3).
    double GetSumMagicCoin();
    double GetSumMagicCoinExp();

    // ---- Currencies, purchases, button registry (UserControl_Coins.cpp) -----

    // The balance of `type`; the lowest double (logged "GetCoins:") when absent.
    double GetCoins(CoinType type);
    // Earns gold: only GoldenCoin and a finite amount above 0 (anything else
    // is logged and ignored). Keeps the round and lifetime counters, the
    // round's magic coins and the season's counter; `flag` shows a toast.
    void SetCoins(CoinType type, double val, bool flag);
    // Spends gold: false, silently, when the balance is short; a bad type or
    // an amount that is not finite and above 0 is logged and refused.
    bool ReduceCoins(CoinType type, double val);

    // Buys `level` more levels of a building at the catalogue's price.
    bool BuyBuildingLevel(int id, int level);
    // Takes `level` levels off without refund; false when it has fewer.
    bool SellBuildingLevel(int id, int level);
    // Buys an unlocked rebirth node with magic coins.
    bool BuyInherit(int inheritID);
    // Buys a recipe (in state U only, with `flag`) and pays its gold grant.
    bool BuyBuff(int buffID, bool flag);
    // Asks the server for the bottles of the next quality level; true when
    // the cap allowed the request.
    bool BuyQuality(int id);
    // The reply of a quality request for the building m_BuyQualityID.
    void CallbackBuyQuality(bool ret, const std::string& str, int magicBottle);
    // The reply of the quality request that paid for building `id`.
    void CallbackBuyQuality(bool ret, const std::string& str, int magicBottle, int id);
    // Pays a season's opening price and makes it the current season.
    bool BuySeason(int gameID, double openCoin);
    // Moves a locked recipe to U; the state after the call (N without a record).
    InfoState FunctionUnlockedBuff(int buffID);

    // The bar buttons by FunType, registered anew by the bars on every load of "Main".
    wf::OrderedMap<FunType, FunInfo> m_FunDic;
    void InitFunDic(FunType type, wf::GameObject* go, bool active);
    // The entry, or nullptr after the error line "type:" + the type's name.
    FunInfo* GetFunDic(FunType type);

    // The festival id of the season being played; 0 when none runs.
    int CurrentFestivalID() const;

    // ---- Production calculation (UserControl_Production.cpp) ---------------

    // Starts a new production run (its first step runs within the call). A
    // newer run supersedes the older ones: they stop at their next step.
    void CalcBuildingsProduce();
    // One run: a producing building per step, `timerout` seconds after each.
    wf::Routine Calcbuildings(float timerout);
    // Waits `timerout` seconds, then starts a run.
    wf::Routine TimeroutCalcBuildingsProduce(float timerout);

    // The parts of a run, without its waits. A step computes the building at
    // position i of the building records and adds its production to the sum;
    // false when the building does not produce (no row, no quality record, level 0).
    ProduceRunFactors StartCalcBuildings();
    bool CalcBuildingsStep(size_t i, const ProduceRunFactors& run, double& buildingsProduceSum,
                           BuildingProduce& produce);
    // The two sums and the attackers' attack.
    void EndCalcBuildings(double buildingsProduceSum);

    // ---- Web API client and server clock (UserControl_Net.cpp) -------------
    // Requests go through the engine's shared HTTP client with the time-out of
    // the "RequestTimeout" setting (30 s by default); a request that takes
    // longer fails like a lost connection. Nothing is retried.

    // A signed template (AppInfo) filled for this player: the server time is
    // read once for the address and the signature; `e` is the balance now.
    std::string GetUrl(const std::string& url, const std::string& value);
    // One GET: `fun(true, body, value)` on success, else `fun(false, error,
    // value)` and the log line "error:" + error + "," + status + "," + url
    // (the url with its signature hidden). `fun` may be empty.
    wf::Routine GetRequest(std::string url, CallbackFun5 fun, int value);
    // Posts `data` as the form field "myField". On success: Offline quits,
    // Logout ends the store's login, deletes the player's settings
    // (AppInfo::DeletePlayerSettings) and quits; a failure is logged and the
    // game goes on.
    wf::Routine Upload(std::string url, std::string data, ExitGameType exitGameType);
    // Starts GetRequest on the controller, answering `fun` or one of its handlers.
    void SendGet(const std::string& url, CallbackFun5 fun, int value);
    void SendGet(const std::string& url, void (UserControl::*handler)(bool, const std::string&, int), int value);

    // Requests the server clock; the reply resynchronises m_Timestamp.
    void GetTimestamp();
    // "seconds,dayOfYear"; a failed or unreadable reply leaves the clock running.
    void CallGetTimestamp(bool ret, const std::string& str, int value);
    // Server seconds now.
    int64_t GetTime() const { return m_Timestamp.GetTime(); }

    // ---- Account operations and cloud save (UserControl_Cloud.cpp) ---------
    // Start-up: download -> (new player | stored state) -> account fetch ->
    // StartSession. A stop shows StartGameControl's letter: 1 for no usable
    // reply, 2 for a stored state that cannot be read; nothing is created then,
    // so no upload can replace what the server holds.

    // Downloads the player state (or creates a new player).
    void GetPlayerData();
    void CallGetPlayerData(bool ret, const std::string& str, int value);
    // The `data` of a download reply; empty for a failure or a reply that is not "OK".
    std::string GetRetPlayerData(bool ret, const std::string& str);
    void CallGetInfo(bool ret, const std::string& str, int value);
    // Decodes an account reply: the clock follows every reply that decodes;
    // an "OK" one replaces m_UData when it carries userInfo. Nothing otherwise.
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
    void CallGetSubmitCheckUrl(bool ret, const std::string& str, int value);

    // Deletes the player's server data. Only a confirmed deletion deletes the
    // player's settings and quits; a failure leaves everything and shows an error.
    void DelGameData();
    void CallDelGameData(bool ret, const std::string& str, int value);

    // Uploads the saved text; what follows success depends on exitGameType.
    void SetPlayerData(const std::string& data, ExitGameType exitGameType);

    // The supporter reward request; nothing sends it.
    void PhilanthropistReceive(int value);
    void CallPhilanthropistReceive(bool ret, const std::string& str, int value);

    // ---- Signed-in identity ------------------------------------------------

    // The player id: OpenID of LoginControl (the store's id once signed in,
    // the device id before); without a LoginControl, the device id
    // (UtilsManager::GetGUID).
    std::string GetGUID();
    // The player's name: UserName of LoginControl; the game's title without one.
    std::string GetUserName();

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
    // Number of the newest production run; older runs stop when they see a newer one.
    uint64_t m_CalcBuildingsRun = 0;
    std::string m_SavePendingMessage;
    // The server data was deleted: nothing may upload any more.
    bool m_DataDeleted = false;
    // The game state a deletion came from, taken back when the deletion fails.
    GameState m_StateBeforeDelete = GameState::Empty;
    // Uploads sent and not yet answered; a deletion waits for them.
    int m_UploadsInFlight = 0;
    wf::Routine DelGameDataAfterUploads();
};
