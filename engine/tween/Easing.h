// Easing: the standard easing curves, each mapping progress 0..1 to eased
// progress (0 and 1 map to exactly 0 and 1; back and elastic overshoot between).
#pragma once

#include <optional>
#include <string_view>

namespace wf {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress of `t`; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

// "OutQuad" and the like (the enumerator's name); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace wf
