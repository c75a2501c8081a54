// The always-listed events (news ticker, golden coin) and the information and
// music pickers. For now they hold their ids (and the news recipe list) and
// their activity entries; their turns and panels come with their own work.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/ActivityGame.h"
#include "minigames/GameDevilsEye.h"
#include "minigames/GameNews.h"
#include "core/state/AudioClipType.h"

namespace wf {
class AudioClip;
}

// The two sound pickers: four sounds each, the choice kept in the player
// state. A saved index outside the list (a damaged save) reads as 0.
class GameMusic : public ActivityGame<SmallGame, FunType::GameMusic, 7008> {
public:
    using ActivityGame::ActivityGame;
    // The background tunes the player picks from.
    std::vector<AudioClipType> m_List{AudioClipType::BG1, AudioClipType::BG2, AudioClipType::BG3, AudioClipType::BG4};
    // Loops tune idx as the background music and keeps the choice in
    // SettingsGameMusicIdx; an index outside the list plays and keeps 0.
    void SetMusic(int idx);
    std::string GetName(int idx) const;
};

class GameGoldMusic : public ActivityGame<SmallGame, FunType::GameGoldMusic, 7093> {
public:
    using ActivityGame::ActivityGame;
    // The golden-tap sounds the player picks from.
    std::vector<AudioClipType> m_List{AudioClipType::Click1, AudioClipType::Click2, AudioClipType::Click3,
                                      AudioClipType::Click4};
    // Keeps idx (0 for one outside the list) in SettingsGameGoldMusicIdx.
    void SetMusic(int idx);
    // The clip of the saved choice; nullptr (logged) without a player state.
    std::shared_ptr<const wf::AudioClip> GetMusic() const;
    std::string GetName(int idx) const;
    AudioClipType GetAudioClipType(int idx) const;
};

// The list index `idx`, or 0 when it is outside a list of `size`.
int PickerIndex(int idx, size_t size);

class GamePositiveEnergy : public ActivityGame<SmallGame, FunType::GamePositiveEnergy, 7154> {
public:
    using ActivityGame::ActivityGame;
};
