// SpinWheel: turns a wheel (its own object unless `wheel` names another) clockwise
// by `angle` degrees plus a random 0..randomExtra (drawn from the shared
// generator, so a seeded run turns the same) over `duration` seconds, easing
// out, then reports the angle it came to rest at (0..360, clockwise from where
// the wheel started) through spinEnded. A spin asked for while one runs is refused.
// The turn is a tween on the wheel object, so it goes with the wheel.
#pragma once

#include "engine/Fields.h"
#include "engine/tween/Easing.h"
#include "engine/ui/UiEvent.h"

namespace wf {

class SpinWheel : public Component {
public:
    float angle = 1440;
    float randomExtra = 360;
    float duration = 4;
    Ref<GameObject> wheel;
    UiEvent<float> spinEnded;

    static void Fields(FieldList<SpinWheel>& f);

    // False when a spin is running (or there is no wheel).
    bool Spin();
    bool Spin(float degrees, float seconds);
    bool IsSpinning() const { return spinning_; }
    // Where the wheel rests (or stands), clockwise degrees in 0..360.
    float RestAngle() const;

private:
    GameObject* Wheel() const;

    bool spinning_ = false;
};

}  // namespace wf
