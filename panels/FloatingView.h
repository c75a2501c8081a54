// FloatingView: the floating layer over the fight: the damage numbers that
// rise from the attacker row, and the golden coins that wait to be tapped for
// a while (their timing and reward belong to the golden-coin event).
//
// Children read by path: "FloatingText" (where numbers are cloned) with the
// template "FloatingText/Obj2" (its "Text"), and "DevilsEye" with the coin
// template "DevilsEye/MonsterEye" and the spawn corners "DevilsEye/Object1"
// and "DevilsEye/Object2".
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

struct DevilsEyeObj {
    wf::Handle<wf::GameObject> Go;
    float Timer = 0;
};

class FloatingView : public wf::Component {
public:
    // Golden coins on screen, in spawn order.
    std::vector<DevilsEyeObj> m_DevilsEyeObjList;
    // Next game second for the coin tick.
    float UpdataTimer = 1;

    // One damage number of attacker id, rising from the attacker row.
    void ShowFloatingText2(int id, double value);
    // One golden coin that stays `timer` game seconds, tapped or not.
    void ShowDevilsEye(float timer);

    // The attacker id's colour of its damage numbers.
    static const char* NumberColour(int id);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    wf::GameObject* m_Obj2 = nullptr;
    wf::GameObject* m_FloatingText = nullptr;
    // Where numbers start, in the layer's local space.
    wf::Vec2 m_MonstersViewPos{};
};
