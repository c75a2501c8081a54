// The always-listed events (news ticker, golden coin) and the information and
// music pickers. For now they hold their ids (and the news recipe list) and
// their activity entries; their turns and panels come with their own work.
#pragma once

#include <memory>
#include <vector>

#include "minigames/ActivityGame.h"
#include "minigames/GameDevilsEye.h"
#include "minigames/GameNews.h"
#include "tables/audio/AudioClipType.h"

namespace wf {
class AudioClip;
}

class GameMusic : public ActivityGame<SmallGame, FunType::GameMusic, 7008> {
public:
    using ActivityGame::ActivityGame;
    // The background tunes the player picks from.
    std::vector<AudioClipType> m_List{AudioClipType::BG1, AudioClipType::BG2, AudioClipType::BG3, AudioClipType::BG4};
    // Loops tune idx as the background music and keeps the choice in
    // SettingsGameMusicIdx; an index outside the list is logged and changes nothing.
    void SetMusic(int idx);
};

class GameGoldMusic : public ActivityGame<SmallGame, FunType::GameGoldMusic, 7093> {
public:
    using ActivityGame::ActivityGame;
    // The golden-tap sounds the player picks from.
    std::vector<AudioClipType> m_Music{AudioClipType::Click1, AudioClipType::Click2, AudioClipType::Click3,
                                       AudioClipType::Click4};
    // The clip at SettingsGameGoldMusicIdx of the list; nullptr (logged) for an
    // index outside it or without a player state.
    std::shared_ptr<const wf::AudioClip> GetMusic() const;
};

class GamePositiveEnergy : public ActivityGame<SmallGame, FunType::GamePositiveEnergy, 7154> {
public:
    using ActivityGame::ActivityGame;
};
