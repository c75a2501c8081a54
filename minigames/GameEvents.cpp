#include "minigames/GameEvents.h"

#include <string>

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
