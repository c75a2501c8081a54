// MonstersView: the attacker row under the troublemaker: the hero 2000 and
// the six magic balls 2001-2006. Every unlocked attacker streams particles at
// the troublemaker (one normal hit each); a tap fires an attacker's burst, a
// drawn gesture the bursts of the charged balls showing that gem. Once a game
// second the balls charge and their bars and gems are redrawn.
//
// Children read by path: "Att/Text" (the total attack) and the slots
// "GameObject/MonsterInfo0" .. "MonsterInfo6", each with its Button, "Image",
// "Text" (the hero's tap hint), "Gem", "Bar", "LockGrey" and the two particle
// emitters "WorldSpaceConstraintAttractor" (the stream) and "AlignToDirection"
// (the burst).
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class MinGameMonsters;
struct MonsterData;

namespace wf {
class Text;
}

struct SkillInfo {
    wf::Handle<wf::GameObject> go;
};

class MonstersView : public wf::Component {
public:
    wf::Text* m_AttText = nullptr;
    float UpdateTimer = 0;
    float NewUpdateTimer = 0;
    // Attacker id -> its slot, in the gem keeper's order (2000 ... 2006).
    wf::OrderedMap<int, SkillInfo> m_Info;

    // The gem and charge keeper of the mini-game manager (nullptr before it exists).
    MinGameMonsters* Model() const;

    // Builds the row; once per load of the main scene.
    void Init();
    // Starts the streams of the unlocked attackers and stops the others.
    void Play();
    // Stops every stream; particles in flight still arrive.
    void Stop();
    // Sets up the emitters of every unlocked attacker again (restarting its stream).
    void UPAtt();
    // Rewrites the total attack and pulses it.
    void ChangeAtt();
    // A tap on attacker id's slot.
    void OnClick(int id);
    // The gesture attack: fires every charged, unlocked ball showing the gem nameGesture.
    void StunsSkill(const std::string& nameGesture);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetEmitters(int id, wf::GameObject* slot);
    void RedrawCharge(int id, wf::GameObject* slot);
    void SetHint(bool shown);
    // The fight is running and the troublemaker lives.
    static bool FightRunning();
    static void ShowError(const std::string& text);
};
