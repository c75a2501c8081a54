/*
 * Drives the boosts from end stamps in the save: a start writes the stamp, and IsOpen, the time
 * left and the factors are worked out from it on demand. A press passes the refusal tests, then
 * leads to a bottle payment, a video or a free start; the reply or callback stores the new end,
 * recalculates production and calls done where one was given. Timed boosts reach their own save
 * fields through pointers to members, so one set of rules serves each subclass. The ad counters at
 * the end claim their reward with the same kind of pending flag.
 */
#include "minigames/GameBoosts.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "minigames/SeasonDrops.h"
#include "minigames/SmallGameManager.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

namespace {

// Null until the save is loaded as well, so a caller that gets a control may use m_SData without a
// further test.
UserControl* Control() {
    UserControl* control = UserControl::Instance;
    return control && control->m_SData ? control : nullptr;
}

SavedData* Player() {
    UserControl* control = Control();
    return control ? control->m_SData.get() : nullptr;
}

// Gives 0 without a UserControl. IsOpen and the time left ask for the player first, so they never
// compare a stamp with that 0.
int64_t Now() { return UserControl::Instance ? UserControl::Instance->GetTime() : 0; }

void Toast(TextType title, const std::string& text, float seconds) {
    Views().ShowInformation(title, text, seconds);
}

std::string Text(TextType type) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : std::string();
}

// The click throttle; true when the press is blocked (the throttle shows its toast).
bool Blocked(const char* key, int ticks) {
    UserControl* control = Control();
    // A missing control or save counts as blocked. Callers rely on this: once past this test they
    // use Control() without a null check.
    return !control || control->m_ClickDelayManager.Check(key, ticks);
}

// A paid start's press while the reply of the last one is pending.
bool RefusePending(bool pending) {
    // Callers test this last, so a press stopped by an earlier refusal does not show this toast
    // too.
    if (pending) Toast(TextType::InformationErrorTitle, Text(TextType::ConfigText5), 2);
    return pending;
}

// The delcurrency reply of a paid start: frees the boost's buttons; true when
// the server took the bottles (the currency bar then shows the change).
bool PaidReplyValid(bool& pending, bool ret, const std::string& str, int magicBottle) {
    // Cleared before the reply is judged, so that a failed payment also frees the buttons.
    pending = false;
    UserControl* control = Control();
    if (!control || !control->GetCurrency(ret, str, true)) return false;
    if (magicBottle != 0) {
        Views().ChangeMagicBottle(magicBottle);
    }
    return true;
}

void Done(const CallbackFun& done) {
    if (done) done();
}

UpgradeList Inherits(std::initializer_list<int> ids) {
    UpgradeList list;
    for (int id : ids) list.Insert(id, UpgradeType::Inherit);
    return list;
}

}  // namespace

// ---- TimedBoost ------------------------------------------------------------

bool TimedBoost::IsOpen() const {
    const SavedData* player = Player();
    return player && Now() < player->*m_End;
}

int64_t TimedBoost::GetRemainingTimer() const {
    const SavedData* player = Player();
    return player ? player->*m_End - Now() : 0;
}

int TimedBoost::GetDayCount() const {
    const SavedData* player = Player();
    return player ? player->*m_DayCount : 0;
}

void TimedBoost::CheckDayCount() {
    SavedData* player = Player();
    const int day = ToolsManager::GetDayOfYear();
    // Compares for difference, not for a later day, so the step from day 365 to day 1 also resets
    // the count.
    if (!player || player->*m_Day == day) return;
    player->*m_Day = day;
    player->*m_DayCount = 0;
}

void TimedBoost::Extend(int64_t d) {
    SavedData* player = Player();
    if (!player) return;
    int& count = player->*m_DayCount;
    // Held at the limit: a sixth start with a limit of 5 leaves the count at 5, which keeps later
    // starts of a DailyBoost free.
    count = std::min(m_LimitedCount, count + 1);
    int64_t& end = player->*m_End;
    const int64_t now = Now();
    // The test matches IsOpen: at least one second left means running. With d = 600 and an end of
    // 1000, a start at 900 gives 1600, while one at 1000 or at 1200 counts from now and gives 1600
    // or 1800.
    end = end - now >= 1 ? end + d : now + d;
}

void TimedBoost::RecalcProduce() {
    // The new end must already be stored, because the factors stay at 1 until IsOpen sees it.
    if (UserControl* control = Control()) control->CalcBuildingsProduce();
    IsCalcBuildingsProduce = true;
}

// ---- GameCandyBar ----------------------------------------------------------

ActivityStatus GameCandyBar::IsOpen() const {
    const SavedData* player = Player();
    // Zero or less means not started. With an end of 5000 the bar is Open at 4999 and Satisfy from
    // 5000 on, and stays so until the field is set back.
    if (!player || player->CandyBarStartTimer <= 0) return ActivityStatus::NotSatisfied;
    return Now() < player->CandyBarStartTimer ? ActivityStatus::Open : ActivityStatus::Satisfy;
}

int64_t GameCandyBar::GetRemainingTimer() const {
    const SavedData* player = Player();
    return player ? player->CandyBarStartTimer - Now() : 0;
}

void GameCandyBar::StartOpen() {
    SavedData* player = Player();
    if (!player) return;
    const int duration = GameConfig::Instance ? GameConfig::Instance->CandyBarMaxTimer : 3600;
    // Written before the recalculation, since GetPro derives its 3 from this stamp. There is no
    // extension here, as Opened lets only an unstarted bar through.
    player->CandyBarStartTimer = Now() + duration;
    if (UserControl* control = Control()) control->CalcBuildingsProduce();
    IsCalcBuildingsProduce = true;
}

void GameCandyBar::ButtonPlay(CallbackFun done) {
    if (Blocked("GameCandyBarViewCallbackButtonOpen", 2) || !Opened() || RefusePending(m_Pending)) return;
    UserControl* control = Control();
    auto reply = [this, done](bool ret, const std::string& str, int magicBottle) {
        CallbackButtonPlay(ret, str, magicBottle, done);
    };
    // Raised before the request, so that no reply can come before it.
    m_Pending = true;
    // When nothing was sent the flag is dropped at once; otherwise RefusePending would go on
    // refusing both buttons.
    if (!control->DelCurrency(reply, m_Num)) m_Pending = false;
}

void GameCandyBar::CallbackButtonPlay(bool ret, const std::string& str, int magicBottle, const CallbackFun& done) {
    if (!PaidReplyValid(m_Pending, ret, str, magicBottle)) return;
    // Opened is not asked again: the bottles are already taken, so the start is applied in any
    // case.
    StartOpen();
    Done(done);
}

void GameCandyBar::ButtonAD(CallbackFun done) {
    if (Blocked("GameCandyBarViewCallbackButtonAD", 2) || !Opened() || RefusePending(m_Pending)) return;
    Control()->m_ADManager.ShowAD(
        [this, done](CallbackType type) {
            // Any result other than Cancel starts the bar; a cancelled video changes nothing and
            // does not call done.
            if (type == CallbackType::Cancel) return;
            StartOpen();
            Done(done);
        },
        ADFunType::AD_CandyBar);
}

// ---- DailyBoost: the gold switch and the shining veil -----------------------

void DailyBoost::Opened() {
    // 600 seconds become 1200 while the doubling node is bought. The node is read at the start, so
    // buying it later does not lengthen a run already begun.
    const int d = CheckNodeBought(m_Keys.doublingNode) ? 2 * m_Timer : m_Timer;
    Extend(d);
    RecalcProduce();
    m_Keys.drops();
}

bool DailyBoost::RefuseRunning() const {
    if (!IsOpen()) return false;
    Toast(TextType::InformationErrorTitle, Text(TextType::WPText15), 1);
    return true;
}

void DailyBoost::ButtonPlay(CallbackFun done) {
    if (RefuseRunning() || Blocked(m_Keys.play, m_Keys.playTicks) || RefusePending(m_Pending)) return;
    UserControl* control = Control();
    // Counts 0 to 4 pay. The fifth start raises the count to 5, so the sixth press takes the free
    // branch below.
    if (GetDayCount() < m_LimitedCount) {
        auto reply = [this, done](bool ret, const std::string& str, int magicBottle) {
            CallbackButtonPlay(ret, str, magicBottle, done);
        };
        // Raised first, so that a reply arriving inside DelCurrency is the last to write the flag.
        // Set afterwards, it would stay true and block later presses.
        m_Pending = true;
        if (!control->DelCurrency(reply, m_Num)) m_Pending = false;
        return;
    }
    // The free start needs no server reply, so it is applied and redrawn within the press itself.
    Opened();
    Done(done);
    if (control->m_SmallGameManager) control->m_SmallGameManager->MinAD.AddFreeADCount();
}

void DailyBoost::CallbackButtonPlay(bool ret, const std::string& str, int magicBottle, const CallbackFun& done) {
    if (!PaidReplyValid(m_Pending, ret, str, magicBottle)) return;
    // RefuseRunning is not repeated after payment. Should the boost be running by now, Extend adds
    // the paid time behind its current end.
    Opened();
    Done(done);
}

void DailyBoost::ButtonAD(CallbackFun done) {
    if (RefuseRunning() || Blocked(m_Keys.ad, 2) || RefusePending(m_Pending)) return;
    Control()->m_ADManager.ShowAD(
        [this, done](CallbackType type) {
            if (type == CallbackType::Cancel) return;
            // A start by video is counted like a paid one, so it also brings the free starts
            // nearer.
            Opened();
            Done(done);
        },
        m_Keys.adType);
}

GameGoldSwitch::GameGoldSwitch(int ID, int tagetID)
    : DailyBoost(ID, tagetID, &SavedData::GoldSwitchTimer, &SavedData::ADGameGoldSwitchDay,
                 &SavedData::ADGameGoldSwitchDayCount, Inherits({7100, 7101, 7102, 7103, 7099, 7253}),
                 Keys{"GameGoldSwitchViewButtonPlay", 2, "GameGoldSwitchViewButtonAD", ADFunType::AD_GoldSwitch, 7153,
                      &SeasonDrops::GoldSwitchStarted}) {}

bool GameGoldSwitch::CheckInherit() const { return CheckNodeBought(7091); }

double GameGoldSwitch::GetShowPro() const {
    // Without node 7091 neither the list nor the GoldenSwitchPro effect counts, and the factor
    // stays at m_Pro.
    if (!CheckInherit()) return m_Pro;
    double step = 1;
    for (const auto& [id, type] : m_Upgrade) {
        // The steps multiply: two bought entries give 1.08 * 1.08 = 1.1664, and with an effect of
        // 1 the factor is 1.5 * 1.1664 = 1.7496.
        if (type == UpgradeType::Inherit && CheckNodeBought(id)) step *= 1.08;
    }
    UserControl* control = Control();
    const double e = control ? control->GetEffectDataValue(EffectType::GoldenSwitchPro) : 1.0;
    return step * (e * m_Pro);
}

GameShiningVeil::GameShiningVeil(int ID, int tagetID)
    : DailyBoost(ID, tagetID, &SavedData::ShiningVeilTimer, &SavedData::ADGameShiningVeilDay,
                 &SavedData::ADGameShiningVeilDayCount, Inherits({7085, 7086, 7092}),
                 Keys{"GameShiningVeilViewButtonPlay", 3, "GameShiningVeilViewButtonAD", ADFunType::AD_ShiningVeil, 7152,
                      &SeasonDrops::ShiningVeilStarted}) {
    // These are marked Buff because Start looks them up with CheckBuffBuy, and the Inherit entries
    // with CheckInheritBuy.
    for (int id : {6001, 6002, 6003}) m_Upgrade.Insert(id, UpgradeType::Buff);
}

void GameShiningVeil::Start() {
    // The bonus of each of the first five entries, in list order; the sixth adds nothing.
    static constexpr double kBonus[] = {0.1, 0.05, 0.05, 0.05, 0.05};
    // Reset first, so that repeated scene starts do not pile up bonuses. All five bonuses give 1.5
    // + 0.1 + 4 * 0.05 = 1.8.
    m_Pro = 1.5;
    UserControl* control = Control();
    size_t i = 0;
    for (const auto& [id, type] : m_Upgrade) {
        if (i >= std::size(kBonus)) break;
        const bool bought = control && (type == UpgradeType::Buff ? control->CheckBuffBuy(id) : control->CheckInheritBuy(id));
        if (bought) m_Pro += kBonus[i];
        // Advances for unbought entries too, so each bonus stays tied to its position in the list.
        ++i;
    }
    // This Start hides the one in TimedBoost, so the flag has to be set here as well.
    IsCalcBuildingsProduce = IsOpen();
}

// ---- AdBoost: the double attack and the double speed -------------------------

void AdBoost::ButtonBuy() {
    // The stamp starts at 0, so the first request of a session does not wait. After a video
    // answered at 1000 it is 1060, and a press at 1030 is refused with 30 seconds to go.
    const int64_t wait = m_TimerShowAD - Now();
    if (wait >= 1) {
        Toast(TextType::InformationErrorTitle, std::to_string(wait) + "秒后可观看", 2);
        return;
    }
    // Reads the stored count as it is; the panel's Refresh has CheckDayCount reset it on a new
    // day.
    if (GetDayCount() >= m_LimitedCount) {
        Toast(TextType::InformationTitle, "谢谢您，请明天再来！", 2);
        return;
    }
    if (Blocked(m_Keys.ad, 2)) return;
    Control()->m_ADManager.ShowAD([this](CallbackType type) { CallbackBuy(type); }, m_Keys.adType);
}

void AdBoost::CallbackBuy(CallbackType type) {
    if (type == CallbackType::Cancel) return;
    Extend(CheckNodeBought(m_Keys.node) ? m_Timer1 + m_Timer2 : m_Timer1);
    // Set only after a video that was not cancelled, so a cancelled one can be asked for again
    // without the 60 seconds.
    m_TimerShowAD = Now() + 60;
    RecalcProduce();
}

// The member pointers bind the shared rules to this boost's own end, day and count; node 7002
// lengthens its starts.
MinGameDoubleSpeed::MinGameDoubleSpeed(int ID, int tagetID)
    : AdBoost(ID, tagetID, &SavedData::DoubleSpeedTimer, &SavedData::ADGameDoubleSpeedDay, &SavedData::ADGameDoubleSpeedDayCount,
              Keys{"ButtonBuyDoubleSpeed", ADFunType::AD_DoubleSpeed, 7002}) {}

MinGameDoubleAtt::MinGameDoubleAtt(int ID, int tagetID)
    : AdBoost(ID, tagetID, &SavedData::DoubleAttTimer, &SavedData::ADGameDoubleAttDay, &SavedData::ADGameDoubleAttDayCount,
              Keys{"ButtonBuyDoubleAtt", ADFunType::AD_DoubleAtt, 7003}) {}

// ---- MinGameAD ---------------------------------------------------------------

void MinGameAD::AddShowADCount() {
    if (SavedData* player = Player()) player->ShowADCount = std::min(player->ShowADCount + 1, 10000);
}

void MinGameAD::AddFreeADCount() {
    if (SavedData* player = Player()) ++player->FreeADCount;
}

bool MinGameAD::Receive(CallbackFun5 done) {
    SavedData* player = Player();
    // With 12 videos watched and 5 paid, 12 is not below 10, so the claim goes out. Once paid the
    // mark is 10, and the next claim needs 15.
    if (!player || !GameConfig::Instance || player->ShowADCount < player->ReceiveADCount + 5) return false;
    if (m_ReceivePending) {
        wf::Log::Info("Receive: the last reward is still on its way");
        return false;
    }
    auto paid = [this, done](bool ret, const std::string& str, int value) {
        m_ReceivePending = false;
        if (ret) {
            // The player is looked up again when the reply comes, rather than keeping the pointer
            // from the request.
            if (SavedData* player = Player()) player->ReceiveADCount += 5;
        }
        // Unlike the done of a boost, this one also hears of a failed payment, through ret.
        if (done) done(ret, str, value);
    };
    m_ReceivePending = true;
    const bool sent = GameConfig::Instance->ReceiveOther(RewardType::M, ADCount, paid);
    if (!sent) m_ReceivePending = false;
    return sent;
}
