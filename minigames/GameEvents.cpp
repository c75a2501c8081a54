/*
 * Turns the player's sound choices into playback: one method fetches the clip for the saved
 * golden-tap index, the other loops a background tune and saves its index.
 */
#include "minigames/GameEvents.h"

#include <string>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/state/SavedData.h"
#include "engine/Log.h"

std::shared_ptr<const wf::AudioClip> GameGoldMusic::GetMusic() const {
    const SavedData* player = SoundSettings();
    if (!player) {
        wf::Log::Error("GameGoldMusic: no player state");
        return nullptr;
    }
    const int idx = player->SettingsGameGoldMusicIdx;
    if (idx < 0 || idx >= static_cast<int>(m_Music.size())) {
        wf::Log::Error("GameGoldMusic:" + std::to_string(idx));
        return nullptr;
    }
    return FeelControl::GetClip(m_Music[static_cast<size_t>(idx)]);
}

void GameMusic::SetMusic(int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_List.size())) {
        wf::Log::Error("GameMusic:" + std::to_string(idx));
        return;
    }
    // Playing and saving are tested apart, so the choice is kept even when there is no FeelControl
    // to play it.
    if (FeelControl::Instance) FeelControl::Instance->PlayBackgroundMusicLoop(m_List[static_cast<size_t>(idx)]);
    if (UserControl::Instance && UserControl::Instance->m_SData) UserControl::Instance->m_SData->SettingsGameMusicIdx = idx;
}
