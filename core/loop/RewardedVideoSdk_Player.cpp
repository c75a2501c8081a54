// RewardedVideoSdk's bodies that reach the live player.
#include "core/loop/UserControl.h"
#include "core/net/RewardedVideoSdk.h"

void RewardedVideoSdk::Answer(bool flag) {
    // A set m_Answer takes the result alone; with neither receiver it is dropped.
    if (m_Answer) {
        m_Answer(flag);
    } else if (UserControl::Instance) {
        UserControl::Instance->SDKCallbackAD(flag);
    }
}

std::string RewardedVideoSdk::PlayerGUID() {
    // Empty while no UserControl exists.
    return UserControl::Instance ? UserControl::Instance->GetGUID() : std::string();
}
