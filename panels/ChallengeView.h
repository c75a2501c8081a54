// ChallengeView: the opponent fight. It keeps the troublemaker's hit points,
// decides victory and defeat, pays each kill, moves the challenge level and
// shows the hit-point bar, the level and the boss countdown. The attackers'
// hits arrive through PlayBar; a tap or a gesture fires a burst through
// SkillAttack.
//
// Children read by path: "Bar" (a bar for ToolsUI::SetBar), "BossBar" (a
// Slider with the caption "Text" and the countdown "Timer/Text"), "LV/Text",
// the particle effects "Coin", "ConfettiFullscreen" and "Puff" (the template
// cloned for a critical burst), and the toggle "Checkbox" with its label
// "Checkbox/Text".
#pragma once

#include <limits>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "tables/monsters/MonsterEnums.h"

namespace wf {
class ParticleEmitter;
class Text;
class Toggle;
}  // namespace wf

class ChallengeView : public wf::Component {
public:
    double m_MaxHP = std::numeric_limits<double>::max();
    double m_CurrentHP = std::numeric_limits<double>::max();
    // Read by the attacker row to refuse taps and gestures outside a running fight.
    bool m_IsDeath = false;
    GameStateType m_GameStateType = GameStateType::GameStart;
    // The normal bar's scale for each new troublemaker.
    wf::Vec3 m_BarVector{1, 1, 1};
    // Factor on a magic ball's tap burst, set by rebirth nodes 7574-7578.
    double m_Tmp = 1;

    // Starts the fight: the first troublemaker comes one second later.
    void StartBattle();
    // One hit of attacker id; refused outside a running fight or after the kill.
    void PlayBar(int id, SkillAttType type, bool isDouble);
    // Fires the burst "AlignToDirection" of the attacker's slot go; refused
    // outside a running fight and while the burst still runs.
    void SkillAttack(int id, wf::GameObject* go, SkillAttType skillAttType);

    // Seconds left on the boss countdown (0 when none runs).
    float BossTimeLeft() const { return m_BossTimeLeft; }

protected:
    void Start() override;

private:
    void SetUp();
    wf::Routine BossDeath(GameStateType gameStateType, float timer);
    wf::Routine TimerOut(float timer);
    void UpdateBar();
    // Steps A to C of the fight routine.
    void Conclude(GameStateType gameStateType);
    void PayVictory();
    void NextTroublemaker();

    bool m_SetUp = false;
    float m_BossTimeLeft = 0;
    wf::GameObject* m_Bar = nullptr;
    wf::GameObject* m_BossBar = nullptr;
    wf::Text* m_LV = nullptr;
    wf::GameObject* m_Coin = nullptr;
    wf::GameObject* m_ConfettiFullscreen = nullptr;
    wf::GameObject* m_Puff = nullptr;
    wf::Toggle* m_Checkbox = nullptr;
};
