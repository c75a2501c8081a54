// The timed and ad-rewarded boosts. A boost runs while the server second is
// below its end stamp in the player state (absolute server seconds, so it runs
// on while the game is closed); its factor is 1 otherwise. A start of a
// running boost pushes its end further; a start of an ended one runs from now.
//
// Starts paid with magic bottles complete only in the server's reply. While a
// boost's reply is pending, a second paid press and an ad press for it are
// refused with a toast, so one payment never becomes two starts and the
// bottles taken are never lost: the reply starts or extends the boost.
//
// Operations that redraw a panel afterwards take `done`, called after a start
// has been applied (never after a refusal).
#pragma once

#include <cstdint>

#include "core/net/ADManager.h"
#include "core/state/Callbacks.h"
#include "core/state/SavedData.h"
#include "minigames/SmallGame.h"

class SmallGameManager;

// The candy bar's state between two rebirths.
enum class ActivityStatus : int32_t {
    NotSatisfied = 0,  // not started since the last rebirth
    Satisfy = 1,       // used up
    Open = 2,          // running
};

// What every timed boost shares: its end stamp, its day counter and the rule
// that starts or extends it.
class TimedBoost : public SmallGame {
public:
    using Stamp = int64_t SavedData::*;
    using Count = int SavedData::*;

    // Whether the boost runs now.
    bool IsOpen() const;
    // Seconds left (0 or less once ended).
    int64_t GetRemainingTimer() const;
    int GetLimitedCount() const { return m_LimitedCount; }
    // Starts counted on the stored day.
    int GetDayCount() const;
    // Zeroes the count when the game's day number differs from the stored day.
    void CheckDayCount();
    // At each start of the main scene: whether the boost's end must recalculate production.
    void Start() { IsCalcBuildingsProduce = IsOpen(); }

    int m_LimitedCount;

protected:
    TimedBoost(int ID, int tagetID, Stamp end, Count day, Count dayCount, int limitedCount)
        : SmallGame(ID, tagetID), m_LimitedCount(limitedCount), m_End(end), m_Day(day), m_DayCount(dayCount) {}

    // Counts the start (up to m_LimitedCount) and sets the end: `d` seconds
    // past the end while running, else from now.
    void Extend(int64_t d);
    // Production reads the factors once per run: a start begins a new one.
    void RecalcProduce();

private:
    Stamp m_End;
    Count m_Day;
    Count m_DayCount;
};

class GameCandyBar : public SmallGame {
public:
    GameCandyBar(int ID, int tagetID, int num) : SmallGame(ID, tagetID), m_Num(num) {}

    // From CandyBarStartTimer, which holds the candy bar's end, not its start.
    ActivityStatus IsOpen() const;
    // The troublemaker-gold factor: 3 while open.
    int GetPro() const { return IsOpen() == ActivityStatus::Open ? 3 : 1; }
    // CandyBarStartTimer - now (negative once ended).
    int64_t GetRemainingTimer() const;
    // Only a candy bar not started since the last rebirth may start.
    bool Opened() const { return IsOpen() == ActivityStatus::NotSatisfied; }
    // Runs for CandyBarMaxTimer from now.
    void StartOpen();
    int GetNum() const { return m_Num; }
    void OnClick() { ShowHostedView(FunType::GameCandyBar); }

    // The paid start: m_Num magic bottles, applied in the server's reply.
    void ButtonPlay(CallbackFun done);
    // The start by a rewarded video.
    void ButtonAD(CallbackFun done);
    void CallbackButtonPlay(bool ret, const std::string& str, int magicBottle, const CallbackFun& done);
    bool IsPending() const { return m_Pending; }

    // The price, in magic bottles (negative: a spend).
    int m_Num = 0;

private:
    bool m_Pending = false;
};

// The gold switch and the shining veil: five starts a day cost bottles or a
// video each, every further start that day is free.
class DailyBoost : public TimedBoost {
public:
    struct Keys {
        const char* play;  // throttle key of the paid start
        int playTicks;
        const char* ad;  // throttle key of the start by video
        ADFunType adType;
        int doublingNode;  // doubles the duration while bought
        void (*drops)(SmallGameManager&);  // festival drop hooks after a start
    };

    const UpgradeList& GetUpgrade() const { return m_Upgrade; }
    int GetNum() const { return m_Num; }
    int GetDoublingNode() const { return m_Keys.doublingNode; }
    // Starts or extends the boost (counted), recalculates production and runs the drop hooks.
    void Opened();

    // The play button: refused while running or pending; paid below the day's
    // limit, free from it on.
    void ButtonPlay(CallbackFun done);
    void ButtonAD(CallbackFun done);
    void CallbackButtonPlay(bool ret, const std::string& str, int magicBottle, const CallbackFun& done);
    bool IsPending() const { return m_Pending; }

    UpgradeList m_Upgrade;
    double m_Pro = 1.5;
    int m_Num = -20;
    int m_Timer = 600;

protected:
    DailyBoost(int ID, int tagetID, Stamp end, Count day, Count dayCount, UpgradeList upgrade, Keys keys)
        : TimedBoost(ID, tagetID, end, day, dayCount, 5), m_Upgrade(std::move(upgrade)), m_Keys(keys) {}

private:
    // The toast of a press while the boost runs; true when refused.
    bool RefuseRunning() const;

    Keys m_Keys;
    bool m_Pending = false;
};

class GameGoldSwitch : public DailyBoost {
public:
    GameGoldSwitch(int ID, int tagetID);
    // The production factor: GetShowPro while running.
    double GetPro() const { return IsOpen() ? GetShowPro() : 1.0; }
    // The factor a start gives, from the bought nodes and effect GoldenSwitchPro.
    double GetShowPro() const;
    // Whether node 7091, which lets the list raise the factor, is bought.
    bool CheckInherit() const;
    void OnClick() { ShowHostedView(FunType::GameGoldSwitch); }
};

class GameShiningVeil : public DailyBoost {
public:
    GameShiningVeil(int ID, int tagetID);
    // Fixes m_Pro from the list entries bought now (1.5 to 1.8).
    void Start();
    // The troublemaker-gold factor: m_Pro while running.
    double GetPro() const { return IsOpen() ? m_Pro : 1.0; }
    double GetShowPro() const { return m_Pro; }
    void OnClick() { ShowHostedView(FunType::GameShiningVeil); }
};

// The double attack and the double speed: a start for each watched video, up
// to 24 a day, at least 60 seconds apart.
class AdBoost : public TimedBoost {
public:
    struct Keys {
        const char* ad;  // throttle key of the request
        ADFunType adType;
        int node;  // adds m_Timer2 while bought
    };

    // The request: refused during the spacing and at the day's limit.
    void ButtonBuy();
    // The video's answer: every result but Cancel starts or extends the boost.
    void CallbackBuy(CallbackType type);
    int GetNode() const { return m_Keys.node; }
    // The server second before which no further video may be asked for (not saved).
    int64_t GetTimerShowAD() const { return m_TimerShowAD; }

    int m_Timer1 = 1800;
    int m_Timer2 = 900;

protected:
    AdBoost(int ID, int tagetID, Stamp end, Count day, Count dayCount, Keys keys)
        : TimedBoost(ID, tagetID, end, day, dayCount, 24), m_Keys(keys) {}

    int64_t m_TimerShowAD = 0;

private:
    Keys m_Keys;
};

class MinGameDoubleSpeed : public AdBoost {
public:
    MinGameDoubleSpeed(int ID, int tagetID);
    // The troublemaker-gold factor: 2 while running.
    double GetPro() const { return IsOpen() ? 2.0 : 1.0; }
    void ButtonBuyDoubleSpeed() { ButtonBuy(); }
    void CallbackBuyDoubleSpeed(CallbackType type) { CallbackBuy(type); }
    int64_t& DoubleSpeedTimerShowAD = m_TimerShowAD;
};

class MinGameDoubleAtt : public AdBoost {
public:
    MinGameDoubleAtt(int ID, int tagetID);
    // The production factor: 2 while running.
    double GetPro() const { return IsOpen() ? 2.0 : 1.0; }
    void ButtonBuyDoubleAtt() { ButtonBuy(); }
    void CallbackBuyDoubleAtt(CallbackType type) { CallbackBuy(type); }
    int64_t& DoubleAttTimerShowAD = m_TimerShowAD;
};

// The ad counters: videos watched, videos already paid by the five-ad reward,
// starts granted for free.
class MinGameAD : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() {}
    // One more rewarded video watched, counted up to 10000.
    void AddShowADCount();
    void AddFreeADCount();
    // With five unpaid videos, asks the server for ADCount magic bottles;
    // ReceiveADCount moves by 5 only when the server has paid. False (and
    // `done` never called) when nothing was asked for, also while an earlier
    // request is still pending. `done` gets (paid, reply, amount).
    bool Receive(CallbackFun5 done = nullptr);
    bool IsReceivePending() const { return m_ReceivePending; }

    int ADCount = 10;

private:
    bool m_ReceivePending = false;
};
