// The always-listed events (news ticker, golden coin) and the information and
// music pickers. For now they hold their ids (and the news recipe list); their
// turns and panels come with their own work.
#pragma once

#include <memory>
#include <vector>

#include "minigames/SmallGame.h"
#include "tables/audio/AudioClipType.h"

namespace wf {
class AudioClip;
}

class GameNews : public RecipeListGame {
public:
    GameNews(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{6201, 6226}}) {}
    void Update() {}
    // The tap on the ticker's line, shown with `buffID` (0 for an ordinary line).
    void OnClickNews(int /*buffID*/) {}
};

class GameDevilsEye : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Update() {}
    // The videos counted as watched today, 0 to 5, for the reward dialog's text.
    int GetAD_DevilsEye_Num() const;
};

class GameMusic : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class GameGoldMusic : public SmallGame {
public:
    using SmallGame::SmallGame;
    // The golden-tap sounds the player picks from.
    std::vector<AudioClipType> m_Music{AudioClipType::Click1, AudioClipType::Click2, AudioClipType::Click3,
                                       AudioClipType::Click4};
    // The clip at SettingsGameGoldMusicIdx of the list; nullptr (logged) for an
    // index outside it or without a player state.
    std::shared_ptr<const wf::AudioClip> GetMusic() const;
};

class GamePositiveEnergy : public SmallGame {
public:
    using SmallGame::SmallGame;
};
