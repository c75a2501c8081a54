// MonsterControl: the main scene's picture of the current opponent, the
// avatar (the boss's icon, the border and the stars of the grade the player
// has reached against that boss), and the bat image beside it. The fight
// calls SetIcon for each new opponent, PlayAudio on each hit, SetBossNum when
// the opponent is beaten and GetBossIdx to price the reward.
//
// Children read by path: "Avatar" (hidden until the first opponent; its
// AudioSourcePlay is the voice), its
// world sprites "Avatar/Icon" and "Avatar/Border", "Avatar/Stars" with the
// five sprites "Star1".."Star5", and the sprite "Bat/Image".
#pragma once

#include "engine/GameObject.h"

class AudioSourcePlay;

namespace wf {
class SpriteRenderer;
}

class MonsterControl : public wf::Component {
public:
    static MonsterControl* Instance;

    // Shows the bat image for a player who has paid ("pingfen2") or not ("pingfen1").
    void SetBatImage();
    // Picks a random challenge boss and shows it with the grade of its wins so far.
    void SetIcon();
    // Plays the avatar's voice.
    void PlayAudio();
    // One more win against the current boss; without its record only logs.
    void SetBossNum();
    int GetBossIdx() const { return m_BossIdx; }
    wf::GameObject* GetAvatar() const { return m_Avatar; }

    // Shows boss `idx` as SetIcon does after its draw.
    void ShowBoss(int idx);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    wf::GameObject* m_Avatar = nullptr;
    AudioSourcePlay* m_AvatarAudioSourcePlay = nullptr;
    wf::GameObject* m_AvatarIcon = nullptr;
    wf::GameObject* m_AvatarBorder = nullptr;
    wf::GameObject* m_AvatarStars = nullptr;
    wf::SpriteRenderer* m_BatImage = nullptr;
    int m_BossIdx = 0;
};
