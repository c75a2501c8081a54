#include "minigames/GameEvents.h"

#include <string>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/state/SavedData.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

SavedData* Player() {
    UserControl* control = UserControl::Instance;
    return control ? control->m_SData.get() : nullptr;
}

std::string ClipName(const std::vector<AudioClipType>& list, int idx) {
    if (!GameConfig::Instance) return "";
    return GameConfig::Instance->m_AudioClipConfig.GetAudioClipName(list[static_cast<size_t>(PickerIndex(idx, list.size()))]);
}

}  // namespace

int PickerIndex(int idx, size_t size) { return idx >= 0 && static_cast<size_t>(idx) < size ? idx : 0; }

void GameGoldMusic::SetMusic(int idx) {
    if (SavedData* player = Player()) player->SettingsGameGoldMusicIdx = PickerIndex(idx, m_List.size());
}

std::shared_ptr<const wf::AudioClip> GameGoldMusic::GetMusic() const {
    const SavedData* player = Player();
    if (!player) {
        wf::Log::Error("GameGoldMusic: no player state");
        return nullptr;
    }
    return FeelControl::GetClip(GetAudioClipType(player->SettingsGameGoldMusicIdx));
}

std::string GameGoldMusic::GetName(int idx) const { return ClipName(m_List, idx); }

AudioClipType GameGoldMusic::GetAudioClipType(int idx) const {
    const int pick = PickerIndex(idx, m_List.size());
    if (pick != idx) wf::Log::Error("GameGoldMusic:" + std::to_string(idx));
    return m_List[static_cast<size_t>(pick)];
}

void GameMusic::SetMusic(int idx) {
    idx = PickerIndex(idx, m_List.size());
    if (FeelControl::Instance) FeelControl::Instance->PlayBackgroundMusicLoop(m_List[static_cast<size_t>(idx)]);
    if (SavedData* player = Player()) player->SettingsGameMusicIdx = idx;
}

std::string GameMusic::GetName(int idx) const { return ClipName(m_List, idx); }
