// AchievementsConfig's passes on the live player.
#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

// Hands the live player to the overload that does the pass, with the hub judging each unlock
// condition. Without a hub, control or player it quietly returns 0.
int32_t AchievementsConfig::CheckAchievementUnlock() const {
    GameConfig* hub = GameConfig::Instance;
    UserControl* control = UserControl::Instance;
    if (!hub || !control || !control->m_SData) return 0;
    return CheckAchievementUnlock(
        *control->m_SData, [hub](int32_t id, UnlockType type, double primary1, double primary2) {
            return hub->SwitchUnlockType(id, type, primary1, primary2);
        });
}

// Unlike the unlock check, a missing player is logged here. The reward itself is paid through the
// hub, which takes over the done callback.
int32_t AchievementsConfig::ClaimReward(UnlockType type) {
    GameConfig* hub = GameConfig::Instance;
    UserControl* control = UserControl::Instance;
    if (hub == nullptr || control == nullptr || control->m_SData == nullptr) {
        wf::Log::Error("m_SData");
        return 0;
    }
    return ClaimReward(type, control->m_SData, [hub](RewardType kind, int32_t value, CallbackFun5 done) {
        return hub->ReceiveOther(kind, value, std::move(done));
    });
}
