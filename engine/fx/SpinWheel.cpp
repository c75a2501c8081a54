/*
 * Spins a wheel by handing one rotation tween to the wheel object and reporting when it completes.
 * The spinning_ flag spans the time between the two and turns away further spins.
 */
#include "engine/fx/SpinWheel.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/tween/Tweens.h"

namespace wf {

void SpinWheel::Fields(FieldList<SpinWheel>& f) {
    f.Add("angle", &SpinWheel::angle).Add("randomExtra", &SpinWheel::randomExtra);
    f.Add("duration", &SpinWheel::duration).Add("wheel", &SpinWheel::wheel);
}

GameObject* SpinWheel::Wheel() const { return wheel ? wheel.Get() : &Owner(); }

float SpinWheel::RestAngle() const {
    GameObject* w = Wheel();
    if (!w) return 0;
    // Rotation grows counter-clockwise, hence the minus: a rotation of -1500 gives 60, and one of
    // 90 gives -90, which becomes 270.
    float clockwise = std::fmod(-w->Transform().rotation, 360.0f);
    return clockwise < 0 ? clockwise + 360 : clockwise;
}

bool SpinWheel::Spin() {
    float extra = randomExtra > 0 ? Random::Shared().Range(0.0f, randomExtra) : 0;
    return Spin(angle + extra, duration);
}

bool SpinWheel::Spin(float degrees, float seconds) {
    GameObject* w = Wheel();
    if (spinning_ || !w) return false;
    spinning_ = true;
    // The tween belongs to the wheel, which may outlive this component, so the callback checks a
    // handle.
    Handle<SpinWheel> self(this);
    // Counter-clockwise is positive, so a clockwise turn lowers the rotation.
    Tweens::Rotate(*w, w->Transform().rotation - degrees, seconds).SetEase(Ease::OutCubic).OnComplete([self] {
        if (SpinWheel* s = self.Get()) {
            // Cleared before the event so that a listener can start the next spin.
            s->spinning_ = false;
            s->spinEnded.Invoke(s->RestAngle());
        }
    });
    return true;
}

}  // namespace wf
